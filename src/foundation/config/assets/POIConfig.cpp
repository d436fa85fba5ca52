/*
 * Reads the kinds of places from table rows and finds the entry of a given type.
 */
#include "foundation/config/assets/POIConfig.h"

#include "foundation/config/tables/FindFirst.h"
#include "foundation/config/tables/TableReader.h"

namespace vusk {

// One of the two texts is enough. An entry with both blank has nothing by which a map feature
// could be recognised.
bool POI::HasTypeOrMaki() const {
    return !Text::IsBlank(vectorType) || !Text::IsBlank(vectorMaki);
}

void POI::MapColumns(TableRow& column) {
    column("poiType", poiType);
    column("sortingPriority", sortingPriority);
    column("vectorType", vectorType);
    column("vectorMaki", vectorMaki);
    column("sprite", sprite);
    column("isVisiblePOI", isVisiblePOI);
}

const POI* POIConfig::Find(POIType poiType) const {
    return FindFirst(pointsOfInterest, &POI::poiType, poiType);
}

}  // namespace vusk
