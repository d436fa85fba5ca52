/*
 * Shows an item with its price and passes the yes or no to whoever listens on OnResult. Each
 * setter stores its value and redraws everything, so they may be called in any order. Either
 * button goes through Answer, which reports, drops the listeners and hides.
 */
#include "screens/popups/PopupConfirmPurchase.h"

#include <algorithm>

#include "backend/shop/ShopItemCategory.h"
#include "ui/currency/BuildingOrUnitIcon.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void PopupConfirmPurchase::Awake() {
    buttonConfirm->AddOnClickListener(this, [this] { Answer(true); });
    buttonCancel->AddOnClickListener(this, [this] { Answer(false); });
    // Brings the template to a defined state before a setter has been called.
    UpdateUI();
}

void PopupConfirmPurchase::SetCosts(Costs value) {
    costs = std::move(value);
    UpdateUI();
}

void PopupConfirmPurchase::SetSprite(std::string value) {
    sprite = std::move(value);
    UpdateUI();
}

void PopupConfirmPurchase::SetIconColor(Color value) {
    iconColor = value;
    UpdateUI();
}

void PopupConfirmPurchase::SetIsUpgrade(bool value) {
    Publish(isUpgrade, value);
    UpdateUI();
}

void PopupConfirmPurchase::SetShopItemCategory(ShopItemCategory value) {
    buildingOrUnitIcon->SetShopItemCategory(value);
    UpdateUI();
}

void PopupConfirmPurchase::UpdateUI() {
    costsDisplay->SetAllRewards(costs.value_or(Costs{}).Values());
    // Costs that were never set do not count as free. Costs that are empty or hold only zeros do,
    // for example 0 coins.
    Publish(isFree, costs && std::ranges::none_of(costs->Values(), [](const auto& cost) {
                        return cost.second > 0;
                    }));
    textPurchaseRightAligned->setVisible(!isUpgrade);
    textUpgradeRightAligned->setVisible(isUpgrade);

    const ShopItemCategory category = buildingOrUnitIcon->GetShopItemCategory();
    const bool isGear =
        category == ShopItemCategory::Buildings || category == ShopItemCategory::Units;
    // Both pictures receive the sprite, but only the one that suits the category is active, so a
    // later change of category shows the right image.
    imageItem->SetSprite(sprite);
    imageItem->SetActive(!isGear);
    buildingOrUnitIcon->SetActive(isGear);
    buildingOrUnitIcon->SetSprite(sprite);
    buildingOrUnitIcon->SetColor(iconColor);
}

void PopupConfirmPurchase::Answer(bool isConfirmed) {
    OnResult(isConfirmed);
    // Listeners serve one answer only: without this, a second click while hiding or the next use
    // of the popup would reach the former caller.
    OnResult.Clear();
    Hide();
}

}  // namespace vusk

#include "moc_PopupConfirmPurchase.cpp"
