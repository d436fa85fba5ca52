/*
 * Turns a stored item id into a building type and maps the whole record to JSON.
 */
#include "state/records/UnplacedPurchase.h"

#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

std::optional<BuildingType> UnplacedPurchase::GetBuildingType() const {
    // An id of "12" gives the type whose value is 12.
    if (const auto number = Text::ParseInt(itemId)) return static_cast<BuildingType>(*number);
    Log::Error("{} names no building type", ToString());
    return std::nullopt;
}

void UnplacedPurchase::MapJson(JsonFields& field) {
    field("itemCategory", itemCategory);
    field.NullIfEmpty("itemId", itemId);
    field("purchaseTimeOverride", purchaseTimeOverride);
    field("addReason", addReason);
    field("guid", guid);
    field("playArea", playArea);
}

}  // namespace vusk
