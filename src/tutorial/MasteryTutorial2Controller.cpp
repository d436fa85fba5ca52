/*
 * Runs the tutorial for the first mastery challenge and reward, with its progress and finished
 * flag kept in the save game. It won't start for players who finished the older mastery tutorial.
 */
#include "tutorial/MasteryTutorial2Controller.h"

#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialSteps.h"

namespace vusk {

MasteryTutorial2Controller::MasteryTutorial2Controller()
    : AbstractTutorialController(TutorialSteps::Mastery()) {}

bool& MasteryTutorial2Controller::FinishedFlag() const {
    return saveGame->isMasteryTutorial2Finished;
}

int* MasteryTutorial2Controller::SavedStepIndex() const {
    return &saveGame->masteryTutorial2StepIndex;
}

void MasteryTutorial2Controller::TryStartTutorial() {
    if (!saveGame || IsFinished()) return;
    if (saveGame->isMasteryTutorialFinished)
        return Log::Error(
            "Tried to start MasteryTutorial2 even though old MasteryTutorial was already finished. "
            "Not starting Tutorial.");
    TryStartTutorialDelayed();
}

// Records the challenge as claimed when the info step becomes active, not when it is completed; in
// the task order that step comes right after the claiming.
void MasteryTutorial2Controller::OnAfterActivateStep(const TutorialStep& step) {
    if (GetStepTask(step) == MasteryTutorial2Task::_1_InfoUnlockMasteryRewards)
        saveGame->isTutorialChallengeClaimed = true;
}

}  // namespace vusk
