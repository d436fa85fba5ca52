/*
 * Maps a hotspot to JSON. Its table row goes in as a whole and not as an id, which keeps the
 * hotspot's own copy across a save.
 */
#include "state/records/PlayerHotspot.h"

#include "foundation/config/GameConfig.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

void PlayerHotspot::MapJson(JsonFields& field) {
    field("Data", data);
    field("Coords", coords);
    field("StreetName", streetName);
    field("PlayArea", playArea);
    field("FinishedOpsCount", finishedOpsCount);
    field.NullIfEmpty("Guid", guid);
    field("IsFinished", isFinished);
}

}  // namespace vusk
