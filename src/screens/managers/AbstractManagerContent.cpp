/*
 * Ties the manager's tabs to one selected play area, which is read from `PlayAreasController` each
 * time and not kept here. Entering a tab and using an arrow both end in the virtual
 * `OnUpdateUIArea`, where a subclass refreshes its own content.
 */
#include "screens/managers/AbstractManagerContent.h"

#include <algorithm>

#include "map/areas/PlayAreasController.h"
#include "screens/managers/ManagerAreaNavigation.h"

namespace vusk {

void AbstractManagerContent::OnTabMenuAwake() {
    areaNavigation->OnButtonPreviousArea.Subscribe(this, [this] { SwitchArea(-1); });
    areaNavigation->OnButtonNextArea.Subscribe(this, [this] { SwitchArea(1); });
}

void AbstractManagerContent::OnEnter() {
    const std::vector<int> areas = playAreasController->MergedPlayAreasSorted();
    // A selection that is not among the merged areas gives way to the first of them. Without any
    // areas it stays as it is.
    if (!areas.empty() && std::ranges::find(areas, SelectedPlayArea()) == areas.end())
        playAreasController->SetCurrentSelectedPlayArea(areas.front());
    OnUpdateUIArea();
}

void AbstractManagerContent::OnUpdateUIArea() {
    areaNavigation->UpdateUI(SelectedPlayArea());
}

int AbstractManagerContent::SelectedPlayArea() const {
    return playAreasController->LastValidSelectedPlayArea();
}

void AbstractManagerContent::SwitchArea(int step) {
    playAreasController->SetCurrentSelectedPlayArea(
        playAreasController->GetNextArea(SelectedPlayArea(), step));
    OnUpdateUIArea();
}

}  // namespace vusk

#include "moc_AbstractManagerContent.cpp"
