/*
 * Lists the units that can be bought or upgraded for the selected play area. The rows are made
 * once from the configuration, and their cost callbacks read the current area, so entering,
 * switching areas and purchases need only a refresh. A unit's name serves as the key for finding
 * its row.
 */
#include "backend/shop/tabs/ShopContentUnits.h"

#include <algorithm>

#include "backend/shop/ShopView.h"
#include "backend/shop/items/ShopItemUnit.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialTasks.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

std::vector<std::string> ShopContentUnits::FindItemIds() const {
    return IdsOf(shopItems);
}

void ShopContentUnits::OnTabMenuAwake() {
    ShopTabAreaContent::OnTabMenuAwake();
    DestroyChildren(*layoutGroup);
    // The outer loop over buildings gives the grouping; within a building, units keep their
    // configured order. Entries without a name get no row.
    for (const BuildingType buildingType : ShopView::BuildingTypes)
        for (const UnitsData& data : gameConfig->units)
            if (data.buildingtype == buildingType && !data.unitname.empty()) AddRow(data);
}

void ShopContentUnits::AddRow(const UnitsData& data) {
    auto* row = CreateRow<ShopItemUnit>(*rowTemplate);
    if (!row) return;
    row->SetData(data);
    // Both callbacks hold a reference to the entry in gameConfig->units, so that list must not be
    // moved or rebuilt while the rows live.
    row->SetCosts([this, &data] { return unitTools->GetNewUnitCosts(data, SelectedPlayArea()); });
    row->SetUpgradeCosts(
        [this, &data] { return unitUpgradeTools->GetUnitUpgradeCosts(data, SelectedPlayArea()); });
    row->OnItemPurchased.Subscribe(this, &ShopContentUnits::OnItemPurchased);
    shopItems.push_back(row);

    // Compared with the configured name letter by letter, so renaming a unit there loses its snap
    // target.
    if (data.unitname == "Rettungswagen") AddSnapTarget(*row, SnapTargetId::ShopItemAmbulance);
    if (data.unitname == "Rüstwagen") AddSnapTarget(*row, SnapTargetId::ShopItemFiretruck);
}

void ShopContentUnits::OnEnter() {
    ShopTabAreaContent::OnEnter();
    UpdateUI();
}

void ShopContentUnits::OnSwitchArea() {
    ShopTabAreaContent::OnSwitchArea();
    UpdateUI();
}

void ShopContentUnits::UpdateUI() {
    if (!gameController->IsGameLoaded()) return;
    for (ShopItemUnit* row : shopItems) row->UpdateUI();
}

void ShopContentUnits::OnItemPurchased() {
    UpdateUI();
    TutorialTasks::Complete(Tutorial3Task::_6_PurchaseSecondUnit);
}

void ShopContentUnits::ShowUpgrade(const UnitsData& data, int playArea) {
    const auto row = std::ranges::find(shopItems, data.unitname, &ShopItemUnit::Id);
    // A unit without a row is ignored. The area comes from the caller and need not be the selected
    // one.
    if (row != shopItems.end()) (*row)->ShowPopupUpgrade(playArea);
}

}  // namespace vusk

#include "moc_ShopContentUnits.cpp"
