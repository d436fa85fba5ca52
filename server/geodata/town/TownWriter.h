#pragma once

#include <initializer_list>

#include "server/geodata/data/MapBuilder.h"

namespace vusk::server {

/// Writes the generated town as OpenStreetMap elements. Points are on the ground, in metres east
/// and south of the centre.
class TownWriter {
public:
    using Tags = std::initializer_list<OsmTag>;

    explicit TownWriter(LatLon centre);

    OsmId Place(Point point, Tags tags = {});
    void Way(std::span<const OsmId> nodes, Tags tags);
    void Line(std::span<const Point> points, Tags tags);
    void Area(std::span<const Point> ring, Tags tags);

    MapData Finish() &&;

private:
    std::vector<OsmId> Nodes(std::span<const Point> points);

    LatLon centre;
    /// How many degrees a metre is, eastwards and southwards.
    LatLon degreesPerMetre;
    OsmId lastId = 0;
    MapBuilder builder;
};

}  // namespace vusk::server
