/*
 * Answers route and nearest-road requests in the form of OSRM. Both start in ReadWaypoints, which
 * moves each coordinate of the path onto a road or produces a refusal that the caller returns as
 * it is. Route then joins the legs between successive waypoints into one line and adds up their
 * lengths and times.
 */
#include "server/geodata/api/OsrmApi.h"

#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/api/Wire.h"
#include "server/geodata/search/RoadNetwork.h"

namespace vusk::server::OsrmApi {
namespace {

// Bounds the work of one request: 500 waypoints mean up to 499 route searches.
constexpr size_t MaxWaypoints = 500;
/// An alley, a drive or a yard without a name of its own is told by the street beside it.
constexpr double StreetBesideMetres = 80;

/// The positions of a request on their roads, or the answer that refuses it.
struct Waypoints {
    // Snaps and descriptions grow together, one of each per coordinate and in the order of the
    // request. Both are empty when there is a refusal, so that has to be checked first.
    std::vector<RoadNetwork::Snap> snaps;
    Json descriptions = Json::array();
    std::optional<HttpResponse> refusal;
};

// Takes the road's own name, else that of the nearest named road within the limit, else the empty
// name. The search starts from the point on the road, not from the position asked for.
const std::string& NameOf(const RoadNetwork& roads, const RoadNetwork::Snap& snap) {
    if (!snap.road->name.empty()) return snap.road->name;
    const auto street = roads.Nearest(snap.point, RoadNetwork::Roads::Named, StreetBesideMetres);
    return street ? street->road->name : snap.road->name;
}

HttpResponse Refuse(std::string_view code, std::string_view message) {
    return Wire::Answer(400, {{"code", code}, {"message", message}});
}

Waypoints ReadWaypoints(const Dataset& dataset, const HttpRequest& request, size_t least,
                        size_t most) {
    const auto texts = Text::Split(Wire::LastPathSegment(request), ';');
    // The count is checked before any coordinate is looked up, so a list that is too long costs no
    // road searches.
    if (texts.size() < least || texts.size() > most) {
        return {.refusal = Refuse("InvalidOptions", "Wrong number of coordinates")};
    }
    Waypoints waypoints;
    for (const std::string& text : texts) {
        const auto position = Wire::ParseLonLat(text);
        // One bad coordinate refuses the whole request, and the waypoints read before it are
        // dropped.
        if (!position) return {.refusal = Refuse("InvalidQuery", "Query string malformed")};
        const Point point = Project(*position);
        const auto snap = dataset.Roads().Nearest(point);
        if (!snap)
            return {.refusal =
                        Refuse("NoSegment", "Could not find a matching segment for a coordinate")};
        waypoints.snaps.push_back(*snap);
        // "distance" is how far the position was moved to reach its road.
        waypoints.descriptions.push_back({{"distance", MetresBetween(point, snap->point)},
                                          {"name", NameOf(dataset.Roads(), *snap)},
                                          {"location", Wire::LonLat(snap->point)}});
    }
    return waypoints;
}

}  // namespace

HttpResponse Route(const Dataset& dataset, const HttpRequest& request) {
    Waypoints waypoints = ReadWaypoints(dataset, request, 2, MaxWaypoints);
    if (waypoints.refusal) return *waypoints.refusal;

    Json coordinates = Json::array();
    Json legs = Json::array();
    double metres = 0;
    double seconds = 0;
    // Three waypoints make two legs. ReadWaypoints has ensured at least two, so there is at least
    // one leg here.
    for (size_t i = 1; i < waypoints.snaps.size(); ++i) {
        const auto leg = dataset.Roads().Route(waypoints.snaps[i - 1], waypoints.snaps[i]);
        // A single leg without a route fails the whole request; no partial route is returned.
        if (!leg) return Refuse("NoRoute", "Impossible route between points");
        for (const Point point : leg->points) {
            Json position = Wire::LonLat(point);
            // A leg starts where the one before it ended, and that point must not appear twice:
            // A-B and B-C become A-B-C. Just the last position is compared, so a route may still
            // pass a place again later.
            if (coordinates.empty() || coordinates.back() != position)
                coordinates.push_back(std::move(position));
        }
        // The steps are left empty, but the member is there for readers that expect it.
        legs.push_back(
            {{"steps", Json::array()}, {"distance", leg->metres}, {"duration", leg->seconds}});
        metres += leg->metres;
        seconds += leg->seconds;
    }
    // A line has two positions even when it goes nowhere.
    if (coordinates.size() == 1) coordinates.push_back(Json(coordinates.front()));

    Json route{{"geometry", {{"type", "LineString"}}},
               {"legs", std::move(legs)},
               {"distance", metres},
               {"duration", seconds}};
    route["geometry"]["coordinates"] = std::move(coordinates);
    Json answer{{"code", "Ok"}, {"waypoints", std::move(waypoints.descriptions)}};
    // "routes" does not exist yet; push_back creates it as an array, which holds this one route.
    answer["routes"].push_back(std::move(route));
    return Wire::Answer(200, answer);
}

HttpResponse Nearest(const Dataset& dataset, const HttpRequest& request) {
    // Exactly one coordinate is accepted, and its one description is the whole result.
    const Waypoints waypoints = ReadWaypoints(dataset, request, 1, 1);
    if (waypoints.refusal) return *waypoints.refusal;
    return Wire::Answer(200, {{"code", "Ok"}, {"waypoints", waypoints.descriptions}});
}

}  // namespace vusk::server::OsrmApi
