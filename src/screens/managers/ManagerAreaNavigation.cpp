/*
 * Shows the name, the dots and the arrows for a selected area, and passes arrow clicks on as
 * events without changing the selection itself. The owner changes it and then calls `UpdateUI`
 * again, which works everything out anew from the sorted areas.
 */
#include "screens/managers/ManagerAreaNavigation.h"

#include <algorithm>

#include "map/areas/PlayAreasController.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void ManagerAreaNavigation::Awake() {
    buttonPrevious->AddOnClickListener(this, [this] { OnButtonPreviousArea(); });
    buttonNext->AddOnClickListener(this, [this] { OnButtonNextArea(); });
}

void ManagerAreaNavigation::UpdateUI(int selectedPlayArea) {
    SetAreaName(playAreasController->GetAreaDisplayName(selectedPlayArea));
    const std::vector<int> areas = playAreasController->MergedPlayAreasSorted();
    const auto selected = std::ranges::find(areas, selectedPlayArea);
    // An area that is not in the list counts as the first one, so dot 0 lights up.
    const int index = selected == areas.end() ? 0 : static_cast<int>(selected - areas.begin());
    const int count = static_cast<int>(areas.size());
    isFirstAreaSelected = index == 0;
    // Ignores the extra dot: with 3 areas, index 2 is the last even when 4 dots show.
    isLastAreaSelected = index + 1 == count;
    SetAreaCounts(index, hasBuildNewArea ? count + 1 : count);
}

void ManagerAreaNavigation::SetAreaCounts(int currentIndex, int count) {
    Publish(dotCount, count);
    Publish(litDot, currentIndex);
    // Both arrows stay usable at either end, so the owner must expect a step beyond it.
    buttonPrevious->SetButtonInteractable(count > 1);
    buttonNext->SetButtonInteractable(count > 1);
}

void ManagerAreaNavigation::SetAreaName(std::string value) {
    areaName = std::move(value);
    textAreaName->SetText(areaName);
}

}  // namespace vusk

#include "moc_ManagerAreaNavigation.cpp"
