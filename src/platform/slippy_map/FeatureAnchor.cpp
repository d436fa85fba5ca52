#include "platform/slippy_map/FeatureAnchor.h"

#include <QtMath>

namespace vusk {

std::optional<FeatureAnchor> FeatureAnchor::Of(const VectorTile::Feature& feature, int extent) {
    if (feature.geometry.empty() || feature.geometry.front().empty() || extent <= 0)
        return std::nullopt;
    const auto& points = feature.geometry.front();
    const auto at = [&points](std::size_t index) {
        return Vector2d{static_cast<double>(points[index].x), static_cast<double>(points[index].y)};
    };

    Vector2d start = at(0);
    Vector2d longest;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vector2d step = at(index) - at(index - 1);
        if (step.Length() <= longest.Length()) continue;
        start = at(index - 1);
        longest = step;
    }
    const Vector2d middle = (start + longest / 2) / extent;
    return FeatureAnchor{.position = {middle.x, middle.y},
                         .angle = qRadiansToDegrees(std::atan2(longest.y, longest.x)),
                         .isPoint = points.size() == 1};
}

Vector2d FeatureAnchor::CoordsIn(TileId tile) const {
    return Mercator::ToCoords({tile.x + position.x, tile.y + position.y}, tile.zoom);
}

}  // namespace vusk
