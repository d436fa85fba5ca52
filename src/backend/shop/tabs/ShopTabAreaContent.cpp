/*
 * Connects a shop tab to the play area navigation. An arrow leads through SwitchArea to SetArea,
 * which stores the new area and then calls OnSwitchArea to redraw. The selected area is kept in
 * the play areas controller, not in the tab.
 */
#include "backend/shop/tabs/ShopTabAreaContent.h"

#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "screens/managers/ManagerAreaNavigation.h"

namespace vusk {

void ShopTabAreaContent::OnTabMenuAwake() {
    // The handlers are virtual, so a derived tab's override runs without subscribing again.
    areaNavigation->OnButtonNextArea.Subscribe(this, &ShopTabAreaContent::OnButtonNextArea);
    areaNavigation->OnButtonPreviousArea.Subscribe(this, &ShopTabAreaContent::OnButtonPreviousArea);
}

void ShopTabAreaContent::OnEnter() {
    ShopTabContent::OnEnter();
    UpdateUIArea();
}

int ShopTabAreaContent::SelectedPlayArea() const {
    return playAreasController->LastValidSelectedPlayArea();
}

bool ShopTabAreaContent::IsFirstAreaSelected() const {
    return areaNavigation->IsFirstAreaSelected();
}

bool ShopTabAreaContent::IsLastAreaSelected() const {
    return areaNavigation->IsLastAreaSelected();
}

void ShopTabAreaContent::SwitchArea(int step) {
    SetArea(playAreasController->GetNextArea(SelectedPlayArea(), step));
}

void ShopTabAreaContent::SetArea(int area) {
    // Has to come before OnSwitchArea, which reads the area back through SelectedPlayArea.
    playAreasController->SetCurrentSelectedPlayArea(area);
    OnSwitchArea();
}

void ShopTabAreaContent::UpdateUIArea() {
    if (gameController->IsGameLoaded()) areaNavigation->UpdateUI(SelectedPlayArea());
}

}  // namespace vusk

#include "moc_ShopTabAreaContent.cpp"
