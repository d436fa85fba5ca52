/*
 * Reads routes and nearest roads out of a routing server's JSON. Both readers take only the first
 * entry of their list, go by that list and not by `code`, and share `ToCoords` for the order of
 * the numbers.
 */
#include "map/routing/OSRMResponse.h"

#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

Result<Vector2d> ToCoords(const OSRMPosition& position) {
    if (position.size() < 2) return Failure{"a position has fewer than two numbers"};
    // Swaps the pair: [13.4, 52.5] becomes latitude 52.5 and longitude 13.4. Further numbers are
    // ignored.
    return Vector2d{position[1], position[0]};
}

}  // namespace

void OSRMGeometry::MapJson(JsonFields& field) {
    field("coordinates", coordinates);
}

void OSRMRoute::MapJson(JsonFields& field) {
    field("geometry", geometry);
}

Result<std::vector<Vector2d>> OSRMResponse::GetRouteWaypoints() const {
    std::vector<Vector2d> points;
    if (routes.empty()) return points;
    for (const OSRMPosition& position : routes.front().geometry.coordinates) {
        const auto coords = ToCoords(position);
        // One bad position fails the whole route, so a caller never gets a line with a gap. An
        // answer without routes is a success with no points.
        if (!coords) return Failure{coords.Error()};
        points.push_back(*coords);
    }
    return points;
}

std::string OSRMResponse::ToString() const {
    return fmt::format("OSRMResponse(code: {}, routes.Count: {})", code, routes.size());
}

void OSRMResponse::MapJson(JsonFields& field) {
    field("code", code);
    field("routes", routes);
}

void OSRMWaypoint::MapJson(JsonFields& field) {
    field("location", location);
    field("name", name);
}

Result<VuskLocation> OSRMNearestResponse::GetLocation() const {
    // Unlike a missing route, a missing waypoint is a failure, as there is no location to return.
    if (waypoints.empty()) return Failure{"no waypoint in " + ToString()};
    const auto coords = ToCoords(waypoints.front().location);
    if (!coords) return Failure{coords.Error()};
    return VuskLocation(*coords, waypoints.front().name);
}

std::string OSRMNearestResponse::ToString() const {
    return fmt::format("OSRMNearestResponse(code: {}, waypoints.Count: {})", code,
                       waypoints.size());
}

void OSRMNearestResponse::MapJson(JsonFields& field) {
    field("code", code);
    field("waypoints", waypoints);
}

}  // namespace vusk
