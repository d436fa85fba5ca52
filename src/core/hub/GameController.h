#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/hub/AppResumeReason.h"
#include "core/hub/HubEvents.h"
#include "core/hub/HubLookups.h"
#include "core/hub/HubPayment.h"
#include "core/hub/HubPlayerProperties.h"
#include "core/hub/HubUnitFormulas.h"
#include "core/hub/RewardedAdTrigger.h"
#include "platform/base/DateTime.h"

namespace vusk {

class AppResumeEvaluation;
class CoroutineRunner;
class Device;
class GridController;
class HealthChecks;
class HighscoreView;
class HubDuties;
class ISessionController;
class ITitleData;
class IVuskMap;
class MainView;
class MultiSceneController;
class SaveGame;
class SeasonSkinController;
struct BackendError;

/// The hub that every feature asks for the save game, the main view and whether play may go on.
///
/// Itself it loads the save game and keeps the two gates, `IsPlaySessionValid` and `Save`. Its base
/// classes hold the events, the player's properties, payment, unit formulas and lookups; the checks
/// of each frame, the return from the background and its odd duties are in a class each.
class GameController final : public Owner,
                             public HubEvents,
                             public HubPlayerProperties,
                             public HubPayment,
                             public HubUnitFormulas,
                             public HubLookups {
public:
    GameController();
    ~GameController();

    void Initialize();
    void Tick();
    void LateTick();

    // Loading.
    /// Null until one is loaded; replaced by every load.
    const std::shared_ptr<SaveGame>& GetSaveGame() const { return saveGame; }
    bool IsAllScenesLoaded() const { return isAllScenesLoaded; }
    bool IsGameLoaded() const { return saveGame && isAllScenesLoaded; }
    /// Tries again and again until it works.
    void LoadSaveGame(std::function<void()> onSuccess = {});
    /// For those who may come too late for `OnSaveGameAndAllScenesLoaded`: then it runs next frame.
    void RegisterSaveGameAndAllScenesLoaded(Owner* owner, std::function<void()> callback);

    // The scene. Each is null until its scene is loaded.
    MainView* GetMainView() const;
    MultiSceneController* GetMultiSceneController() const;
    GridController* GetGridController() const { return gridController; }
    HighscoreView* GetHighscoreView() const { return highscoreView; }
    SeasonSkinController& GetSeasonSkinController() const { return *seasonSkinController; }

    // The gates.
    bool IsPlaySessionValid() const;
    /// Whether `Save` would write now.
    bool CanSave() const { return FindReasonNotToSave() == nullptr; }
    bool IsRequestingAccountDeletion() const;
    int AppVersionInt() const { return appVersionInt; }
    bool HasMandatoryUpdate() const;
    /// Refuses while the play session is invalid. The callback may be empty.
    void Save(std::function<void(bool success)> callback, SaveTarget saveTarget);

    // Health: see `HealthChecks`.
    bool HasInternet() const;
    bool IsBanned() const;
    /// Every backend error goes through here first. True when it was a ban.
    bool HandleBannedPlayerError(const BackendError& error);
    void CheckSession();
    void CheckRelogin(std::function<void()> callback = {});

    // Time away: see `AppResumeEvaluation`.
    void EvaluateAppResume(AppResumeReason reason, DateTime timeLastFocus,
                           std::function<void()> callback = {});
    void ReloadTitleData();

    void UpdateVIPStatusFromInventory();
    bool IsVIP() const { return isVIP; }
    void SetIsVIP(bool value);
    /// Only meaningful while `IsVIP`.
    DateTime VIPEndTime() const;
    void SetVIPEndTime(DateTime value) { vipEndTime = value; }

    // Odd duties: see `HubDuties`.
    /// The callback learns whether the ad was watched to its reward.
    void ShowVideoAd(RewardedAdTrigger trigger, std::function<void(bool)> callback);
    /// Tells the player when the device cannot open it.
    void OpenURL(const std::string& url);
    void OpenURLHelp();
    void OpenAppStore();
    void ConfirmLegalPolicies();
    void UnlinkPlayerAndQuit();
    void ToggleXmasSkin();
    void ToggleSeasonsSkin();

    bool isScrollViewDebugUIEnabled = false;

private:
    void HandleAllScenesLoaded();
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void CheckSaveGameAndAllScenesLoaded();
    void OnTitleDataLoaded(bool success);
    int ReadMinAppVersion() const;
    const char* FindReasonNotToSave() const;

    Inject<CoroutineRunner> coroutineRunner;
    Inject<Device> device;
    Inject<GameConfig> gameConfig;
    Inject<IGameSettings> gameSettings;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISessionController> sessionController;
    Inject<ITitleData> titleData;
    Inject<IVuskMap> vuskMap;
    Inject<PopupHelper> popupHelper;
    Inject<SeasonSkinController> seasonSkinController;

    std::unique_ptr<HealthChecks> healthChecks;
    std::unique_ptr<AppResumeEvaluation> appResume;
    std::unique_ptr<HubDuties> duties;

    std::shared_ptr<SaveGame> saveGame;
    mutable Handle<MainView> mainView;
    mutable Handle<MultiSceneController> multiSceneController;
    Handle<GridController> gridController;
    Handle<HighscoreView> highscoreView;
    bool isAllScenesLoaded = false;
    bool isSaveGameAndAllScenesLoaded = false;
    bool isLoadingSaveGame = false;
    int saveCounter = 0;
    int appVersionInt = 0;
    mutable int minAppVersion = -1;  // Read again while it is -1.
    bool isVIP = false;
    DateTime vipEndTime;
};

}  // namespace vusk
