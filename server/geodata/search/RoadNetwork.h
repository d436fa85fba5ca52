#pragma once

#include <optional>
#include <vector>

#include "server/geodata/data/MapData.h"
#include "server/geodata/data/SpatialIndex.h"

namespace vusk::server {

/// The roads that a vehicle can use, as a graph between junctions. Scraps of road that cannot be
/// both reached and left, which every clipped extract has, are never snapped to.
class RoadNetwork {
public:
    /// Farther than this from any road, a position counts as outside the data.
    static constexpr double ReachMetres = 2500;

    /// A point on a road.
    struct Snap {
        Point point;
        const MapLine* road = nullptr;
        uint32_t link = 0;
        /// The index of the road's point before `point`, plus the fraction of the way to the next.
        double position = 0;
    };

    /// The way from one road point to another.
    struct Leg {
        Polyline points;
        double metres = 0;
        double seconds = 0;
    };

    enum class Roads { Any, Named };

    /// The data must outlive the network.
    explicit RoadNetwork(const MapData& data);

    std::optional<Snap> Nearest(Point point, Roads roads = Roads::Any,
                                double reachMetres = ReachMetres) const;
    /// The quickest way, following one-way streets; nothing when the roads are not connected.
    std::optional<Leg> Route(const Snap& from, const Snap& to) const;

private:
    /// A stretch of one road between two junctions.
    struct Link {
        const MapLine* road;
        uint32_t firstPoint;
        uint32_t lastPoint;
        uint32_t from;
        uint32_t to;

        uint32_t PointOf(uint32_t junction) const {
            return junction == from ? firstPoint : lastPoint;
        }
    };

    /// A link, in a direction in which it may be driven.
    struct Arc {
        uint32_t link;
        uint32_t target;
        float seconds;
    };

    struct Segment {
        uint32_t link;
        uint32_t point;
    };

    /// How a search got to a junction: over which link, from which junction, and how quickly.
    struct Visit;

    void SplitIntoLinks(const MapData& data);
    void AddLink(const Link& link);
    void BuildArcs();
    std::vector<bool> FindUsableLinks() const;
    void IndexSegments(const std::vector<bool>& isUsable);
    Snap SnapTo(Segment segment, Point point) const;
    std::optional<uint32_t> Search(const Snap& from, const Snap& to,
                                   std::vector<Visit>& visits) const;

    std::vector<Point> junctions;
    std::vector<Link> links;
    /// The arcs that leave junction j are those from `firstArc[j]` up to `firstArc[j + 1]`.
    std::vector<uint32_t> firstArc;
    std::vector<Arc> arcs;
    std::vector<Segment> segments;
    SpatialIndex segmentIndex;
};

}  // namespace vusk::server
