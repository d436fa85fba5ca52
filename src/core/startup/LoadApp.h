#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class BackendClient;
class CoroutineRunner;
class GameController;
class GamingServices;
class HttpClient;
class IPlayerManager;
class ISaveGameManager;
class ISessionController;
class IShop;
class IStatusBar;
class ITitleData;
class PopupHelper;
class SaveGame;
class SpawnController;

/// Drives the start of a session. It logs in, claims the session and starts the gaming services;
/// once those and the scenes are there it has the save game loaded, its time away evaluated and its
/// world replayed onto the map.
class LoadApp final : public Behaviour {
public:
    void RequestLogin();

    /// After a login whose session is valid.
    Event<> OnPlayerLoggedIn;

private:
    void Awake() override;
    void Start() override;

    void OnLoginResult(bool success);
    void OnDuplicateSessionResult(bool isValid);
    Routine ShowNoInternet();
    Routine ShowConnectionError();
    void CheckReadiness();
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded);
    void OnTitleDataLoaded(bool success);
    void DownloadSeasonalContent(const std::string& url);

    Inject<BackendClient> backend;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<GamingServices> gamingServices;
    Inject<HttpClient> http;
    Inject<IPlayerManager> playerManager;
    Inject<ISaveGameManager> saveGameManager;
    Inject<ISessionController> sessionController;
    Inject<IShop> shop;
    Inject<IStatusBar> statusBar;
    Inject<ITitleData> titleData;
    Inject<PopupHelper> popupHelper;
    Inject<SpawnController> spawnController;

    std::shared_ptr<SaveGame> saveGame;
    bool isAllScenesLoaded = false;
    bool isLoggedIn = false;
    bool isSessionValid = false;
    bool isServicesInitialized = false;
    bool isFirstSaveGameLoaded = false;
};

}  // namespace vusk
