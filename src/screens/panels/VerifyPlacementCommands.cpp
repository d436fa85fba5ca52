/*
 * Reports the player's decision to the callback set last: true for accept, false for cancel. The
 * buttons are bound once, in Awake, and the callback is looked up at each click, so it can change
 * between placements without binding them again.
 */
#include "screens/panels/VerifyPlacementCommands.h"

#include "tutorial/SnapTargetId.h"
#include "tutorial/UISnapTarget.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void VerifyPlacementCommands::Awake() {
    buttonAccept->AddOnClickListener(this, [this] { Answer(true); });
    buttonCancel->AddOnClickListener(this, [this] { Answer(false); });
    UISnapTarget::AddTo(*buttonAccept, SnapTargetId::ConfirmPlacement);
}

void VerifyPlacementCommands::Answer(bool isAccepted) const {
    // A copy, since the receiver may replace itself.
    if (const auto receiver = callback) receiver(isAccepted);
}

void VerifyPlacementCommands::SetIsButtonAcceptInteractable(bool value) {
    buttonAccept->SetButtonInteractable(value);
}

void VerifyPlacementCommands::SetIsButtonCancelAvailable(bool value) {
    buttonCancel->SetActive(value);
}

}  // namespace vusk

#include "moc_VerifyPlacementCommands.cpp"
