#pragma once

#include <string>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/base/Vectors.h"
#include "platform/net/Json.h"

namespace vusk {

/// One route per unit, by the unit's GUID.
struct PlayerPaths {
    int dataVersion = 0;
    OrderedMap<std::string, std::vector<Vector2d>> paths;

    void MapJson(JsonFields& field);
};

/// What `MapJson` would give, written directly: routes are most of the bytes of every save.
std::string ToJsonText(const PlayerPaths& table);

/// The route tables that travel with a save game: where units are driving, and where they patrol.
struct PathsAndPatrols {
    PlayerPaths paths;
    PlayerPaths patrols;
};

}  // namespace vusk
