/*
 * Measures the radius once in tile units and draws the circle there, since a circle drawn in
 * degrees would look stretched on the map.
 */
#include "map/geo/OnlineMapsCircleHelper.h"

#include "platform/base/Math.h"

namespace vusk::OnlineMapsCircleHelper {

void ComputeCirclePoints(std::span<LngLat> points, LngLat center, float radiusMeters) {
    constexpr int Level = 20;
    constexpr double DueEast = 90;
    const Vector2d east = Mercator::Destination(center.Coords(), radiusMeters * 0.001, DueEast);
    const TilePoint middle = Mercator::ToTile(center.Coords(), Level);
    const double radius = Mercator::ToTile(east, Level).x - middle.x;

    const double step = 2 * std::numbers::pi / static_cast<double>(points.size());
    for (int i = 0; LngLat & point : points) {
        // Tile y grows southwards, so a growing angle runs clockwise: a quarter turn lies due
        // south.
        const double angle = step * i++;
        point = LngLat::From(Mercator::ToCoords(
            {middle.x + radius * std::cos(angle), middle.y + radius * std::sin(angle)}, Level));
    }
}

}  // namespace vusk::OnlineMapsCircleHelper
