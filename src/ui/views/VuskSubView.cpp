/*
 * Shows and dismisses a panel, at once or by moving `presence` between 0 and 1. `Show` and
 * `Dismiss` first complete a running transition, then call their hook, then animate or switch
 * directly. The animated paths ask for a higher update rate at the start and give it up at the
 * end.
 */
#include "ui/views/VuskSubView.h"

#include "core/system/FrameRateController.h"
#include "platform/base/Log.h"
#include "progression/hints/UnlockHintsController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {
namespace {

constexpr double AnimationSeconds = 0.25;

}  // namespace

void VuskSubView::Awake() {
    if (autoDismissOnButtonBack && buttonBack)
        buttonBack->AddOnClickListener(this, [this] { Dismiss(SubviewAnimationMode::Animated); });
}

void VuskSubView::Show(SubviewAnimationMode mode) {
    transition.Complete();
    OnShow();
    if (mode == SubviewAnimationMode::Animated && hasAnimator) {
        SetActive(true);
        OnShowAnimationStarted();
        Animate(0, 1, &VuskSubView::OnShowAnimationFinished);
    } else {
        // An earlier animated dismissal leaves `presence` at 0, so it has to be set here too. On
        // this path `OnShowFinished` is raised before the panel is activated.
        Publish(presence, 1);
        OnShowFinished();
        SetActive(true);
    }
}

void VuskSubView::Dismiss(SubviewAnimationMode mode) {
    transition.Complete();
    OnDismiss();
    OnDismissStarted();
    if (mode == SubviewAnimationMode::Animated && hasAnimator) {
        OnDismissAnimationStarted();
        // Starts from the current `presence`, whereas showing starts from 0.
        Animate(presence, 0, &VuskSubView::OnDismissAnimationFinished);
    } else {
        SetActive(false);
        if (mode == SubviewAnimationMode::Animated)
            Log::Warning("Cannot do animated Dismiss because the subview lacks an animator.");
    }
    // Runs as soon as the dismissal has begun, without waiting for the animation.
    if (auto* hints = unlockHintsController.Find()) hints->CommitSeenUnlocks();
}

void VuskSubView::OnShowAnimationStarted() {
    RequestFrameRate(true);
}

void VuskSubView::OnShowAnimationFinished() {
    OnShowFinished();
    RequestFrameRate(false);
}

void VuskSubView::OnDismissAnimationStarted() {
    RequestFrameRate(true);
}

void VuskSubView::OnDismissAnimationFinished() {
    RequestFrameRate(false);
}

// Writes `from` at once, so the panel doesn't appear with an old value. The pace is linear: from 0
// to 1, `presence` is 0.5 after 0.125 seconds.
void VuskSubView::Animate(double from, double to, void (VuskSubView::*finish)()) {
    Publish(presence, from);
    transition =
        Tween::To(from, to, AnimationSeconds, [this](double value) { Publish(presence, value); })
            .Eased(Ease::Linear)
            .OnComplete([this, finish] { (this->*finish)(); })
            .Play(this);
}

void VuskSubView::RequestFrameRate(bool isAnimating) {
    if (auto* controller = frameRateController.Find())
        controller->RequestAnimationUpdateRate(this, isAnimating,
                                               FrameRateRequest::AnimationUpdateRate);
}

}  // namespace vusk

#include "moc_VuskSubView.cpp"
