/*
 * Shows one unit type as a shop row that sells it, upgrades it, or names the building and level it
 * still needs. The row holds a pointer to its table record, and its queries are answered for the
 * play area selected in the shop, except for upgrades, which take their area from the caller. A
 * repaint first publishes the requirements and then derives the buttons from them. Both buying and
 * upgrading ask for the price at the click and do their work in the purchase callback.
 */
#include "backend/shop/items/ShopItemUnit.h"

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/Localization.h"
#include "progression/hints/WidgetNewShopItem.h"
#include "progression/profile/PlayerStatsController.h"
#include "screens/popups/PopupInspectUnit.h"
#include "screens/popups/PopupUpgradeUnit.h"
#include "services/tracking/TrackingController.h"
#include "state/records/UnplacedPurchase.h"
#include "tutorial/TutorialInteractionController.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

std::string ShopItemUnit::Id() const {
    return data ? data->unitname : "";
}

// Keeps the address and no copy, so the record must outlive the row.
void ShopItemUnit::SetData(const UnitsData& value) {
    data = &value;
    if (widgetNewItem) widgetNewItem->SetItemId(value.unitname);
    UpdateUI();
}

// Like the queries below, this answers false while the row has no record.
bool ShopItemUnit::IsUnlocked() const {
    return data && unitTools->IsUnlocked(*data);
}

bool ShopItemUnit::HasMaxItemCount() const {
    return data && unitTools->HasMaxUnitCount(*data, SelectedPlayArea());
}

bool ShopItemUnit::HasMaxUpgradeLevel() const {
    return data && unitUpgradeTools->HasMaxUnitUpgradeLevel(*data, SelectedPlayArea());
}

bool ShopItemUnit::HasBuiltBuilding() const {
    return data && buildingTools->HasBuiltBuilding(data->buildingtype, SelectedPlayArea());
}

bool ShopItemUnit::HasFreeParking() const {
    return data && buildingUpgradeTools->HasFreeParking(data->buildingtype, SelectedPlayArea());
}

std::string ShopItemUnit::GetItemSprite() const {
    const UnitConfig* config = gameConfig->unitsConfig.FindConfig(Id());
    return config ? config->unitSprite : "";
}

// A row without a record falls back to the colour of the base row.
Color ShopItemUnit::GetItemColor() const {
    return data ? MainColorOf(data->buildingtype) : ShopItem::GetItemColor();
}

// The stored level counts from 0: level 0 is shown as 1, which is also what an empty row shows.
int ShopItemUnit::GetDisplayLevel() const {
    return data ? unitUpgradeTools->GetUnitLevel(*data, SelectedPlayArea()) + 1 : 1;
}

// Once the main tutorial is finished, the price plays no part here, so the button stays enabled
// for a player who lacks the money. During the tutorial the unit must be affordable too.
bool ShopItemUnit::IsBuyAllowed() const {
    return HasBuiltBuilding() && HasFreeParking() && IsUnlocked() &&
           (gameController->IsMainTutorialFinished() || CanAfford(CurrentCosts()));
}

void ShopItemUnit::UpdateUI() {
    if (!data) return;
    image->SetSprite(GetItemSprite());
    textName->SetTerm("Units/" + data->unitname);
    ShowService(data->buildingtype);
    if (!gameController->GetSaveGame()) return;

    ShopItemWithUpgrades::UpdateUI();
    // Must run before the lines below, which read the `hasBuilding`, `isAvailable` and
    // `hasFreeParking` that it publishes.
    ShowRequirements();
    // The button is hidden only when the building stands and the unit limit is reached. Without
    // the building it stays shown, but `IsBuyAllowed` keeps it disabled.
    SetBuyButtonShown(!hasBuilding || !HasMaxItemCount());
    ShowUpgradeState(unitTools->HasUnit(*data, SelectedPlayArea()) && !HasMaxUpgradeLevel(),
                     unitUpgradeTools->IsUnitUpgradeInProgress(data, SelectedPlayArea()));
    ApplyTutorialLocks(tutorialInteractionController->IsLocked(UserInteraction::ShopInspectUnit),
                       tutorialInteractionController->IsLocked(UserInteraction::ShopUpgradeUnit));
    SetIsBaseRequirementsMet(isAvailable && hasFreeParking && HasAllTickets());
}

void ShopItemUnit::ShowRequirements() {
    Publish(hasBuilding, HasBuiltBuilding());
    // Reads the value published one line earlier, so a unit whose building is missing is never
    // available, even if it is unlocked.
    Publish(isAvailable, hasBuilding && IsUnlocked());
    Publish(hasFreeParking, HasFreeParking());
    Publish(buildingSprite, QString::fromStdString(IconOf(data->buildingtype)));
    if (widgetNewItem) widgetNewItem->SetActive(hasBuilding);
    if (buttonInspect) buttonInspect->SetActive(isAvailable);

    const std::string building = Localization::Translate(EnumName(data->buildingtype));
    // Building levels are stored from 0 too: a minimum of 2 is written as "3".
    const int level = unitUpgradeTools->GetMinBuildingLevelForUnit(*data) + 1;
    for (VuskText* text : {textRequiresBuilding, textRequiresLevel}) {
        if (!text) continue;
        text->SetParameterValue("BUILDING", building);
        text->SetParameterValue("LEVEL", std::to_string(level));
    }
}

void ShopItemUnit::ShowPopupInspect() {
    if (!data) return;
    if (auto* popup = popupHelper->ShowInspectUnit(*data, SelectedPlayArea()))
        popup->SetCosts(CurrentCosts());
}

void ShopItemUnit::ShowPopupUpgrade(int playArea) {
    auto* popup = data ? popupHelper->ShowUpgradeUnit(*data, playArea) : nullptr;
    if (!popup) return;
    // The map and the fleet open this for any area, whether or not the tab was ever shown.
    popup->SetCosts(unitUpgradeTools->GetUnitUpgradeCosts(*data, playArea));
    // The area is captured with the popup, so the upgrade goes to the area that the popup was
    // opened for, even if the shop's selection differs.
    popup->OnButtonUpgrade.Subscribe(this, [this, popup, playArea] {
        BuyUpgrade(playArea);
        popup->Hide();
    });
}

void ShopItemUnit::OnButtonBuy() {
    ShopItem::OnButtonBuy();
    const auto price = data ? unitTools->GetNewUnitCosts(*data, SelectedPlayArea()) : std::nullopt;
    // No record or no price for a further unit ends the click here, before any purchase begins.
    if (!price) return;
    Purchase(*price, false, [this] {
        const auto purchase =
            shopController->AddToInventory(*data, InventoryAddReason::Purchase, SelectedPlayArea());
        // The id is set before placement is requested, and the same id goes into the tracking
        // event below.
        purchase->guid = UnitTools::NewGuid();
        shopController->RequestPlacePurchase(SelectedPlayArea());
        ShowPlacement();
        OnAfterPurchase();
        trackingController->TrackNewUnit(data->unitname, purchase->guid,
                                         UpgradePhase::UpgradeStarted, 0);
        playerStatsController->PurchaseUnit(*data);
    });
}

// Reads `data` without a check; its one caller opens the popup only when there is a record.
void ShopItemUnit::BuyUpgrade(int playArea) {
    Purchase(unitUpgradeTools->GetUnitUpgradeCosts(*data, playArea), true, [this, playArea] {
        unitUpgradeTools->UpgradeUnit(*data, playArea);
        OnAfterPurchase();
        trackingController->TrackUnitUpgrade(*data,
                                             TrackingController::GenerateTrackingId(data, playArea),
                                             UpgradePhase::UpgradeStarted, 0);
    });
}

}  // namespace vusk

#include "moc_ShopItemUnit.cpp"
