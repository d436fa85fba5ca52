#pragma once

#include <optional>
#include <string>

#include "backend/shop/ShopItemCategory.h"
#include "state/records/BuildingType.h"
#include "state/records/PurchaseTime.h"

namespace vusk {

NAMED_ENUM(InventoryAddReason, Purchase, BuildingRelocate);

/// A building or unit that was bought or picked up for relocation and waits to be placed.
struct UnplacedPurchase {
    ShopItemCategory itemCategory = ShopItemCategory::Bundles;
    /// A building's type as a decimal number, or a unit's name.
    std::string itemId;
    /// The running build time of a relocated object, which it takes over instead of a new one.
    std::optional<PurchaseTime> purchaseTimeOverride;
    InventoryAddReason addReason = InventoryAddReason::Purchase;
    /// What the placed object receives; a relocated one keeps its own.
    std::string guid;
    int playArea = 0;

    /// None, and logged, when the item id is no number.
    std::optional<BuildingType> GetBuildingType() const;
    const std::string& GetUnitName() const { return itemId; }

    std::string ToString() const { return "Purchase(itemId: " + itemId + ")"; }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
