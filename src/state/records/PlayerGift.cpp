/*
 * Maps a gift to JSON, with short keys for its coordinates and spawn time.
 */
#include "state/records/PlayerGift.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void PlayerGift::MapJson(JsonFields& field) {
    field("Name", name);
    field("Id", id);
    field("CO", coords);
    field("ST", spawnTimeUtc);
}

}  // namespace vusk
