/*
 * Ties the profile tutorial to its step list and its finished flag in the save game, and refuses
 * to start once Tutorial2 is finished; running the steps is left to the base class.
 */
#include "tutorial/AvatarTutorialController.h"

#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialSteps.h"

namespace vusk {

AvatarTutorialController::AvatarTutorialController()
    : AbstractTutorialController(TutorialSteps::Avatar()) {}

// Dereferences the save game, so one must be loaded.
bool& AvatarTutorialController::FinishedFlag() const {
    return saveGame->isAvatarTutorialFinished;
}

void AvatarTutorialController::TryStartTutorial() {
    if (!saveGame || IsFinished()) return;
    if (saveGame->isTutorial2Finished)
        return Log::Error(
            "Tried to start AvatarTutorial even though Tutorial2 was already finished. Not "
            "starting Tutorial.");
    TryStartTutorialDelayed();
}

}  // namespace vusk
