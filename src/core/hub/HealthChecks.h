#pragma once

#include <functional>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class CoroutineRunner;
class Device;
class GameConfig;
class GameController;
class HighscoreController;
class IPlayerManager;
class ISessionController;
class ISignInManager;
class ITitleData;
class PopupHelper;
class SaveGame;
struct BackendError;

/// What the hub checks every frame to keep a session healthy: the network, the login, the
/// single-device session, bans and a pending account deletion. It also advances the game clock.
class HealthChecks : public Owner {
public:
    void Initialize();
    void OnSaveGameLoaded();
    void Tick();

    bool HasInternet() const { return hasInternet; }
    bool IsBanned() const { return isBanned; }
    bool HandleBannedPlayerError(const BackendError& error);
    void CheckSession();
    void CheckRelogin(std::function<void()> callback);

private:
    void CheckInternet();
    void CheckLoginAndSession();
    void CheckReadyForTracking(const SaveGame& saveGame);
    /// Every minute, and at once when the game goes to the background.
    void SubmitHighscore(const SaveGame& saveGame, bool isLeaving);
    void OnSessionInvalid();
    void HandleAccountDeletion();
    Routine Relogin(std::function<void()> onLoggedIn);
    Routine ShowBannedPopup(BackendError error);

    Inject<GameController> hub;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<Device> device;
    Inject<GameConfig> gameConfig;
    Inject<HighscoreController> highscoreController;
    Inject<IPlayerManager> playerManager;
    Inject<ISessionController> sessionController;
    Inject<ISignInManager> signInManager;
    Inject<ITitleData> titleData;
    Inject<PopupHelper> popupHelper;

    double timeRealLastInternetCheck = 0;
    double timeRealLastSessionCheck = 0;
    double timeRealLastRank = 0;
    bool hasInternet = false;
    bool isCheckingSession = false;
    bool isReloggingIn = false;  // From the first attempt until one succeeds.
    bool isReadyForTracking = false;
    bool isSIWARevoked = false;
    bool isBanned = false;
};

}  // namespace vusk
