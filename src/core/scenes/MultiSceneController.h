#pragma once

#include <QQmlComponent>
#include <string>
#include <vector>

#include "core/scenes/MultiScene.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class FadeCanvas;
class LoadingScreen;
class SceneManager;
class Stage;

/// The root of the boot scene. It loads the game's scenes one after another behind a loading screen
/// picked at random, and keeps that screen up until it is told to change to the game.
class MultiSceneController : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    enum FadeType { None, FadeImage };
    Q_ENUM(FadeType)
    /// How the first loading screen appears.
    enum InitialTransitionMode { FadeInFadeOut, FadeOut, NoFade };
    Q_ENUM(InitialTransitionMode)

    /// Runs by itself at the start, unless `loadOnStart` is off.
    void LoadScenes();
    /// Waits out the minimum loading time, and then fades from the loading screen to the game.
    void ChangeToGame();

    /// Null when there is neither one below the controller nor a default.
    FadeCanvas* GetFadeCanvas();
    std::vector<LoadingScreen*> LoadingScreens();
    std::vector<std::string> ControllerSceneNames() const { return PathsOf(controllerScenes); }

    Event<> OnAllScenesLoaded;
    /// The game is uncovered. Not raised when there are no fades.
    Event<> OnFadeOutFinished;

    /// In load order.
    std::vector<MultiScene> controllerScenes;
    SimpleScene activateAfterLoad;
    TEMPLATE_OPTION(bool, loadScenesAsync, true);
    TEMPLATE_OPTION(bool, loadOnStart, true);
    TEMPLATE_OPTION(float, minLoadingTimeSeconds, 1);
    TEMPLATE_OPTION(FadeType, fadeType, FadeImage);
    TEMPLATE_OPTION(float, fadeDuration, 0.5F);
    TEMPLATE_OPTION(InitialTransitionMode, initialTransitionMode, FadeInFadeOut);
    TEMPLATE_OPTION(bool, logLoadingTime, false);

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool UsesFades() { return GetFadeCanvas() && fadeType != None; }
    void BeginLoading();
    Routine LoadOneByOne();
    Routine SwitchToGame();
    void AllScenesLoaded();

    Inject<SceneManager> sceneManager;
    Inject<Stage> stage;

    TEMPLATE_OPTION(QQmlComponent*, defaultFadeCanvas);

    double timeBeforeLoad = 0;
    Handle<LoadingScreen> currentLoadingScreen;
    Handle<FadeCanvas> fadeCanvas;
    float loadingTime = 0;
};

}  // namespace vusk
