/*
 * Holds the save game that was loaded last and, once there is one, narrows the shop's unplaced
 * purchases in a play area down to buildings. Initialize has to run first, since its subscription
 * is what supplies the save game.
 */
#include "state/economy/InventoryController.h"

#include "backend/shop/ShopController.h"
#include "state/records/UnplacedPurchase.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

void InventoryController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

std::vector<std::shared_ptr<UnplacedPurchase>> InventoryController::FindUnplacedBuildings(
    int playArea) const {
    // Before the first load the list is empty and the shop is not asked.
    if (!saveGame) return {};
    auto purchases = shopController->FindUnplacedPurchases(playArea);
    std::erase_if(purchases, [](const auto& purchase) {
        return purchase->itemCategory != ShopItemCategory::Buildings;
    });
    return purchases;
}

}  // namespace vusk
