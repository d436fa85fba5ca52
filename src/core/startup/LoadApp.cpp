/*
 * Startup is a gathering of independent answers: the scenes, the login, the session check and the
 * gaming services each set a flag and then call `CheckReadiness`, which asks for the save game
 * once all four are set. Login itself is a chain, from `RequestLogin` through the login result to
 * the duplicate session check, and the popups for its failures lead back to its beginning. The
 * loaded save game comes back through an event, not as a return value. Seasonal content runs
 * beside all this, triggered by the title data, and holds nothing up.
 */
#include "core/startup/LoadApp.h"

#include "backend/account/IPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "core/scenes/MultiSceneController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/settings/SeasonalContent.h"
#include "foundation/settings/SeasonalEventsConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/device/GamingServices.h"
#include "platform/device/StatusBar.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"
#include "screens/gates/GatePopups.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/popups/PopupHelper.h"
#include "world/spawning/SpawnController.h"

namespace vusk {

using CommonExtensions::InvokeDelayedByFrames;

void LoadApp::Awake() {
    FindInScene<MultiSceneController>()->OnAllScenesLoaded.Subscribe(this, [this] {
        // The flag also releases the two routines below that wait to show a popup.
        isAllScenesLoaded = true;
        CheckReadiness();
    });
    statusBar->Hide();
}

void LoadApp::Start() {
    InvokeDelayedByFrames(*coroutineRunner, [this] { statusBar->SetDarkMode(); });
    // Both subscriptions come before `RequestLogin`, so nothing that the login sets off can be
    // raised before there is a listener.
    titleData->OnDataLoaded.Subscribe(this, &LoadApp::OnTitleDataLoaded);
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &LoadApp::OnSaveGameLoaded);
    RequestLogin();

    gamingServices->Start(
        std::string(GameConfig::ServicesEnvironment), Guard(this, [this](const Result<>& started) {
            if (!started)
                Log::Error("The environment of the gaming services could not be set: {}",
                           started.Error());
            // Set after a failure too: without the gaming services the game still starts, whereas
            // leaving this false would keep `CheckReadiness` from ever passing.
            isServicesInitialized = true;
            CheckReadiness();
        }));
}

// This is the first attempt as well as every retry: the popups for no internet, a failed
// connection and a duplicate login all call it again.
void LoadApp::RequestLogin() {
    if (gameController->HasInternet())
        playerManager->Login([this](bool success) { OnLoginResult(success); });
    else StartRoutine(ShowNoInternet());
}

void LoadApp::OnLoginResult(bool success) {
    // Assigned rather than only set, so a retry that fails takes back an earlier success.
    isLoggedIn = success;
    if (success) {
        sessionController->CheckDuplicateLogin(
            [this](bool isValid) { OnDuplicateSessionResult(isValid); });
    } else if (gameController->IsBanned()) {
        // A ban ends the chain here: no popup is shown and so no retry is offered, unlike the
        // branch below.
        Log::Error("Unable to login - BANNED");
    } else {
        Log::Error("Unable to login - offline?");
        coroutineRunner->StartRoutine(ShowConnectionError());
    }
}

void LoadApp::OnDuplicateSessionResult(bool isValid) {
    isSessionValid = isValid;
    if (isValid) {
        // Listeners hear of the login before this call of `CheckReadiness` can ask for the save
        // game.
        OnPlayerLoggedIn();
        CheckReadiness();
    } else if (auto* popup = popupHelper->ShowPreventDuplicateLogin()) {
        popup->AddCallback([this] { RequestLogin(); });
    }
}

Routine LoadApp::ShowNoInternet() {
    // The login can be refused before the scenes are loaded, so the popup waits for them.
    // `popupHelper` may still return null, in which case no retry is attached.
    co_await Until{[this] { return isAllScenesLoaded; }};
    if (auto* popup = popupHelper->ShowNoInternet()) popup->AddCallback([this] { RequestLogin(); });
}

Routine LoadApp::ShowConnectionError() {
    co_await Until{[this] { return isAllScenesLoaded; }};
    if (auto* popup = popupHelper->ShowConnectionError())
        popup->SetCallback([this] { RequestLogin(); });
}

void LoadApp::CheckReadiness() {
    // The answers may come in any order; the last one finds the other flags set and gets through.
    // The flags stay set afterwards, so a later login that succeeds loads the save game again.
    if (isAllScenesLoaded && isLoggedIn && isSessionValid && isServicesInitialized)
        gameController->LoadSaveGame([this] { shop->Initialize(); });
}

void LoadApp::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    saveGame = loaded;
    // On the first load the flag is still false, which gives `LoadApp`; every later load gives
    // `ReloadApp`. The flag must therefore be set after this choice.
    const auto reason =
        isFirstSaveGameLoaded ? AppResumeReason::ReloadApp : AppResumeReason::LoadApp;
    // The previous `lastLoginUtc` is what the time away is measured from, so it is passed on here
    // and overwritten only in the callback. The callback holds its own share of the save game,
    // which keeps it alive until then.
    gameController->EvaluateAppResume(reason, loaded->lastLoginUtc,
                                      [loaded] { loaded->lastLoginUtc = Time::DeviceUtc(); });
    // The member is read when the delay is over, not now, so if another save game has arrived by
    // then, the newer one is used.
    InvokeDelayedByFrames(*this, [this] { spawnController->Create(*saveGame); });
    isFirstSaveGameLoaded = true;
}

void LoadApp::OnTitleDataLoaded(bool success) {
    if (!success) return;
    const SeasonalEventsConfig& config = titleData->GetSeasonalEventsConfig();
    if (!config.HasValidEvent())
        return Log::Info("No active valid seasonal event. {}", config.ToString());

    backend->Send(
        this,
        api::GetContentDownloadUrlRequest{.key = "SeasonalOperations.json",
                                          .httpMethod = "GET",
                                          .thruCdn = titleData->GetBool("downloadThruCDN", true)},
        [this](const api::ContentDownloadUrlResult& result) {
            DownloadSeasonalContent(result.url);
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Failed to download seasonal ops. Error: {}", error.Report());
        });
}

void LoadApp::DownloadSeasonalContent(const std::string& url) {
    // The address is captured by value because the answer may come after the caller's string is
    // gone.
    http->Send(this, {.url = url}, [url](const HttpResponse& response) {
        SeasonalOperations content;
        Result<> read;
        if (!response.IsSuccess()) read = Failure{response.ErrorText()};
        else if (!response.body.empty()) read = FromJsonText(response.body, content);

        if (read) Log::Info("seasonalOps.Count: {}", content.dataArray.size());
        else Log::Error("Download failed: {}, url: {}", read.Error(), url);
    });
}

}  // namespace vusk
