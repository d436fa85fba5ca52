/*
 * Maps placed buildings and their spawn order to JSON, and names a building by its type. The name
 * the player gave it appears in neither LocalizedName nor ToString.
 */
#include "state/records/PlayerBuilding.h"

#include "foundation/util/VuskExtensions.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

std::string PlayerBuilding::LocalizedName() const {
    return VuskExtensions::Localize(buildingType);
}

std::string PlayerBuilding::ToString() const {
    return fmt::format("PlayerBuilding({}, guid: {})", buildingType, guid);
}

void PlayerBuilding::MapJson(JsonFields& field) {
    field("Coords", coords);
    field("BuildingType", buildingType);
    field("PlayArea", playArea);
    // A cleared name is no name: the building shows its default one.
    if (field.IsReading() || !callName || !callName->empty()) field("CallName", callName);
    else field.WriteOnly("CallName", std::optional<std::string>());
    field("StreetName", streetName);
    field("CityName", cityName);
    field.NullIfEmpty("Guid", guid);
    // Adds the purchase fields, whose finish time decides IsBuilt. The qualifier is needed: a bare
    // MapJson would call this method again.
    PurchaseTime::MapJson(field);
    field("FullCityName", fullCityName);
}

void PlayerBuildingState::MapJson(JsonFields& field) {
    field("SpawnIndex", spawnIndex);
}

}  // namespace vusk
