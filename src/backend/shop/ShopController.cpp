#include "backend/shop/ShopController.h"

#include "foundation/config/tables/WorldTables.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

std::shared_ptr<UnplacedPurchase> ShopController::AddToInventory(BuildingType buildingType,
                                                                 InventoryAddReason addReason,
                                                                 int playArea) {
    if (addReason == InventoryAddReason::BuildingRelocate) OnBuildingAddedFromRelocate();
    return AddToInventory(ShopItemCategory::Buildings,
                          std::to_string(static_cast<int>(buildingType)), playArea, addReason);
}

std::shared_ptr<UnplacedPurchase> ShopController::AddToInventory(const UnitsData& unitsData,
                                                                 InventoryAddReason addReason,
                                                                 int playArea) {
    return AddToInventory(ShopItemCategory::Units, unitsData.unitname, playArea, addReason);
}

std::shared_ptr<UnplacedPurchase> ShopController::AddToInventory(ShopItemCategory itemCategory,
                                                                 std::string itemId, int playArea,
                                                                 InventoryAddReason addReason) {
    auto purchase = std::make_shared<UnplacedPurchase>();
    purchase->itemCategory = itemCategory;
    purchase->itemId = std::move(itemId);
    purchase->playArea = playArea;
    purchase->addReason = addReason;
    saveGameManager->GetSaveGame()->Add(purchase);
    return purchase;
}

}  // namespace vusk
