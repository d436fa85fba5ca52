#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

/// What the general mapping would read, with that form read directly. Text of another form, or
/// with anything unusual in it, goes the general way.
Result<> FromJsonText(std::string_view text, std::shared_ptr<PlayerPaths>& table);
Result<> FromJsonText(std::string_view text, std::optional<PlayerPaths>& table);

/// The route tables that travel with a save game: where units are driving, and where they patrol.
struct PathsAndPatrols {
    PlayerPaths paths;
    PlayerPaths patrols;
};

}  // namespace vusk
