#pragma once

#include <initializer_list>

#include "tutorial/AreasTutorialController.h"
#include "tutorial/AvatarTutorialController.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/MasteryTutorial2Controller.h"
#include "tutorial/Tutorial3Controller.h"

/// How a screen reports to the tutorials and asks about them, whether or not they are loaded.
namespace vusk::TutorialTasks {

// A task that is not the active one is ignored.
void Complete(Tutorial3Task task);
/// Reports one after the other.
void Complete(std::initializer_list<Tutorial3Task> tasks);
void Complete(HotspotTutorialTask task);
void Complete(AreasTutorialTask task);
void Complete(AvatarTutorialTask task);
void Complete(MasteryTutorial2Task task);

bool IsActive(Tutorial3Task task);
bool IsFinished(Tutorial3Task task);

}  // namespace vusk::TutorialTasks
