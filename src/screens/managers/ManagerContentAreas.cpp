/*
 * Runs the manager's tab for areas: it fills the building rows, the price, the size and the spawn
 * speed for the selected area, and its buttons lead to the map, to a new name or to the shop. A
 * new selection and a new name both pass through `OnUpdateUIArea`, which renews the whole tab.
 * Hiding the info bubble and choosing the shop's page happen later, in delayed calls.
 */
#include "screens/managers/ManagerContentAreas.h"

#include <fmt/format.h>

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopView.h"
#include "backend/shop/tabs/ShopContentBuildings.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "screens/main/MainView.h"
#include "screens/managers/AreaManagerBuilding.h"
#include "screens/managers/ManagerAreaNavigation.h"
#include "screens/naming/PopupSetAreaName.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/TutorialTasks.h"
#include "tutorial/UISnapTarget.h"
#include "ui/kit/FillBar.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/operations/OperationsController.h"

namespace vusk {

void ManagerContentAreas::OnTabMenuAwake() {
    AbstractManagerContent::OnTabMenuAwake();
    buttonJumpTo->AddOnClickListener(this, &ManagerContentAreas::OnButtonJumpTo);
    buttonRenameArea->AddOnClickListener(this, &ManagerContentAreas::OnButtonRenameArea);
    buttonInfo->AddOnClickListener(this, &ManagerContentAreas::OnButtonInfo);
    buttonPurchaseNewArea->AddOnClickListener(this, &ManagerContentAreas::OnButtonPurchaseNewArea);
    UISnapTarget::AddTo(*buttonPurchaseNewArea, SnapTargetId::AreaManagerPurchaseArea);
    // Rows and types are paired by position, up to the end of the shorter list. `std::min` needs
    // both sizes in one type, hence the `qsizetype`.
    for (int i = 0; i < std::min(buildings.size(), qsizetype{ShopView::BuildingTypes.size()}); ++i)
        buildings[i]->SetBuildingType(ShopView::BuildingTypes[i]);
}

void ManagerContentAreas::OnEnter() {
    // The base class ends by calling the virtual `OnUpdateUIArea`, so this also fills the tab's
    // own fields.
    AbstractManagerContent::OnEnter();
    infoBubble->setVisible(false);
    buttonPurchaseNewArea->SetButtonInteractable(!playAreasController->HasMaxAreaCount());
}

void ManagerContentAreas::OnUpdateUIArea() {
    // Goes first because it gives the navigation its new area name, which is copied from there
    // below. In the other order the tab would show the previous area's name.
    AbstractManagerContent::OnUpdateUIArea();
    const int area = SelectedPlayArea();
    for (AreaManagerBuilding* row : buildings) row->SetPlayArea(area);
    textAreaName->SetText(areaNavigation->AreaName());
    buttonRenameArea->SetButtonInteractable(buildingTools->GetTotalBuildingCount(area, true) > 0);
    // Also stores the area as the current selection again.
    areaManagerBuildingCosts->SetSelectedPlayArea(area);
    ShowAreaSize();
}

void ManagerContentAreas::ShowAreaSize() {
    const int area = SelectedPlayArea();
    textAreaSize->SetParameterValue("CELL_COUNT",
                                    std::to_string(gridController->FindPlayAreaCellCount(area)));
    // `GetSpawnTimerSpeed` writes this through a reference, so the bar can be set only after that
    // call.
    float relativeSpeedUp = 0;
    const float speed = operationsController->GetSpawnTimerSpeed(area, relativeSpeedUp);
    progressAreaSize->SetAmount(relativeSpeedUp);
    // The speed is a factor: 1.25 reads "125%".
    textSpawnSpeed->SetParameterValue("SPAWN_SPEED",
                                      fmt::format("{}%", Math::RoundToInt(speed * 100)));
}

void ManagerContentAreas::OnButtonJumpTo() {
    gameController->GetMainView()->OpenMainView();
    playAreasController->Focus(SelectedPlayArea());
}

void ManagerContentAreas::OnButtonRenameArea() {
    PopupSetAreaName* popup = popupHelper->ShowSetAreaName();
    if (!popup) return;
    // Fixed when the popup opens and captured by value, so the new name goes to this area even if
    // another one has been selected by the time it arrives.
    const int area = SelectedPlayArea();
    popup->SetAreaName(areaNavigation->AreaName());
    popup->SetPlayArea(area);
    popup->OnNameChanged.Subscribe(this, [this, area](const std::string& name) {
        playAreasController->SetAreaName(area, name);
        OnUpdateUIArea();
    });
}

void ManagerContentAreas::OnButtonInfo() {
    infoBubble->setVisible(true);
    // Without this, the timer of an earlier tap would still run and hide the bubble too soon. With
    // 3 seconds and taps at 0 and 2, the bubble now goes at 5 and not at 3.
    hideInfoBubble.Stop();
    hideInfoBubble = CommonExtensions::InvokeDelayedBySeconds(
        *this, [this] { infoBubble->setVisible(false); }, infoBubbleDisplayTime);
}

void ManagerContentAreas::OnButtonPurchaseNewArea() {
    constexpr int FramesUntilTabIsOpen = 2;
    MainView* mainView = gameController->GetMainView();
    mainView->OpenShop(ShopItemCategory::Buildings,
                       HowShopWasEntered::PurchaseNewAreaFromAreaManagerView);
    // The shop's page is chosen only after the tab has had its frames to open. The wait runs on
    // the shared runner and the callback uses only the main view, so neither depends on this tab,
    // which may be closed.
    CommonExtensions::InvokeDelayedByFrames(
        *coroutineRunner,
        Guard(mainView,
              [mainView] { mainView->GetShopView()->ContentBuildings().SetIsBuildNewArea(true); }),
        FramesUntilTabIsOpen);
    // Counts the click itself, without waiting for the delayed call.
    TutorialTasks::Complete(AreasTutorialTask::_1_ClickButtonPurchaseArea);
}

}  // namespace vusk

#include "moc_ManagerContentAreas.cpp"
