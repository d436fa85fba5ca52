/*
 * Declares the developers' cheat panel as a Qt Quick view that hands its work to injected game
 * services. Controls are kept both in one flat list and in lists by category, which is what tab
 * filtering has to work from. Dropdown-driven cheats receive the dropdown itself and read the
 * choice from it, with operation names held in table order so that an index identifies a row.
 * Toggle buttons are stored beside a function that reports their current state, so colours can be
 * worked out again from the game instead of from a remembered flag.
 */
#pragma once

#include <QQmlComponent>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/NamedEnum.h"
#include "state/economy/CurrencyType.h"
#include "ui/views/VuskView.h"

namespace vusk {

// Names alone are enough here, because the header uses these classes through pointers, references
// and Inject handles. Code that calls into one of them must include its full header.
class AchievementController;
class AudioController;
class ComboController;
class ConsentController;
class DebugPopupLeagueTest;
class DebugPopupTextInput;
class GameConfig;
class GameController;
class GiftController;
class GridController;
class HotspotsController;
class ILeagueClient;
class IMasteryService;
class INotificationService;
class IPlayerManager;
class IRewardsController;
class ISaveGameManager;
class IVuskMap;
class IceCreamTruckController;
class InputField;
class InstallReferrer;
class InterstitialsController2;
class LoadApp;
class LoginBonus2Tools;
class MasteryController;
class OperationsController;
class PlayAreasController;
class PopupHelper;
class PopupInfoScreenController;
class ProfileFiles;
class RateAppControllerSimple;
class SaveGame;
class SceneObject;
class SceneObjects;
class ShopController;
class TutorialInteractionController;
class TutorialOperationsController;
class UnlockHintsController;
class VuskButton;
class VuskDropdown;
class VuskDropdownWithButton;
class VuskInputFieldDropdownWithButton;
class WeatherManager;
// An enum class declared without an underlying type uses int, so these can be passed by value and
// stored in a std::pair before their enumerators are known. Their definitions must keep int:
// adding, say, a std::uint8_t base would no longer match and would not compile.
enum class BuildingType;
enum class HighscoreUpdateDuration;
enum class LeagueTier;

// Keys of cheatButtonsMap. Unsorted is a category with its own list, not the same as passing
// std::nullopt to FilterCategory.
NAMED_ENUM(CheatViewCategory, Unsorted, Currency, Mastery, Debug_Displays, Ops_Units_Hotspots);

/// The developers' panel. Its controls change the running game at once, each through the service
/// that owns what it changes. Only a game started for development shows the way here.
class CheatView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int DepotUpgradeLevel = 7;
    static constexpr int UnitsPerDepot = 8;
    static constexpr int UnitRowsPerDepot = 4;

    // QML can create the element only through a constructor callable without arguments, so
    // services arrive as Inject members, not as parameters.
    CheatView();
    ~CheatView() override;

    // Tabs and filtering.
    void AddToCategory(QQuickItem* control, CheatViewCategory category);
    void InitializeTabButtons();
    /// None shows every control.
    void FilterCategory(std::optional<CheatViewCategory> category);
    // The dropdown is taken by non-const reference because filtering changes it, while the spawn
    // methods take theirs const. The text is a view, so its characters must outlive the call.
    void FilterDropdown(std::string_view filterInput, VuskDropdown& dropdown);
    void EvaluateToggleColor(VuskButton* button, const std::function<bool()>& isOn);
    // Returns the panel's own list, not a copy. Position carries meaning: entry 3 belongs to row 3
    // of the operations table, counting from 0, so code showing a subset must keep the original
    // index.
    const std::vector<std::string>& AllSpawnOps() const { return allSpawnOps; }
    const std::vector<QQuickItem*>& AllCheatButtons() const { return allCheatButtons; }

    // Build times and currencies.
    void SkipWaitTimes();
    // Amounts are signed 64-bit, so values above 2,147,483,647, the limit of a 32-bit int, pass
    // through intact.
    void AddTickets(std::int64_t amount);
    void AddCurrency(CurrencyType currency, std::int64_t amount);
    void SetCurrency(CurrencyType currency, std::int64_t amount);

    // Operations, units and hotspots.
    void ToggleFastOpSpawns();
    void DestroyAllOps();
    void PrepareHotspotCompletion();
    void FixUnitState();
    void SpawnOp(const VuskDropdown& dropdown);
    void SpawnPrioOp(const VuskDropdown& dropdown);
    void SpawnPOIOp();
    void SpawnWeatherOp();
    void SpawnOpWithBonus(const VuskDropdown& dropdown);
    void SpawnTutorialHotspot();
    void RerollICTSpawnCounter();
    void DecreaseICTSpawnCounter();
    void Spawn16Depots();
    void Spawn48Depots();
    // The list is taken by value, so the method can reorder or consume it without touching the
    // caller's; a caller that is done with its list can std::move it in.
    void SpawnDepots(std::vector<std::pair<BuildingType, int>> buildingsToSpawn, bool autoPlace);
    void FillDepotsWithUnits();
    void SendAllUnitsOnPatrol();

    // Map and displays.
    void ToggleInertiaMode();
    void ToggleBorder();
    void ToggleDebug(const std::vector<SceneObject*>& list);
    void OnSetWeather(const VuskDropdown& dropdown);
    void PrintWeatherTags();
    void ToggleHiReferenceDPI();
    void ToggleMainUI();

    // Player, achievements and avatars.
    void SubmitPlayerName();
    void RewardFirstAchievement();
    void RewardLoginsAchievement();
    void XConsecutiveLogins();
    void AchievementValue(std::string_view text, const VuskDropdown& dropdown);
    void OnIncrementAchievementValue(const VuskDropdown& dropdown);
    void UnlockAvatars();
    void ToggleAvatarDebugging();
    void SkipTutorial();

    // Mastery.
    void UnlockMasteryCosmetics();
    void FinishMasteryChallenges();
    void MasteryResetTimeIn1Minute();
    void ShowMasteryPopups();

    // Login bonus, reminders, consent, rating, shop and news.
    void IncrementLegacyDailyLoginBonus();
    void NextDailyLoginBonus();
    void TestReminder();
    void RequestConsentDialog();
    void RateAppTrigger();
    void ToggleRateAppDebugDisplays();
    void SetLastRateAppTime();
    void ToggleVIP();
    void ToggleXmasSkin();
    void ToggleSeasonsSkin();
    void ShowDailyFreeBundle();
    // This name is overloaded, so a connection by member pointer has to pick one with qOverload or
    // a cast; a bare &CheatView::ShowInfoScreen is ambiguous.
    void ShowInfoScreen();
    void ShowInfoScreen(const VuskDropdown& dropdown);

    // Accounts and the backend.
    void DeleteSaveAndQuit();
    void UnlinkPlayerAccount();
    void ReloginUser2();
    void Relogin(const std::string& userIdPostfix);
    void DebugInstallReferrer();
    void ApplyLocaUpdates();
    void TestForgedVerifyFunction();
    // The last two arguments are both int, so swapping them still compiles: (50, 3) means rank 3
    // among 50 players, (3, 50) means rank 50 among 3.
    void OpenLeagueEndScreen(HighscoreUpdateDuration category, LeagueTier leagueTier,
                             int playersInLeague, int playerRank);

    // Kept for the panel's layout; they do nothing.
    void IncrementComboXP() {}
    void ResetCombometer() {}
    void ExpireCombometer() {}
    void CrashApp() {}
    void NewMasteryRotation() {}
    void LoadCustomSavegame() {}
    void TestReplayAttack() {}
    void WritePathsJson() {}
    void WritePaths(const std::vector<std::string>& /*paths*/, std::string_view /*prefix*/) {}
    void OpenLeagueTestPopup() {}

    int AchievementValueToAdd() const { return achievementValue; }
    // Dereferences the template field without a check, so the popup must already be assigned when
    // this is called. The same holds for TextInputPopup.
    DebugPopupLeagueTest& LeagueTestPopup() const { return *popupLeagueTest; }
    DebugPopupTextInput& TextInputPopup() const { return *popupTextInput; }

private:
    // Only declared here, so its layout can change without touching this header. Being nested, it
    // may use the view's private members.
    struct Builder;

    // These overrides are private, yet the base class still reaches them through virtual dispatch;
    // code holding a CheatView cannot call them directly.
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void UpdateToggleColors();
    // Lends the pointer without sharing ownership, and gives null while saveGame is empty.
    // Although the method is const, the save it returns can be modified.
    SaveGame* Saved() const { return saveGame.get(); }
    void AskForPlayerName();
    void AskForFakeLeague();
    // Two adjacent bools are easy to swap: (dropdown, true, false) asks for a priority operation
    // without logging.
    void SpawnDebugOp(const VuskDropdown& dropdown, bool isPrio, bool log);

    // Members are destroyed in reverse order of declaration, so the state at the end of the class,
    // including the toggle functions, goes before these handles do.
    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<GameController> gameController;
    Inject<IPlayerManager> playerManager;
    Inject<IRewardsController> rewardsController;
    Inject<ConsentController> consentController;
    Inject<InterstitialsController2> interstitialController;
    Inject<PopupHelper> popupHelper;
    Inject<AchievementController> achievementController;
    Inject<ComboController> comboController;
    Inject<INotificationService> notificationService;
    Inject<RateAppControllerSimple> rateAppController;
    Inject<MasteryController> masteryController;
    Inject<AudioController> audioController;
    Inject<ShopController> shopController;
    Inject<IVuskMap> vuskMap;
    Inject<UnlockHintsController> unlockHintsController;
    Inject<IceCreamTruckController> iceCreamTruckController;
    Inject<GiftController> giftController;
    Inject<GridController> gridController;
    Inject<IMasteryService> masteryService;
    Inject<ILeagueClient> leagueClient;
    Inject<HotspotsController> hotspotsController;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupInfoScreenController> popupInfoScreenController;
    Inject<WeatherManager> weatherManager;
    Inject<LoginBonus2Tools> loginBonus2Tools;
    Inject<OperationsController> operationsController;
    Inject<TutorialOperationsController> tutorialOperationsController;
    Inject<SceneObjects> sceneObjects;
    Inject<LoadApp> loadApp;
    Inject<ProfileFiles> files;
    Inject<InstallReferrer> installReferrer;
    Inject<TutorialInteractionController> tutorialGate;

    TEMPLATE_FIELD(QQuickItem*, layout);
    TEMPLATE_FIELD(QQmlComponent*, buttonTemplate);
    TEMPLATE_FIELD(QQmlComponent*, dropdownTemplate);
    TEMPLATE_FIELD(QQmlComponent*, filterDropdownTemplate);
    TEMPLATE_FIELD(QQuickItem*, debugGraph);
    TEMPLATE_FIELD(InputField*, inputPlayerName);
    TEMPLATE_FIELD(VuskButton*, buttonSubmitPlayerName);
    TEMPLATE_FIELD(VuskButton*, buttonBack);
    TEMPLATE_FIELD(DebugPopupTextInput*, popupTextInput);
    TEMPLATE_FIELD(DebugPopupLeagueTest*, popupLeagueTest);
    TEMPLATE_LIST(VuskButton, tabButtons);

    // Shared ownership: the save object stays alive as long as the panel holds this, even if other
    // owners let go.
    std::shared_ptr<SaveGame> saveGame;
    // Plain pointers, so clearing the list deletes no control. A control destroyed elsewhere must
    // be removed here, in cheatButtonsMap and in toggles, or a dangling pointer remains.
    std::vector<QQuickItem*> allCheatButtons;
    // Indexing with [] inserts an empty list for a category not yet present; use find for a pure
    // lookup.
    std::map<CheatViewCategory, std::vector<QQuickItem*>> cheatButtonsMap;
    /// One for each row of the operations table, in its order: a choice's index is the row's.
    std::vector<std::string> allSpawnOps;
    // Whatever a stored function captures must live as long as its entry, since it can be called
    // again on any later colour update.
    std::vector<std::pair<VuskButton*, std::function<bool()>>> toggles;
    // Starts at 0, so AchievementValueToAdd reports 0 until a value has been set.
    int achievementValue = 0;
};

}  // namespace vusk
