/*
 * Maps a request that still awaits its answer to its stored JSON members.
 */
#include "state/records/SentRequest.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void SentRequest::MapJson(JsonFields& field) {
    field("requestId", requestId);
    field("kind", kind);
    field("parameters", parameters);
    field("playerId", playerId);
}

}  // namespace vusk
