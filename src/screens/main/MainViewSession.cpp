/*
 * Ties the length of a stay to application pause and resume. Initialize subscribes to the engine,
 * save game, operation and ad events, after which Update and the callbacks advance the counters. A
 * pause reports those counters, and the next resume hands over the pause time and zeroes them.
 * Pauses and resumes are ignored until a game is loaded, while the session clock runs regardless.
 */
#include "screens/main/MainViewSession.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "screens/main/MainView.h"
#include "services/ads/InterstitialsController2.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/operations/OperationsController.h"

namespace vusk {

void MainViewSession::Initialize() {
    Engine::Current().OnApplicationPause.Subscribe(this, &MainViewSession::OnApplicationPause);
    saveGameManager->OnSaveGameLoaded.Subscribe(this, [this] {
        // The moment of loading becomes the first reference for time away; a later pause
        // overwrites it.
        CommonExtensions::InvokeDelayedByFrames(view,
                                                [this] { timeAtPause = VuskDateTime::UtcNow(); });
    });
    operationsController->OnOpWorkStarted.Subscribe(
        this, [this](const std::shared_ptr<PlayerOperation>& operation) {
            ++startedOperationsInSession;
            if (operation->isPrio) ++startedPrioOperationsInSession;
        });

    const auto adBegins = [this] { isShowingAd = true; };
    const auto adEnds = [this] { isShowingAd = false; };
    gameController->OnBeforeVideoAd.Subscribe(this, adBegins);
    gameController->OnAfterVideoAd.Subscribe(this, adEnds);
    interstitialsController->OnBeforeInterstitial.Subscribe(this, adBegins);
    interstitialsController->OnAfterInterstitial.Subscribe(this, adEnds);
}

void MainViewSession::Update() {
    sessionGameTime += Time::Delta();
    if (const auto& saveGame = gameController->GetSaveGame())
        saveGame->totalGameTime += Time::Delta();
}

void MainViewSession::OnApplicationPause(bool isPaused) {
    if (!gameController->IsGameLoaded()) return;
    Log::Info("Application is {}", isPaused ? "paused" : "unpaused");
    if (isPaused) Pause(*gameController->GetSaveGame());
    else Resume();
}

void MainViewSession::Pause(SaveGame& saveGame) {
    wasSaveGameValidOnPause = true;
    // The flag is cleared before the save below, so the event goes out once per save game. A pause
    // before the GPS tutorial is completed leaves it set for a later one.
    if (saveGame.isFirstSession && gameController->HasCompletedGPSTutorial()) {
        tracking->TrackEvent("FirstSessionPause",
                             {{"IsTutorialFinished", gameController->IsMainTutorialFinished()},
                              {"TutorialStep", gameController->MainTutorialStepIndex()}});
        saveGame.isFirstSession = false;
    }
    // Counted before saving, so the stored number includes the stay that ends here.
    ++saveGame.sessionCount;
    gameController->Save({}, SaveTarget::All);
    // Without an initialized clock the previous reference time stays in place.
    if (VuskDateTime::IsInitialized()) timeAtPause = VuskDateTime::UtcNow();
    tracking->TrackEvent("SessionPause",
                         {{"StartedOperations", startedOperationsInSession},
                          {"StartedPrioOperations", startedPrioOperationsInSession},
                          {"SessionGameTime", static_cast<float>(sessionGameTime)}});
}

void MainViewSession::Resume() {
    // Until a pause has happened with a loaded game, there is no time away to evaluate.
    if (wasSaveGameValidOnPause)
        gameController->EvaluateAppResume(AppResumeReason::ResumeFromBackground, timeAtPause);
    sessionGameTime = 0;
    startedOperationsInSession = 0;
    startedPrioOperationsInSession = 0;
}

}  // namespace vusk
