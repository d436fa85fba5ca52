#include "server/geodata/api/OverpassApi.h"

#include <fmt/format.h>

#include <variant>

#include "platform/base/Text.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/api/Wire.h"
#include "server/geodata/data/SpatialIndex.h"

namespace vusk::server::OverpassApi {
namespace {

/// The map keeps no node ids for buildings. They are made from the building's, which has this many.
constexpr OsmId NodeIdsPerBuilding = 10'000;

/// The game asks for the buildings of one zoom-16 tile at a time. A box wider or taller than a
/// zoom-13 tile, 64 of those, is refused before a building is read.
constexpr double WidestSide = WorldSize / (1U << 13U);

/// What the answer writes at most: its frame, each building's way beside its corners, and each
/// corner's reference and node, with ids of 20 digits and the widest positions.
constexpr std::size_t MostForFrame = 128;
constexpr std::size_t MostPerBuilding = 192;
constexpr std::size_t MostPerCorner = 128;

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

/// The box of a query for buildings, or the refusal of any other query.
std::variant<Box, HttpResponse> Asked(const HttpRequest& request) {
    const std::string query = QueryOf(request);
    const auto bounds = BoundsOf(query);
    if (!bounds || !Text::Contains(query, "building")) {
        return Wire::Answer(400, "text/plain",
                            "Only queries for the buildings in a bounding box are understood.");
    }
    if (bounds->Size().x > WidestSide || bounds->Size().y > WidestSide)
        return Wire::Answer(400, "text/plain", "The bounding box is wider than a map tile may be.");
    return *bounds;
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
    auto asked = Asked(request);
    if (auto* refusal = std::get_if<HttpResponse>(&asked)) return std::move(*refusal);
    std::string ways;
    std::string nodes;
    for (const uint32_t building : dataset.BuildingIndex().Query(std::get<Box>(asked))) {
        WriteBuilding(dataset.Data().buildings[building], ways, nodes);
    }
    return Wire::Answer(
        200, "application/osm3s+xml",
        fmt::format(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\">\n{}{}</osm>\n", ways,
            nodes));
}

std::size_t AnswerSize(const Dataset& dataset, const HttpRequest& request) {
    const auto asked = Asked(request);
    const auto* bounds = std::get_if<Box>(&asked);
    std::size_t size = MostForFrame;
    if (bounds == nullptr) return size;
    for (const uint32_t building : dataset.BuildingIndex().Query(*bounds))
        size += MostPerBuilding + MostPerCorner * dataset.Data().buildings[building].outline.size();
    return size;
}

}  // namespace vusk::server::OverpassApi
