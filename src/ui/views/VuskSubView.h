#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Tween.h"
#include "platform/toolkit/Widget.h"

namespace vusk {

class CoroutineRunner;
class FrameRateController;
class GameConfig;
class GameController;
class UnlockHintsController;
class VuskButton;

enum class SubviewAnimationMode { Instantly = 0, Animated = 1 };

/// A panel inside a view, which that view shows and dismisses itself. With `hasAnimator` it moves
/// `presence`, to which its template binds its look.
class VuskSubView : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    bool IsShowing() const { return IsActiveAndEnabled(); }
    void Show(SubviewAnimationMode mode);
    /// After an animated dismissal it is still active; a kind that must not be deactivates itself
    /// in `OnDismissAnimationFinished`.
    void Dismiss(SubviewAnimationMode mode);

    void OnShowAnimationStarted();
    void OnShowAnimationFinished();
    void OnDismissAnimationStarted();
    /// An override calls this.
    virtual void OnDismissAnimationFinished();

    Event<> OnShowFinished;
    Event<> OnDismissStarted;

protected:
    /// An override calls this.
    void Awake() override;
    virtual void OnShow() {}
    virtual void OnDismiss() {}

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<FrameRateController> frameRateController;
    Inject<UnlockHintsController> unlockHintsController;

    TEMPLATE_OPTION(VuskButton*, buttonBack);

private:
    void Animate(double from, double to, void (VuskSubView::*finish)());
    void RequestFrameRate(bool isAnimating);

    TEMPLATE_OPTION(bool, hasAnimator);
    TEMPLATE_OPTION(bool, autoDismissOnButtonBack, true);
    /// From 0 (dismissed) to 1 (shown), at an even pace.
    TEMPLATE_STATE(double, presence, 1);
    TweenHandle transition;
};

}  // namespace vusk
