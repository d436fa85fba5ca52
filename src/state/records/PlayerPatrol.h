#pragma once

#include <string>

#include "map/geo/ICoords.h"
#include "platform/net/Json.h"
#include "state/records/BuildingType.h"

namespace vusk {

/// The point around which a unit patrols. The route itself is among the `PathsAndPatrols`.
struct PlayerPatrol : ICoords {
    Vector2d coords;
    std::string guid;
    /// That of the patrolling unit.
    BuildingType buildingType = BuildingType::Hospital;

    Vector2d Coords() const override { return coords; }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
