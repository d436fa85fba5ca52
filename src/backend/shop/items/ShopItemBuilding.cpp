/*
 * Shows one building type as a shop row and sells it for the selected play area. Setting the type
 * repaints the row, and a repaint asks the building and upgrade helpers afresh for counts, levels
 * and progress. A click on buy prices the next building, and the purchase callback then records it
 * and opens the map for placement.
 */
#include "backend/shop/items/ShopItemBuilding.h"

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "screens/popups/PopupInspectBuilding.h"
#include "state/records/BuildingType.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialTasks.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"

namespace vusk {

std::string ShopItemBuilding::Id() const {
    return std::string(EnumName(buildingType));
}

void ShopItemBuilding::SetBuildingType(BuildingType value) {
    buildingType = value;
    UpdateUI();
}

// Either limit is enough: the area's total of buildings, or its count of this one type.
bool ShopItemBuilding::HasMaxItemCount() const {
    return buildingTools->HasMaxBuildingCount(SelectedPlayArea(), true) ||
           buildingTools->HasMaxBuildingPerTypeCount(SelectedPlayArea(), buildingType, true);
}

bool ShopItemBuilding::HasMaxUpgradeLevel() const {
    return buildingUpgradeTools->HasMaxBuildingUpgradeLevel(buildingType);
}

// Levels are stored from 0, so a highest level of 2 is shown as 3.
int ShopItemBuilding::GetDisplayLevel() const {
    return buildingUpgradeTools->GetHighestBuildingLevel(buildingType, SelectedPlayArea()) + 1;
}

void ShopItemBuilding::UpdateUI() {
    image->SetSprite(GetItemSprite());
    textName->SetTerm(Id());
    ShowService(buildingType);
    // Sprite, name and service colour need only the type; everything below reads the player's
    // progress.
    if (!gameController->GetSaveGame()) return;

    ShopItemWithUpgrades::UpdateUI();
    const bool hasBuilding = buildingTools->HasBuilding(buildingType);
    ShowUpgradeState(hasBuilding && !HasMaxUpgradeLevel(),
                     buildingUpgradeTools->IsUpgradeInProgress(buildingType));
    // With area 0 selected and the only building in area 1, the first test holds and the second
    // finds nothing, so this becomes true.
    Publish(isOnlyInOtherAreas,
            hasBuilding && !buildingTools->HasBuilding(buildingType, SelectedPlayArea(), false));
    const auto isFirestation = [this] { return buildingType == BuildingType::Firestation; };
    ApplyTutorialLocks(
        tutorialInteractionController->IsLocked(UserInteraction::ShopInspectBuilding),
        tutorialInteractionController->IsLockedWithCondition(
            UserInteraction::ShopUpgradeBuilding,
            {{UserInteraction::ShopUpgradeFirestation, isFirestation}}));
    SetIsBaseRequirementsMet(HasAllTickets());
}

bool ShopItemBuilding::IsBuyAllowed() const {
    // While purchases are locked, the one exception is an affordable fire station during the task
    // to buy the first building.
    if (!tutorialInteractionController->IsLocked(UserInteraction::ShopPurchaseBuilding))
        return true;
    return buildingType == BuildingType::Firestation &&
           TutorialTasks::IsActive(Tutorial3Task::_4_PurchaseFirstBuilding) &&
           CanAfford(CurrentCosts());
}

void ShopItemBuilding::ShowPopupInspect() {
    if (auto* popup = popupHelper->ShowInspectBuilding(buildingType))
        popup->SetCosts(CurrentCosts());
}

void ShopItemBuilding::OnButtonBuy() {
    ShopItem::OnButtonBuy();
    Purchase(buildingTools->GetNextBuildingCosts(buildingType, SelectedPlayArea()), false, [this] {
        shopController->PurchaseBuilding(buildingType, SelectedPlayArea());
        ShowPlacement();
        OnAfterPurchase();
    });
}

}  // namespace vusk

#include "moc_ShopItemBuilding.cpp"
