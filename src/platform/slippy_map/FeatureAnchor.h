#pragma once

#include <optional>

#include "platform/slippy_map/VectorTile.h"

namespace vusk {

/// The one spot that stands for a feature: its point, or the middle of the longest step of its
/// first line.
struct FeatureAnchor {
    /// None for a feature whose first part has no points.
    static std::optional<FeatureAnchor> Of(const VectorTile::Feature& feature, int extent);

    Vector2d CoordsIn(TileId tile) const;

    /// From 0 to 1 across the tile.
    TilePoint position;
    /// Of the step, in degrees clockwise from east; 0 for a point.
    double angle = 0;
    bool isPoint = false;
};

}  // namespace vusk
