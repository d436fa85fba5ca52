/*
 * Turns metres around a centre into latitude and longitude and passes nodes and ways to a
 * MapBuilder, numbering both from one counter.
 */
#include "server/geodata/town/TownWriter.h"

namespace vusk::server {

TownWriter::TownWriter(LatLon centre)
    : centre(centre),
      degreesPerMetre{-360 / WorldSize, 360 / WorldSize / MetresPerUnit(Project(centre))} {}

OsmId TownWriter::Place(Point point, Tags tags) {
    const LatLon position{centre.lat + point.y * degreesPerMetre.lat,
                          centre.lon + point.x * degreesPerMetre.lon};
    builder.AddNode(++lastId, position, tags);
    return lastId;
}

void TownWriter::Way(std::span<const OsmId> nodes, Tags tags) {
    builder.AddWay(++lastId, nodes, tags);
}

void TownWriter::Line(std::span<const Point> points, Tags tags) {
    // Each point becomes a new node, so lines written this way never share one.
    Way(Nodes(points), tags);
}

void TownWriter::Area(std::span<const Point> ring, Tags tags) {
    std::vector<OsmId> nodes = Nodes(ring);
    // Repeating the first node closes the way, so the ring must not be empty.
    nodes.push_back(nodes.front());
    Way(nodes, tags);
}

MapData TownWriter::Finish() && {
    return std::move(builder).Finish();
}

std::vector<OsmId> TownWriter::Nodes(std::span<const Point> points) {
    std::vector<OsmId> nodes;
    nodes.reserve(points.size() + 1);
    for (const Point point : points) nodes.push_back(Place(point));
    return nodes;
}

}  // namespace vusk::server
