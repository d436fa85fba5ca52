/*
 * Opens and closes a small menu by sliding its container in from one menu height above its place.
 * ToggleShowDismiss also starts listening for a lifted finger, which Show alone does not do, and
 * Dismiss undoes the listening and the slide together.
 */
#include "progression/profile/AvatarEditProfileContextMenu.h"

#include "platform/engine/AnimationCurve.h"
#include "platform/toolkit/Fingers.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/UserInteraction.h"

namespace vusk {
namespace {

constexpr double SlideSeconds = 0.2;

/// How far down the entries stand, in heights of the menu: they ease in from above it.
const AnimationCurve PositionCurve{{.time = 0, .value = -1, .outSlope = 2},
                                   {.time = 1, .value = 0}};

}  // namespace

void AvatarEditProfileContextMenu::ToggleShowDismiss() {
    if (IsActive()) return Dismiss(true);
    Show();
    StartRoutine(ListenOnceThisTapIsOver());
}

void AvatarEditProfileContextMenu::Show() {
    SetActive(true);
    slide = Slide(0, 1).Play(this);
    if (auto* tutorial = AvatarTutorialController::Instance())
        tutorial->CompleteTask(AvatarTutorialTask::_1_ClickEditProfile);
}

void AvatarEditProfileContextMenu::Dismiss(bool withAnimation) {
    // This stops a routine that is still waiting out its frame, which would otherwise subscribe
    // after the menu has closed.
    StopAllRoutines();
    if (auto* watcher = fingers.Find()) watcher->OnFingerUp.Unsubscribe(this);
    slide.Kill();
    // The menu stays active until the slide ends, or the closing would not be seen.
    if (withAnimation) slide = Slide(1, 0).OnComplete([this] { SetActive(false); }).Play(this);
    else SetActive(false);
}

Routine AvatarEditProfileContextMenu::ListenOnceThisTapIsOver() {
    // The frame's wait keeps the tap that opened the menu from closing it at once.
    co_await Frames{1};
    fingers->OnFingerUp.Subscribe(this, [this] {
        if (!tutorialInteractionController->IsLocked(
                UserInteraction::DismissEditProfileContextMenu))
            Dismiss(true);
    });
}

Tween AvatarEditProfileContextMenu::Slide(double from, double to) {
    const auto place = [this](double progress) {
        animationContainer->setY(PositionCurve.Evaluate(progress) * height());
    };
    slide.Kill();
    // The container is placed before the first step, so it does not flash at its old position.
    place(from);
    return Tween::To(from, to, SlideSeconds, place).Eased(Ease::Linear);
}

}  // namespace vusk

#include "moc_AvatarEditProfileContextMenu.cpp"
