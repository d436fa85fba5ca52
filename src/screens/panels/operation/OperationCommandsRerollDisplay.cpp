/*
 * Offers to replace an idle operation with another, showing the price and asking for confirmation
 * first. The reroll button opens an overlay a frame later, and lifting a finger closes it. Price
 * and reroll both come from the controller that IsProgOp selects, so the two match.
 */
#include "screens/panels/operation/OperationCommandsRerollDisplay.h"

#include "core/hub/GameController.h"
#include "platform/toolkit/Fingers.h"
#include "state/records/PlayerOperation.h"
#include "ui/kit/VuskButton.h"
#include "world/operations/OperationsController.h"
#include "world/operations/ProgressionOpsController.h"

namespace vusk {

void OperationCommandsRerollDisplay::OnInitialize() {
    goOverlayConfirmReroll->setVisible(false);
    buttonReroll->AddOnClickListener(this, [this] { StartRoutine(ShowOverlayNextFrame()); });
    buttonConfirmRerollWithEM->AddOnClickListener(this, &OperationCommandsRerollDisplay::OnReroll);
    buttonConfirmRerollForFree->AddOnClickListener(this, &OperationCommandsRerollDisplay::OnReroll);
}

// Any lifted finger closes the overlay, wherever it was. OnDisable also hides it, so the panel
// does not reopen with a stale question.
void OperationCommandsRerollDisplay::OnEnable() {
    fingers->OnFingerUp.Subscribe(this, [this] { goOverlayConfirmReroll->setVisible(false); });
}

void OperationCommandsRerollDisplay::OnDisable() {
    fingers->OnFingerUp.Unsubscribe(this);
    goOverlayConfirmReroll->setVisible(false);
}

// One of two confirm buttons shows: the paid one for a cost above 0, the free one for exactly 0.
// The menu itself needs an idle operation.
void OperationCommandsRerollDisplay::UpdateUI() {
    if (!playerOperation) return;
    const std::int64_t cost = GetNextRerollCost();
    goRerollIconEM->setVisible(cost > 0);
    buttonConfirmRerollWithEM->SetCost(cost);
    buttonConfirmRerollWithEM->SetActive(cost > 0);
    buttonConfirmRerollForFree->SetActive(cost == 0);
    if (rectContentReroll)
        rectContentReroll->setVisible(playerOperation->state == PlayerOperationState::Idle &&
                                      HasRerollMenu());
}

// Priority operations have no reroll menu, and neither does any operation before the main tutorial
// is finished.
bool OperationCommandsRerollDisplay::HasRerollMenu() const {
    return playerOperation && !playerOperation->isPrio && rectContentReroll &&
           gameController->IsMainTutorialFinished();
}

std::int64_t OperationCommandsRerollDisplay::GetNextRerollCost() const {
    return IsProgOp() ? progressionOpsController->NextRerollEMCost()
                      : operationsController->GetNextRerollEMCost();
}

Routine OperationCommandsRerollDisplay::ShowOverlayNextFrame() {
    co_await Frames{1};  // The lift of this very tap would close it.
    goOverlayConfirmReroll->setVisible(true);
}

// The overlay closes before the reroll, which may replace the operation shown here.
void OperationCommandsRerollDisplay::OnReroll() {
    goOverlayConfirmReroll->setVisible(false);
    if (IsProgOp()) progressionOpsController->RerollCurrentOp();
    else operationsController->RerollOp(gameController->FindSceneOperation(playerOperation.get()));
}

}  // namespace vusk

#include "moc_OperationCommandsRerollDisplay.cpp"
