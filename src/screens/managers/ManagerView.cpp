/*
 * Completes the tutorial's task of opening the manager each time the view is shown, and can switch
 * straight to the areas tab.
 */
#include "screens/managers/ManagerView.h"

#include "tutorial/TutorialTasks.h"
#include "ui/kit/TabMenu.h"

namespace vusk {

void ManagerView::OnShow() {
    TutorialTasks::Complete(AreasTutorialTask::_1_OpenAreasManager);
}

void ManagerView::OpenAreasManager() {
    constexpr int AreasTab = 2;
    tabMenu->ChangeTo(AreasTab, false);
}

}  // namespace vusk

#include "moc_ManagerView.cpp"
