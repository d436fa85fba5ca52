#include "server/geodata/api/OverpassApi.h"

#include <fmt/format.h>

#include "platform/base/Text.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/api/Wire.h"
#include "server/geodata/data/SpatialIndex.h"

namespace vusk::server::OverpassApi {
namespace {

/// The map keeps no node ids for buildings. They are made from the building's, which has this many.
constexpr OsmId NodeIdsPerBuilding = 10'000;

/// A query comes as the parameter "data", in the address or in a form, or as the whole body.
std::string QueryOf(const HttpRequest& request) {
    if (const auto query = request.Query("data")) return *query;
    return HttpRequest{.url = "?" + request.body}.Query("data").value_or(request.body);
}

/// The first "(south,west,north,east)".
std::optional<Box> BoundsOf(std::string_view query) {
    for (const std::string& group : Text::Split(query, '(')) {
        const auto numbers = Text::Split(Text::Split(group, ')').front(), ',');
        if (numbers.size() != 4) continue;
        const auto southWest = Wire::ParsePosition(numbers[0], numbers[1]);
        const auto northEast = Wire::ParsePosition(numbers[2], numbers[3]);
        if (southWest && northEast)
            return Box::Of(std::array{Project(*southWest), Project(*northEast)});
    }
    return std::nullopt;
}

void WriteBuilding(const MapBuilding& building, std::string& ways, std::string& nodes) {
    const OsmId firstNode = building.id * NodeIdsPerBuilding;
    ways += fmt::format("  <way id=\"{}\">\n", building.id);
    OsmId node = firstNode;
    for (const Point corner : building.outline) {
        const LatLon position = Unproject(corner);
        ways += fmt::format("    <nd ref=\"{}\"/>\n", node);
        nodes += fmt::format("  <node id=\"{}\" lat=\"{:.7f}\" lon=\"{:.7f}\"/>\n", node++,
                             position.lat, position.lon);
    }
    ways += fmt::format("    <nd ref=\"{}\"/>\n    <tag k=\"building\" v=\"yes\"/>\n", firstNode);
    if (building.levels > 0)
        ways += fmt::format("    <tag k=\"building:levels\" v=\"{}\"/>\n", building.levels);
    ways += "  </way>\n";
}

}  // namespace

HttpResponse Buildings(const Dataset& dataset, const HttpRequest& request) {
    const std::string query = QueryOf(request);
    const auto bounds = BoundsOf(query);
    if (!bounds || !Text::Contains(query, "building")) {
        return Wire::Answer(400, "text/plain",
                            "Only queries for the buildings in a bounding box are understood.");
    }
    std::string ways;
    std::string nodes;
    for (const uint32_t building : dataset.BuildingIndex().Query(*bounds)) {
        WriteBuilding(dataset.Data().buildings[building], ways, nodes);
    }
    return Wire::Answer(
        200, "application/osm3s+xml",
        fmt::format(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\">\n{}{}</osm>\n", ways,
            nodes));
}

}  // namespace vusk::server::OverpassApi
