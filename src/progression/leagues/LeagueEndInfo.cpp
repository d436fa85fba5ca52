/*
 * Maps a watched league's id and season end to and from JSON.
 */
#include "progression/leagues/LeagueEndInfo.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void LeagueEndInfo::MapJson(JsonFields& field) {
    field.NullIfEmpty("instanceId", instanceId);
    field("seasonEndsAt", seasonEndsAt);
}

}  // namespace vusk
