/*
 * Runs the start of the game in two halves that outside code joins. The first fades to a random
 * loading screen, loads the scenes in order and raises OnAllScenesLoaded. The second begins with
 * ChangeToGame: it holds the screen for the minimum time, covers it, activates the chosen scene
 * and uncovers the game. Both halves share the fade canvas and the loading screen that is
 * currently up.
 */
#include "core/scenes/MultiSceneController.h"

#include "core/scenes/FadeCanvas.h"
#include "core/scenes/LoadingScreen.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/SceneManager.h"

namespace vusk {

using CommonExtensions::SetActiveSafe;

void MultiSceneController::Awake() {
    SetActiveSafe(GetFadeCanvas(), false);
    // All screens start hidden; BeginLoading later shows the one it picks.
    for (LoadingScreen* screen : LoadingScreens()) screen->SetActive(false);
}

void MultiSceneController::Start() {
    if (loadOnStart) LoadScenes();
}

void MultiSceneController::Update() {
    // Counts from the controller's first updates and not from the first load, so the opening fade
    // is part of the minimum loading time.
    loadingTime += Time::Delta();
}

// Finds the canvas once and keeps it. One below the controller wins over the default; with
// neither, each call searches again and returns null.
FadeCanvas* MultiSceneController::GetFadeCanvas() {
    if (fadeCanvas) return fadeCanvas;
    fadeCanvas = FindBelow<FadeCanvas>(*this);
    if (!fadeCanvas && defaultFadeCanvas)
        fadeCanvas = Stage::Create<FadeCanvas>(*defaultFadeCanvas, *this);
    // Popups show above the loading screens, and a fade covers those too.
    if (fadeCanvas) fadeCanvas->setParentItem(&stage->GetLayer(Layer::System));
    return fadeCanvas;
}

std::vector<LoadingScreen*> MultiSceneController::LoadingScreens() {
    return FindAllBelow<LoadingScreen>(*this);
}

void MultiSceneController::LoadScenes() {
    SetActiveSafe(GetFadeCanvas(), fadeType != None);
    // Beyond this line fadeCanvas is set, because UsesFades has just looked it up and found one.
    if (!UsesFades()) return BeginLoading();
    if (fadeType != FadeImage) Log::Warning("Mode not implemented {}", static_cast<int>(fadeType));

    // Only FadeInFadeOut takes time to close the cover; the other two modes close it at once. The
    // loading screen is switched on in the callback, so it doesn't appear before the cover has
    // closed.
    fadeCanvas->FadeIn(initialTransitionMode == FadeInFadeOut ? fadeDuration : 0, [this] {
        fadeCanvas->FadeOut(initialTransitionMode == NoFade ? 0 : fadeDuration);
        BeginLoading();
    });
}

void MultiSceneController::BeginLoading() {
    currentLoadingScreen = CommonExtensions::GetRandom(LoadingScreens());
    SetActiveSafe(currentLoadingScreen, true);
    timeBeforeLoad = Time::Real();
    StartRoutine(LoadOneByOne());
}

Routine MultiSceneController::LoadOneByOne() {
    for (const std::string& name : ControllerSceneNames()) {
        if (loadScenesAsync) {
            // A null operation is not waited for, and the loop goes on to the next name. Otherwise
            // the next scene has to wait until this one is done.
            const auto operation = sceneManager->LoadSceneAsync(name);
            while (operation && !operation->isDone) co_await Frames{1};
        } else {
            sceneManager->LoadScene(name);
            // Loading blocks here, so a frame is let through between two scenes.
            co_await Frames{1};
        }
    }
    // Also raised when the list of scenes is empty. The loading screen stays up until ChangeToGame
    // is called.
    OnAllScenesLoaded();
}

void MultiSceneController::ChangeToGame() {
    StartRoutine(SwitchToGame());
}

// If loadingTime is 0.4 when the change is requested and the minimum is 1, the screen stays for
// another 0.6 s. If the minimum has already passed, there is no wait.
Routine MultiSceneController::SwitchToGame() {
    while (loadingTime < minLoadingTimeSeconds) co_await Frames{1};
    if (!UsesFades()) {
        AllScenesLoaded();
        co_return;
    }

    fadeCanvas->SetActive(true);  // An earlier change has left it inactive.
    // Awaiting the routine itself keeps the three steps in order: the scene is activated and the
    // loading screen hidden while the range is 1, and only then does the cover open.
    co_await fadeCanvas->FadeCoroutine(0, 1, fadeDuration);
    AllScenesLoaded();
    co_await fadeCanvas->FadeCoroutine(1, 0, fadeDuration);
    fadeCanvas->SetActive(false);
    OnFadeOutFinished();
}

void MultiSceneController::AllScenesLoaded() {
    // An empty path leaves the active scene as it is.
    if (!activateAfterLoad.path.empty()) sceneManager->SetActiveScene(activateAfterLoad.path);
    if (logLoadingTime)
        Log::Info("Loading Time: {}", static_cast<float>(Time::Real() - timeBeforeLoad));
    SetActiveSafe(currentLoadingScreen, false);
}

}  // namespace vusk

#include "moc_MultiSceneController.cpp"
