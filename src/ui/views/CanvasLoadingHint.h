#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class CoroutineRunner;
class GameConfig;
class GameController;
class ISessionController;
class VuskText;

/// Covers the map with a hint while the game catches up: at the start, and after a long pause.
class CanvasLoadingHint : public Widget {
    Q_OBJECT
    QML_ELEMENT

private:
    void Awake() override;
    void RollHint();
    void ShowHints();
    void Fade(bool isIn);

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<ISessionController> sessionController;
    TEMPLATE_FIELD(VuskText*, textHint);
    /// Terms.
    TEMPLATE_OPTION(QStringList, allLoadingHints);

    TweenHandle fade;
};

}  // namespace vusk
