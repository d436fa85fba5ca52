/*
 * Finds the look of a unit and of the building type it belongs to. A unit's entry names its
 * building type, and that type's entry holds the colours and frame shared by its units, so going
 * from a unit name to its class takes two searches.
 */
#include "foundation/config/assets/UnitsConfig.h"

#include "foundation/config/tables/FindFirst.h"
#include "foundation/config/tables/TableReader.h"
#include "platform/base/Log.h"

namespace vusk {

void UnitTypeConfig::MapColumns(TableRow& column) {
    column("buildingType", buildingType);
    column("gradientPathColor", gradientPathColor);
    column("gradientPathColorShadow", gradientPathColorShadow);
    column("pathColor", pathColor);
    column("pathColorShadow", pathColorShadow);
    column("patrolSprite", patrolSprite);
    column("mainColor", mainColor);
    column("iconColor", iconColor);
    column("spriteUnitFrame", spriteUnitFrame);
}

void UnitConfig::MapColumns(TableRow& column) {
    column("unitName", unitName);
    column("unitSprite", unitSprite);
    column("unitSpriteOnMap", unitSpriteOnMap);
    column("buildingType", buildingType);
}

const UnitTypeConfig* UnitsConfig::FindConfig(BuildingType buildingType) const {
    return FindFirst(typeConfigs, &UnitTypeConfig::buildingType, buildingType);
}

// The pointer leads into `unitConfigs`, so it must not be kept across a change to that list.
const UnitConfig* UnitsConfig::FindConfig(std::string_view unitName) const {
    // An empty name means that no unit was given and is answered without an error, unlike an
    // unknown name.
    if (unitName.empty()) return nullptr;
    const UnitConfig* config = FindFirst(unitConfigs, &UnitConfig::unitName, unitName);
    if (!config) Log::Error("No config found for unitName {}", unitName);
    return config;
}

// Null can come from either step, but only an unknown unit name is logged; a building type without
// an entry is not.
const UnitTypeConfig* UnitsConfig::FindClassConfig(std::string_view unitName) const {
    const UnitConfig* config = FindConfig(unitName);
    return config ? FindConfig(config->buildingType) : nullptr;
}

}  // namespace vusk
