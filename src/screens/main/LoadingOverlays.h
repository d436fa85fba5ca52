#pragma once

#include "platform/engine/Inject.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class GameConfig;
class GameController;
class ISessionController;
class SceneObjects;
enum class AppResumeReason;

/// Covers whatever view is open while the clock or the login is checked and while a new session
/// begins. After the first check of all it lets the boot scene change to the game.
class LoadingOverlays : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;

    void OnBeforeCheckTimeCheat(AppResumeReason reason);
    void OnAfterCheckTimeCheat(AppResumeReason reason);
    void OnShowLoadingHints();
    /// Hides what moves on the map, so that the player does not see it jump as it catches up.
    void SetTransparentForLoading(bool value);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISessionController> sessionController;
    Inject<SceneObjects> sceneObjects;

    TEMPLATE_FIELD(QQuickItem*, defaultLoadingScreen);
    TEMPLATE_FIELD(QQuickItem*, checkSessionLoadingScreen);
    TEMPLATE_FIELD(QQuickItem*, newSessionLoadingScreen);
};

}  // namespace vusk
