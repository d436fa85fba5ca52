/*
 * Holds what building and unit rows share: level stars, inspect and upgrade buttons, tutorial
 * locks and access to the selected area. Subclasses supply the level and the buy rule, and their
 * own `UpdateUI` calls this one before setting the upgrade state. The fixed update catches changes
 * that came without a repaint.
 */
#include "backend/shop/items/ShopItemWithUpgrades.h"

#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Colors.h"
#include "platform/toolkit/NavigationGraph.h"
#include "screens/main/ViewNodes.h"
#include "ui/currency/LevelStars.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void ShopItemWithUpgrades::Awake() {
    ShopItem::Awake();
    buttonUpgradeCannotAfford->SetActive(false);
    for (VuskButton* button : {buttonUpgrade, buttonUpgradeCannotAfford})
        button->AddOnClickListener(this, [this] { ShowPopupUpgrade(SelectedPlayArea()); });
    if (buttonInspect)
        buttonInspect->AddOnClickListener(this, &ShopItemWithUpgrades::ShowPopupInspect);
}

void ShopItemWithUpgrades::FixedUpdate() {
    ShopItem::FixedUpdate();
    if (!gameController->GetSaveGame()) return;
    // If the shown level is 2 and the current one is 3, the repaint publishes 3, so the next tick
    // finds them equal and does nothing.
    if (GetDisplayLevel() != displayLevel) UpdateUI();
    // Tutorial locks and the balance can change between repaints, so the buy rule is asked again
    // on each tick until the tutorial ends.
    if (!gameController->IsMainTutorialFinished()) SetBuyButtonInteractable(IsBuyAllowed());
}

void ShopItemWithUpgrades::UpdateUI() {
    ShopItem::UpdateUI();
    Publish(displayLevel, GetDisplayLevel());
    levelStars->SetCount(displayLevel);
    SetBuyButtonInteractable(IsBuyAllowed());
}

QQuickItem* ShopItemWithUpgrades::TransformUpgradeSnapTarget() const {
    return buttonUpgrade;
}

int ShopItemWithUpgrades::SelectedPlayArea() const {
    return shopController->SelectedPlayArea();
}

void ShopItemWithUpgrades::ShowPlacement() {
    navigationGraph->GoTo(ViewNodes::Map);
}

// A row without a price counts as not having its tickets.
bool ShopItemWithUpgrades::HasAllTickets() const {
    const std::optional<Costs> price = CurrentCosts();
    return price && gameController->CanAffordTickets(*price);
}

Color ShopItemWithUpgrades::MainColorOf(BuildingType type) const {
    const UnitTypeConfig* config = gameConfig->unitsConfig.FindConfig(type);
    // The qualified call matters: the unit row's override of `GetItemColor` calls this method, so
    // a virtual call would recurse endlessly for a type without a config.
    return config ? config->mainColor : ShopItem::GetItemColor();
}

std::string ShopItemWithUpgrades::IconOf(BuildingType type) const {
    const BuildingConfig* config = gameConfig->buildingsConfig.FindConfig(type);
    return config ? config->iconSpriteWithColor : "";
}

void ShopItemWithUpgrades::ShowService(BuildingType type) {
    Publish(serviceColor, ToQt(MainColorOf(type)));
    levelStars->SetBuildingType(type);
}

void ShopItemWithUpgrades::ShowUpgradeState(bool canUpgrade, bool isInProgress) {
    buttonUpgrade->SetActive(canUpgrade);
    // A running upgrade brings up the covering button even when the player could pay.
    buttonUpgradeCannotAfford->SetActive(canUpgrade &&
                                         (isInProgress || !CanAfford(CurrentUpgradeCosts())));
    Publish(isUpgradeInProgress, isInProgress);
}

void ShopItemWithUpgrades::ApplyTutorialLocks(bool isInspectLocked, bool isUpgradeLocked) {
    if (buttonInspect) buttonInspect->SetButtonInteractable(!isInspectLocked);
    buttonUpgrade->SetButtonInteractable(!isUpgradeLocked);
    buttonUpgradeCannotAfford->SetButtonInteractable(!isUpgradeLocked);
}

}  // namespace vusk

#include "moc_ShopItemWithUpgrades.cpp"
