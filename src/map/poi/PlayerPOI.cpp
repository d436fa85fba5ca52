/*
 * Ties a place's stored fields to their JSON keys, leaving out `isVisible`, which starts true
 * again.
 */
#include "map/poi/PlayerPOI.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void PlayerPOI::MapJson(JsonFields& field) {
    field("C", coords);
    field("POIType", poiType);
    field("D", debugString);
    field("N", name);
}

}  // namespace vusk
