#pragma once

#include <string>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "map/poi/POIType.h"

namespace vusk {

/// How one kind of place is recognised in vector tiles and shown on the map.
struct POI {
    POIType poiType{};
    int sortingPriority = 0;  // Lower comes first within a grid cell.
    std::string vectorType;
    std::string vectorMaki;
    std::string sprite;
    bool isVisiblePOI = false;

    bool HasTypeOrMaki() const;
    void MapColumns(TableRow& column);
};

/// The kinds of places that the game knows. Map features are matched by prefix in list order, so
/// "parking" must stand before "park".
struct POIConfig {
    int maxSortingPrio = 0;
    std::vector<POI> pointsOfInterest;

    const POI* Find(POIType poiType) const;
};

}  // namespace vusk
