#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "platform/base/Color.h"
#include "state/records/BuildingType.h"

namespace vusk {

/// The look that all units of a building type share. A gradient is its colours, evenly spaced from
/// the start of a route to its end.
struct UnitTypeConfig {
    BuildingType buildingType{};
    std::vector<Color> gradientPathColor;
    std::vector<Color> gradientPathColorShadow;
    Color pathColor;
    Color pathColorShadow;
    std::string patrolSprite;
    Color mainColor;
    Color iconColor;
    std::string spriteUnitFrame;

    void MapColumns(TableRow& column);
};

/// The pictures of one unit model.
struct UnitConfig {
    std::string unitName;
    std::string unitSprite;
    std::string unitSpriteOnMap;
    BuildingType buildingType{};

    void MapColumns(TableRow& column);
};

/// How units look, by building type and by model.
struct UnitsConfig {
    std::vector<UnitTypeConfig> typeConfigs;
    std::vector<UnitConfig> unitConfigs;

    const UnitTypeConfig* FindConfig(BuildingType buildingType) const;
    /// An unknown name is logged, unless it is empty.
    const UnitConfig* FindConfig(std::string_view unitName) const;
    /// The look of the unit's building type.
    const UnitTypeConfig* FindClassConfig(std::string_view unitName) const;
};

}  // namespace vusk
