/*
 * Keeps a widget in step with one operation by listening for its start and finish of work.
 */
#include "screens/panels/operation/OperationCommandsComponent.h"

#include "screens/panels/Repeat.h"
#include "world/operations/OperationsController.h"

namespace vusk {

// Unsubscribing first keeps a repeated call from doubling the handlers, and null leaves none. The
// value is moved after the loop because the loop still tests it.
void OperationCommandsComponent::SetPlayerOperation(std::shared_ptr<PlayerOperation> value) {
    for (auto* event :
         {&operationsController->OnOperationFinished, &operationsController->OnOpWorkStarted}) {
        event->Unsubscribe(this);
        if (!value) continue;
        event->Subscribe(this, [this](const std::shared_ptr<PlayerOperation>& op) {
            if (op == playerOperation) UpdateUI();
        });
    }
    playerOperation = std::move(value);
    UpdateUI();
}

void OperationCommandsComponent::RefreshEvery(double seconds, std::function<void()> refresh) {
    StartRoutine(Repeat(seconds, std::move(refresh)));
}

}  // namespace vusk

#include "moc_OperationCommandsComponent.cpp"
