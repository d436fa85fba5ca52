/*
 * Fetches a route from a web service that speaks OSRM's format and flattens the JSON reply into an
 * Answer. Find turns the waypoints into a request URL and sends it. Read then parses the response
 * through the small structs, whose MapJson methods name the JSON fields, and copies out the first
 * route. A response that can't be used still reaches the callback, with isFound false.
 */
#include "platform/slippy_map/WebDirections.h"

#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"

namespace vusk::WebDirections {
namespace {

constexpr double TimeoutSeconds = 10;

struct Maneuver {
    std::string instruction;  // Not every service words its steps.
    std::string type;
    std::string modifier;

    void MapJson(JsonFields& field) {
        field("instruction", instruction);
        field("type", type);
        field("modifier", modifier);
    }
};

struct Step {
    Maneuver maneuver;
    std::string name;

    void MapJson(JsonFields& field) {
        field("maneuver", maneuver);
        field("name", name);
    }

    // The type "turn", modifier "left" and name "Main Street" give "turn left: Main Street" when
    // the service sends no instruction.
    std::string Wording() const {
        if (!maneuver.instruction.empty()) return maneuver.instruction;
        return fmt::format("{} {}: {}", maneuver.type, maneuver.modifier, name);
    }
};

struct Leg {
    std::vector<Step> steps;

    void MapJson(JsonFields& field) { field("steps", steps); }
};

struct Line {
    std::vector<std::vector<double>> coordinates;

    void MapJson(JsonFields& field) { field("coordinates", coordinates); }
};

struct FoundRoute {
    Line geometry;
    std::vector<Leg> legs;

    void MapJson(JsonFields& field) {
        field("geometry", geometry);
        field("legs", legs);
    }
};

struct Reply {
    std::vector<FoundRoute> routes;

    void MapJson(JsonFields& field) { field("routes", routes); }
};

Answer Read(const HttpResponse& response) {
    // Filled before any check, so that a failed answer still carries the body for diagnosis.
    Answer answer{.rawResponse = response.body};
    Reply reply;
    if (!response.IsSuccess() || !FromJsonText(response.body, reply) || reply.routes.empty())
        return answer;

    answer.isFound = true;
    // GeoJSON puts longitude first, while points keep latitude in x: [13.4, 52.5] becomes {52.5,
    // 13.4}. Entries with fewer than two numbers are skipped.
    for (const auto& point : reply.routes.front().geometry.coordinates)
        if (point.size() >= 2) answer.points.push_back({point[1], point[0]});
    for (const Leg& leg : reply.routes.front().legs)
        for (const Step& step : leg.steps) answer.instructions.push_back(step.Wording());
    return answer;
}

}  // namespace

void Find(const Owner* owner, const std::vector<Vector2d>& waypoints,
          std::function<void(const Answer&)> callback) {
    const Inject<Settings> settings;
    std::vector<std::string> stops;
    // The reverse swap: a waypoint {52.5, 13.4} is written "13.400000,52.500000".
    for (const Vector2d& stop : waypoints)
        stops.push_back(fmt::format("{:.6f},{:.6f}", stop.y, stop.x));
    // Read depends on these options: geojson makes the geometry an object with coordinates, and
    // steps=true supplies the instructions.
    const std::string url = fmt::format(
        "{}/{}?steps=true&overview=full&geometries=geojson",
        settings->Get("mapDirectionsUrl", settings->Get("serverUrl") + "/osrm/route/v1/driving"),
        Text::Join(stops, ";"));

    const Inject<HttpClient> http;
    http->Send(owner, {.url = url, .timeoutSeconds = TimeoutSeconds},
               [callback](const HttpResponse& response) { callback(Read(response)); });
}

}  // namespace vusk::WebDirections
