#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/routing/VuskLocation.h"
#include "platform/net/Json.h"

namespace vusk {

/// Longitude first.
using OSRMPosition = std::vector<double>;

struct OSRMGeometry {
    std::vector<OSRMPosition> coordinates;

    void MapJson(JsonFields& field);
};

struct OSRMRoute {
    OSRMGeometry geometry;

    void MapJson(JsonFields& field);
};

/// What the game reads of a routing server's answer to a route request.
struct OSRMResponse {
    std::string code;
    std::vector<OSRMRoute> routes;

    /// The first route, latitude first; empty when there is none.
    Result<std::vector<Vector2d>> GetRouteWaypoints() const;
    std::string ToString() const;
    void MapJson(JsonFields& field);
};

struct OSRMWaypoint {
    OSRMPosition location;
    std::optional<std::string> name;

    void MapJson(JsonFields& field);
};

/// What the game reads of a routing server's answer to a nearest-road request.
struct OSRMNearestResponse {
    std::string code;
    std::vector<OSRMWaypoint> waypoints;

    /// The first waypoint; a failure when there is none.
    Result<VuskLocation> GetLocation() const;
    std::string ToString() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk
