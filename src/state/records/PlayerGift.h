#pragma once

#include <optional>
#include <string>

#include "map/geo/ICoords.h"
#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// A gift that waits at a point of interest.
struct PlayerGift : ICoords {
    /// That of the place.
    std::optional<std::string> name;
    /// The id of its reward row.
    int id = 0;
    Vector2d coords;
    DateTime spawnTimeUtc;

    Vector2d Coords() const override { return coords; }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
