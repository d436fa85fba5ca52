/*
 * Answers whether the running tutorial lets an interaction through, and forwards the tutorials'
 * events to subscribers of its own. Each answer is worked out afresh: it looks for the first
 * running tutorial, takes that one's active step and searches the interactions the step unlocks,
 * so no lock state is kept here that could go stale. Initialize has to be called for the events to
 * be relayed.
 */
#include "tutorial/TutorialInteractionController.h"

#include <array>

#include "core/hub/GameController.h"
#include "screens/main/MainView.h"
#include "tutorial/AreasTutorialController.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/MasteryTutorial2Controller.h"
#include "tutorial/Tutorial3Controller.h"

namespace vusk {
namespace {

using enum UserInteraction;

/// In the order in which they have the say. Those that are not loaded are null.
std::array<ITutorialController*, 5> AllTutorials() {
    return {Tutorial3Controller::Instance(), MasteryTutorial2Controller::Instance(),
            AvatarTutorialController::Instance(), HotspotTutorialController::Instance(),
            AreasTutorialController::Instance()};
}

}  // namespace

void TutorialInteractionController::Initialize() {
    // Subscribing to the tutorials waits until the scenes are loaded, since RelayEvents skips a
    // tutorial whose instance is still null.
    gameController->OnAllScenesLoaded.Subscribe(this, &TutorialInteractionController::RelayEvents);
}

void TutorialInteractionController::RelayEvents() {
    for (ITutorialController* tutorial : AllTutorials()) {
        if (!tutorial) continue;
        tutorial->OnActivateStep.Subscribe(this,
                                           &TutorialInteractionController::RelayStepActivation);
        tutorial->OnTutorialFinished.Subscribe(this, [this] { OnTutorialFinished(); });
        tutorial->OnTutorialStarted.Subscribe(this, [this] { OnTutorialStarted(); });
    }
}

void TutorialInteractionController::RelayStepActivation() const {
    // Its steps change which labels take taps.
    const auto* hotspotTutorial = HotspotTutorialController::Instance();
    // The redraw is requested before the event goes out, and only while the hotspot tutorial runs.
    if (hotspotTutorial && hotspotTutorial->IsTutorialRunning())
        gameController->GetMainView()->ForceRedraw();
    OnActivateStep();
}

ITutorialController* TutorialInteractionController::RunningTutorial() {
    for (ITutorialController* tutorial : AllTutorials())
        if (tutorial && tutorial->IsTutorialRunning()) return tutorial;
    return nullptr;
}

const TutorialStep* TutorialInteractionController::GetActiveStep() const {
    const ITutorialController* tutorial = RunningTutorial();
    return tutorial ? tutorial->GetActiveStep() : nullptr;
}

bool TutorialInteractionController::StepListsAnyOf(
    std::initializer_list<UserInteraction> interactions) const {
    const TutorialStep* step = GetActiveStep();
    return step && std::ranges::any_of(interactions, [step](UserInteraction interaction) {
               return step->ContainsInteraction(interaction);
           });
}

// With no tutorial running, nothing is locked; with one running but no valid play session,
// everything is. Otherwise the step has to list All or the interaction itself: while a step
// unlocks ClickMapOp and OpenSettings, OpenShop is locked. A running tutorial without an active
// step locks nothing.
bool TutorialInteractionController::IsLocked(UserInteraction interaction) const {
    if (!IsAnyTutorialRunning()) return false;
    if (!gameController->IsPlaySessionValid()) return true;
    return GetActiveStep() && !StepListsAnyOf({All, interaction});
}

bool TutorialInteractionController::IsLockedWithCondition(
    UserInteraction parentInteraction,
    const std::vector<UserInteractionCondition>& conditions) const {
    // One open way is enough: the parent, or a listed interaction that is unlocked and whose test
    // holds. The tests of locked interactions are not called.
    bool isUnlocked = !IsLocked(parentInteraction);
    for (const auto& [interaction, holds] : conditions)
        if (!IsLocked(interaction) && holds()) isUnlocked = true;
    return !isUnlocked;
}

// All is not looked for here, so a step that lists only All answers false, although IsLocked lets
// the interaction pass.
bool TutorialInteractionController::IsClickMapUnit() const {
    return StepListsAnyOf({ClickMapUnit, ClickMapFiretruck, ClickMapAmbulance});
}

bool TutorialInteractionController::IsClickMapBuilding() const {
    return StepListsAnyOf({ClickMapBuilding, ClickMapFirestation, ClickMapHospital});
}

bool TutorialInteractionController::IsClickMapOp() const {
    return StepListsAnyOf({ClickMapOp});
}

bool TutorialInteractionController::IsClickMapHotspot() const {
    return StepListsAnyOf({ClickMapHotspot});
}

bool TutorialInteractionController::IsClickThroughUnit() const {
    const TutorialStep* step = GetActiveStep();
    return step && step->IsClickThroughUnit();
}

void TutorialInteractionController::AbortPlacement() const {
    if (ITutorialController* tutorial = RunningTutorial()) tutorial->AbortPlacement();
}

void TutorialInteractionController::ResumeAfterSettings() const {
    if (ITutorialController* tutorial = RunningTutorial()) tutorial->ResumeAfterSettings();
}

void TutorialInteractionController::SetVisible(bool value) const {
    if (ITutorialController* tutorial = RunningTutorial()) tutorial->SetIsVisible(value);
}

}  // namespace vusk
