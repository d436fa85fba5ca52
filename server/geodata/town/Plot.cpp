#include "server/geodata/town/Plot.h"

#include "server/geodata/town/Landscape.h"

namespace vusk::server {
namespace {

/// Metres from the middle of a street or of the railway to the nearest wall.
constexpr double StreetClearance = 6.5;
constexpr double RailwayClearance = 14;
/// Terraced houses share a wall, and may seem to overlap by this much on a curve.
constexpr double SharedWall = 0.8;

/// Half the length of a footprint's shadow on an axis.
double Reach(const Footprint& footprint, Point axis) {
    return (std::abs(Dot(footprint.along, axis)) * footprint.width +
            std::abs(Cross(footprint.along, axis)) * footprint.depth) /
           2;
}

}  // namespace

std::array<Point, 4> Footprint::Corners() const {
    const Point side = along * (width / 2);
    const Point back = Perpendicular(along) * (depth / 2);
    return {centre - side - back, centre + side - back, centre + side + back, centre - side + back};
}

bool Footprint::Overlaps(const Footprint& other) const {
    for (const Point axis :
         {along, Perpendicular(along), other.along, Perpendicular(other.along)}) {
        if (std::abs(Dot(other.centre - centre, axis)) >
            Reach(*this, axis) + Reach(other, axis) - SharedWall) {
            return false;
        }
    }
    return true;
}

Plot::Plot(const Ring& plan) : outline(Landscape::BendRing(plan)) {
    // Generous, since the distance to a slanting course is overestimated from far away.
    const Box bounds = Box::Of(plan);
    const double reach = Length(bounds.Size()) + 2 * Landscape::QuayOffset;
    isByRiver = Landscape::DistanceToRiver(bounds.Centre()) < reach;
    isByRailway = Landscape::DistanceToRailway(bounds.Centre()) < reach;
}

bool Plot::Claim(const Footprint& footprint, Point plan) {
    const double radius = Length({footprint.width, footprint.depth}) / 2;
    const auto overlaps = [&](const Footprint& other) { return footprint.Overlaps(other); };
    if (std::any_of(claimed.rbegin(), claimed.rend(), overlaps)) return false;
    if (isByRiver &&
        Landscape::DistanceToRiver(plan) < Landscape::QuayOffset + StreetClearance + radius)
        return false;
    if (isByRailway && Landscape::DistanceToRailway(plan) < RailwayClearance + radius) return false;
    for (const Point corner : footprint.Corners()) {
        if (!IsWellInside(corner)) return false;
    }
    claimed.push_back(footprint);
    return true;
}

bool Plot::IsWellInside(Point point) const {
    bool isInside = false;
    Point from = outline.back();
    for (const Point to : outline) {
        const bool isNear = Box::Around(to, Landscape::CurveStep + StreetClearance).Contains(point);
        if (isNear && DistanceToSegment(point, from, to) < StreetClearance) return false;
        if ((from.y > point.y) != (to.y > point.y) &&
            (Cross(to - from, point - from) > 0) == (to.y > from.y)) {
            isInside = !isInside;
        }
        from = to;
    }
    return isInside;
}

}  // namespace vusk::server
