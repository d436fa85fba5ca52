#include "screens/panels/PatrolCommands.h"

#include "screens/main/MainView.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PatrolCommands::Awake() {
    buttonAcceptCommand->AddOnClickListener(this, [this] {
        if (GetMainView()->IsPatrolRouteMode()) GetMainView()->SubmitPatrolRoute();
    });
    buttonCancelCommand->AddOnClickListener(this, [this] {
        if (GetMainView()->IsPatrolRouteMode()) GetMainView()->CancelPatrolRoute();
    });
}

void PatrolCommands::SetIsButtonAcceptInteractable(bool value) {
    buttonAcceptCommand->SetButtonInteractable(value);
}

}  // namespace vusk

#include "moc_PatrolCommands.cpp"
