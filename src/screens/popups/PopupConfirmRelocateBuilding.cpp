/*
 * Asks whether a building should be moved, shows the price if there is one, and starts the payment
 * on a yes. Both answers close the popup first, and the move itself is left to the onConfirm
 * callback, which runs only after the purchase reports success.
 */
#include "screens/popups/PopupConfirmRelocateBuilding.h"

#include <algorithm>

#include "backend/shop/ShopController.h"
#include "foundation/config/GameConfig.h"
#include "state/records/PlayerBuilding.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "world/buildings/SceneBuilding.h"

namespace vusk {

namespace {

// Serves as the category and as the prefix of the item name, which joins it to the building type
// with an underscore.
constexpr const char* TrackingCategory = "RelocateDepot";

}  // namespace

void PopupConfirmRelocateBuilding::Awake() {
    buttonBack->AddOnClickListener(this, &PopupConfirmRelocateBuilding::Close);
    buttonConfirm->AddOnClickListener(this, &PopupConfirmRelocateBuilding::Confirm);
}

void PopupConfirmRelocateBuilding::SetSceneBuilding(SceneBuilding* value) {
    sceneBuilding = value;
    if (!value) return;
    const BuildingType type = value->playerBuilding->buildingType;
    if (const auto* config = gameConfig->buildingsConfig.FindConfig(type))
        imageBuilding->SetSprite(config->iconSpriteWithColor);
}

void PopupConfirmRelocateBuilding::SetCosts(const Costs& value) {
    costs = value;
    // A price of 0 coins counts as no price, and the whole cost area disappears.
    const bool hasPrice =
        std::ranges::any_of(costs.Values(), [](const auto& cost) { return cost.second > 0; });
    rectCostContainer->setVisible(hasPrice);
    if (hasPrice) costsDisplay->SetAllRewards(costs.Values());
}

void PopupConfirmRelocateBuilding::Close() {
    // Both buttons go dead before hiding begins, so a second click cannot pay twice.
    buttonBack->SetButtonEnabled(false);
    buttonConfirm->SetButtonEnabled(false);
    Hide();
}

void PopupConfirmRelocateBuilding::Confirm() {
    Close();
    // The fallback type affects only the tracking name, not the costs.
    const BuildingType type =
        sceneBuilding ? sceneBuilding->playerBuilding->buildingType : BuildingType::Firestation;
    // The callback holds its own copies of onConfirm and the building handle, so it does not
    // depend on the popup's fields, which may serve another building by then. The handle is tested
    // because the building may be gone when the payment completes. onConfirm must be set before
    // confirming, as it is called without a check.
    shopController->PurchaseNonShopItem(
        costs,
        [onPaid = onConfirm, building = sceneBuilding] {
            if (building) (*onPaid)(*building);
        },
        TrackingCategory, fmt::format("{}_{}", TrackingCategory, EnumName(type)));
}

}  // namespace vusk

#include "moc_PopupConfirmRelocateBuilding.cpp"
