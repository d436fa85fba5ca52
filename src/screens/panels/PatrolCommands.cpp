/*
 * Binds the accept and cancel buttons to the patrol route of the main view, and hides them during
 * one tutorial step. Both clicks go through the tutorial controls, and each does something only
 * while a route is being set.
 */
#include "screens/panels/PatrolCommands.h"

#include "screens/main/MainView.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/TutorialControls.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PatrolCommands::Awake() {
    TutorialControls::Bind(*buttonAcceptCommand, UserInteraction::PatrolCommandsAccept, this,
                           [this] {
                               // The mode is asked at the click, so a press that arrives after the
                               // route has ended submits nothing.
                               if (GetMainView()->IsPatrolRouteMode())
                                   GetMainView()->SubmitPatrolRoute();
                           });
    TutorialControls::Bind(*buttonCancelCommand, UserInteraction::PatrolCommandsCancel, this,
                           [this] {
                               if (GetMainView()->IsPatrolRouteMode())
                                   GetMainView()->CancelPatrolRoute();
                           });
    UISnapTarget::AddTo(*buttonAcceptCommand, SnapTargetId::AcceptPatrolButton);
}

void PatrolCommands::Initialize() {
    tutorialGate->OnActivateStep.Subscribe(this, &PatrolCommands::OnTutorialStep);
}

void PatrolCommands::OnTutorialStep() {
    const auto* tutorial = HotspotTutorialController::Instance();
    // Evaluated anew with each activated step, so the next one brings the buttons back; without a
    // tutorial controller they are shown.
    Publish(areButtonsHidden,
            tutorial && tutorial->IsActive(HotspotTutorialTask::_2_SetPatrolPoint));
}

void PatrolCommands::SetIsButtonAcceptInteractable(bool value) {
    buttonAcceptCommand->SetButtonInteractable(value);
}

}  // namespace vusk

#include "moc_PatrolCommands.cpp"
