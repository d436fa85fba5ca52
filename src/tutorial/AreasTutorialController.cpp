/*
 * Checks whether the tutorial about buying a play area may start, leaves the start itself to the
 * inherited machine, and opens the areas manager when the purchase step becomes active.
 */
#include "tutorial/AreasTutorialController.h"

#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "screens/managers/ManagerView.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialSteps.h"

namespace vusk {

/// The manager first opens on the tab that it had last.
constexpr int FramesUntilManagerIsOpen = 3;

AreasTutorialController::AreasTutorialController()
    : AbstractTutorialController(TutorialSteps::Areas()) {}

// Refers to the flag inside the save game itself, so a save game must be set before this is
// called.
bool& AreasTutorialController::FinishedFlag() const {
    return saveGame->isAreasTutorialFinished;
}

void AreasTutorialController::TryStartTutorial() {
    // These two cases end silently, while the two refusals below are logged as errors.
    if (!saveGame || IsFinished()) return;
    if (tutorialInteractionController->IsAnyTutorialRunning())
        return Log::Error(
            "Tried to start AreasTutorial even though another tutorial is currently running. Not "
            "starting Tutorial.");
    if (playAreasController->HasMaxAreaCount())
        return Log::Error(
            "Tried to start AreasTutorial with max amount of areas. Not starting Tutorial.");
    TryStartTutorialDelayed();
}

void AreasTutorialController::OnAfterActivateStep(const TutorialStep& step) {
    if (GetStepTask(step) != AreasTutorialTask::_1_ClickButtonPurchaseArea) return;
    CommonExtensions::InvokeDelayedByFrames(
        *this,
        [] {
            // Searched for once the frames have passed, inactive objects included. If there is no
            // manager then, nothing opens.
            if (auto* manager = FindInScene<ManagerView>(Inactive::Include))
                manager->OpenAreasManager();
        },
        FramesUntilManagerIsOpen);
}

}  // namespace vusk
