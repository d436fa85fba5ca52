/*
 * Hides a running tutorial behind the popup and brings it back on confirmation, which also raises
 * the event and requests the tutorial's start.
 */
#include "screens/gates/PopupTrackingTransparency.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/kit/VuskButton.h"

namespace vusk {
namespace {

/// A tutorial that was asked for together with the popup is running by then.
constexpr int FramesUntilTutorialRuns = 2;

void SetTutorialVisible(bool value) {
    auto* tutorial = Tutorial3Controller::Instance();
    if (tutorial && tutorial->IsTutorialRunning()) tutorial->SetIsVisible(value);
}

}  // namespace

void PopupTrackingTransparency::Awake() {
    buttonConfirm->AddOnClickListener(this, &PopupTrackingTransparency::Confirm);
}

void PopupTrackingTransparency::Start() {
    CommonExtensions::InvokeDelayedByFrames(
        *this,
        [this] {
            // The player may confirm before this delayed call runs. Hiding the tutorial then would
            // undo what Confirm has just shown.
            if (!IsHiding()) SetTutorialVisible(false);
        },
        FramesUntilTutorialRuns);
}

void PopupTrackingTransparency::Confirm() {
    OnConfirm();
    // With its subscribers gone, the event reaches nobody on a second click.
    OnConfirm.Clear();
    SetTutorialVisible(true);
    gameController->RequestTutorialStart();
    Hide();
}

}  // namespace vusk

#include "moc_PopupTrackingTransparency.cpp"
