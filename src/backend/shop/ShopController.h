#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class ISaveGameManager;
struct UnitsData;
struct UnplacedPurchase;
enum class BuildingType;
enum class InventoryAddReason;
enum class ShopItemCategory;

/// Placeholder: it sells nothing and finds no purchases yet.
class ShopController {
public:
    std::vector<std::shared_ptr<UnplacedPurchase>> FindUnplacedPurchases(int /*playArea*/) const {
        return {};
    }

    // The new purchase comes first among the unplaced ones. It has no GUID yet.
    std::shared_ptr<UnplacedPurchase> AddToInventory(BuildingType buildingType,
                                                     InventoryAddReason addReason, int playArea);
    std::shared_ptr<UnplacedPurchase> AddToInventory(const UnitsData& unitsData,
                                                     InventoryAddReason addReason, int playArea);

    Event<> OnBuildingAddedFromRelocate;

private:
    std::shared_ptr<UnplacedPurchase> AddToInventory(ShopItemCategory itemCategory,
                                                     std::string itemId, int playArea,
                                                     InventoryAddReason addReason);

    Inject<ISaveGameManager> saveGameManager;
};

}  // namespace vusk
