/*
 * Passes reports and questions on to whichever tutorial controller has an instance at that moment;
 * without one a report is dropped silently, so callers need no check of their own.
 */
#include "tutorial/TutorialTasks.h"

#include "core/hub/GameController.h"

namespace vusk::TutorialTasks {

void Complete(Tutorial3Task task) {
    if (auto* tutorial = Tutorial3Controller::Instance()) tutorial->CompleteTask(task);
}

void Complete(std::initializer_list<Tutorial3Task> tasks) {
    // The controller is looked up again for each task, so it may go away partway through the list.
    for (const Tutorial3Task task : tasks) Complete(task);
}

void Complete(HotspotTutorialTask task) {
    if (auto* tutorial = HotspotTutorialController::Instance()) tutorial->CompleteTask(task);
}

void Complete(AreasTutorialTask task) {
    if (auto* tutorial = AreasTutorialController::Instance()) tutorial->CompleteTask(task);
}

void Complete(AvatarTutorialTask task) {
    if (auto* tutorial = AvatarTutorialController::Instance()) tutorial->CompleteTask(task);
}

void Complete(MasteryTutorial2Task task) {
    if (auto* tutorial = MasteryTutorial2Controller::Instance()) tutorial->CompleteTask(task);
}

bool IsActive(Tutorial3Task task) {
    const auto* tutorial = Tutorial3Controller::Instance();
    return tutorial && tutorial->IsActive(task);
}

// While there is a controller, its own steps decide. Without one, every task gets the same answer:
// whether the main tutorial as a whole is finished.
bool IsFinished(Tutorial3Task task) {
    const auto* tutorial = Tutorial3Controller::Instance();
    return tutorial ? tutorial->IsStepFinished(task)
                    : Inject<GameController>()->IsMainTutorialFinished();
}

}  // namespace vusk::TutorialTasks
