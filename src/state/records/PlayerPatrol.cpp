/*
 * Maps a patrol's centre, its guid and the patrolling unit's building type to JSON.
 */
#include "state/records/PlayerPatrol.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void PlayerPatrol::MapJson(JsonFields& field) {
    field("Coords", coords);
    field.NullIfEmpty("Guid", guid);
    field("BuildingType", buildingType);
}

}  // namespace vusk
