/*
 * Runs the buildings tab: one row per building type, priced for the selected play area, plus an
 * extra page on which a new area is sold. The rows are made once and refreshed on entering, on a
 * purchase and on a change of area. The arrow handlers put the extra page between the last and the
 * first area while another area can be bought. Buying an area first finds a location, then takes
 * payment, then creates the area and places its first building.
 */
#include "backend/shop/tabs/ShopContentBuildings.h"

#include "backend/shop/ShopController.h"
#include "backend/shop/ShopView.h"
#include "backend/shop/items/ShopItemBuilding.h"
#include "backend/shop/tabs/ShopContentBuildNewArea.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/toolkit/Localization.h"
#include "screens/main/MainView.h"
#include "screens/managers/ManagerAreaNavigation.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialTasks.h"
#include "ui/kit/VuskButton.h"
#include "world/buildings/BuildingTools.h"

namespace vusk {

std::vector<std::string> ShopContentBuildings::FindItemIds() const {
    return IdsOf(shopItems);
}

void ShopContentBuildings::OnTabMenuAwake() {
    ShopTabAreaContent::OnTabMenuAwake();
    DestroyChildren(*layoutGroup);
    for (const BuildingType buildingType : ShopView::BuildingTypes) AddRow(buildingType);
    buttonBuyNewArea->AddOnClickListener(this, &ShopContentBuildings::OnButtonBuyNewArea);
    contentBuildNewArea->OnSelectedBuildingChanged.Subscribe(
        this, &ShopContentBuildings::OnSelectedBuildingChanged);
}

void ShopContentBuildings::AddRow(BuildingType buildingType) {
    if (buildingType == BuildingType::OperationsCenter)
        return Log::Warning("Not spawning operations center shop item in MVP.");
    auto* row = CreateRow<ShopItemBuilding>(*rowTemplate);
    if (!row) return;
    row->SetBuildingType(buildingType);
    // The area is looked up whenever the costs are asked for, so a row follows the selected area
    // without being rebuilt.
    row->SetCosts([this, buildingType] {
        return buildingTools->GetNextBuildingCosts(buildingType, SelectedPlayArea());
    });
    row->OnItemPurchased.Subscribe(this, &ShopContentBuildings::OnItemPurchased);
    shopItems.push_back(row);

    if (buildingType == BuildingType::Hospital) AddSnapTarget(*row, SnapTargetId::ShopItemHospital);
    if (buildingType == BuildingType::Firestation) {
        AddSnapTarget(*row, SnapTargetId::ShopItemFirestation);
        AddUpgradeSnapTarget(*row, SnapTargetId::ShopItemFirestationUpgrade);
    }
}

void ShopContentBuildings::OnEnter() {
    // Before the navigation is drawn, or its arrows would not lead to the new area's page.
    if (gameController->IsGameLoaded()) areaNavigation->SetHasBuildNewArea(CanBuyNewArea());
    ShopTabAreaContent::OnEnter();
    // Entering starts on an area's page, even if the page for a new area was open before.
    SetIsBuildNewArea(false);
    UpdateUI();
}

void ShopContentBuildings::UpdateUI() {
    if (!gameController->IsGameLoaded()) return;
    for (ShopItemBuilding* row : shopItems) row->UpdateUI();
    buttonBuyNewArea->SetCost(playAreasController->GetNewPlayAreaCost().Coins());
}

void ShopContentBuildings::OnItemPurchased() {
    UpdateUI();
    TutorialTasks::Complete(Tutorial3Task::_4_PurchaseFirstBuilding);
}

// Paging

bool ShopContentBuildings::CanBuyNewArea() const {
    // With a maximum of 5, an area can be bought at 4 merged areas but not at 5.
    return playAreasController->MergedPlayAreasCount() < gameConfig->MaxPlayAreas();
}

void ShopContentBuildings::SetIsBuildNewArea(bool value) {
    Publish(isBuildNewArea, value);
    contentBuildNewArea->SetActive(value);
    if (value) {
        // With 3 areas the navigation gets 3 and 4, as the extra page counts like one more area.
        // Leaving the page restores nothing here; SetArea or OnEnter redraws the navigation.
        const int areaCount = playAreasController->MergedPlayAreasCount();
        areaNavigation->SetAreaCounts(areaCount, areaCount + 1);
        areaNavigation->SetAreaName(Localization::Translate(locaBuildNewArea.toStdString()));
    }
    OnBuildAreaChanged();
}

void ShopContentBuildings::OnButtonNextArea() {
    // With areas A, B and C, going on from C opens the extra page, and going on from there leads
    // to A. Once no area can be bought, the base class handles the step from C.
    if (isBuildNewArea) LeaveNewAreaPage(playAreasController->GetFirstArea());
    else if (IsLastAreaSelected() && CanBuyNewArea()) SetIsBuildNewArea(true);
    else ShopTabAreaContent::OnButtonNextArea();
}

void ShopContentBuildings::OnButtonPreviousArea() {
    if (isBuildNewArea) LeaveNewAreaPage(playAreasController->GetLastArea());
    else if (IsFirstAreaSelected() && CanBuyNewArea()) SetIsBuildNewArea(true);
    else ShopTabAreaContent::OnButtonPreviousArea();
}

void ShopContentBuildings::LeaveNewAreaPage(int area) {
    // SetArea redraws the navigation and raises OnBuildAreaChanged while isBuildNewArea is still
    // true. The next call raises it again with the final state.
    SetArea(area);
    SetIsBuildNewArea(false);
}

void ShopContentBuildings::OnSwitchArea() {
    ShopTabAreaContent::OnSwitchArea();
    UpdateUI();
    OnBuildAreaChanged();  // The title counts the area's buildings.
}

// A new area

void ShopContentBuildings::OnSelectedBuildingChanged() {
    const auto selected = contentBuildNewArea->SelectedBuilding();
    buttonBuyNewArea->SetButtonInteractable(selected && !playAreasController->HasMaxAreaCount());
    // Clearing the selection keeps the last real choice, which FoundArea needs after the location
    // and the payment have come through.
    if (selected) newAreaBuildingType = *selected;
}

void ShopContentBuildings::OnButtonBuyNewArea() {
    const auto onSuccess = [this](const std::vector<VuskLocationWithFeatures>& locations) {
        // Payment is asked for only once a location is known, so a failed search costs nothing.
        // The place is copied into the callback because the list is only passed by reference.
        shopController->PurchaseNonShopItem(
            playAreasController->GetNewPlayAreaCost(),
            Guard(this, [this, place = locations.front()] { FoundArea(place); }), "NewArea",
            "NewArea");
    };
    playAreasController->RequestPlayAreaLocation(1, false, Guard(this, onSuccess),
                                                 [] { Log::Error("Failed to place new area."); });
}

void ShopContentBuildings::FoundArea(const VuskLocationWithFeatures& place) {
    Log::Info("Successfully placed new area.");
    // The area has to exist first, since its number is needed for the focus, the building purchase
    // and the placement that follow.
    const int area = playAreasController->AddNewArea(place.Coords());
    playAreasController->Focus(area);
    shopController->PurchaseBuilding(newAreaBuildingType, area);
    MainView* mainView = gameController->GetMainView();
    mainView->PlaceNewBuildingInternal(place.Coords(), area, place.location, place.features);
    mainView->ChangeToNormal();
}

}  // namespace vusk

#include "moc_ShopContentBuildings.cpp"
