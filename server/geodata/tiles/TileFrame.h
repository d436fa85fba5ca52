#pragma once

#include <QPointF>

#include "server/geodata/data/Geometry.h"

namespace vusk::server {

/// Converts between projected coordinates and the pixels of one raster tile.
struct TileFrame {
    static constexpr int Pixels = 256;

    explicit TileFrame(TileId tile)
        : zoom(tile.zoom), bounds(tile.Bounds()), unitsPerPixel(WorldSize / (1 << zoom) / Pixels) {}

    QPointF ToPixels(Point point) const {
        return {(point.x - bounds.min.x) / unitsPerPixel, (point.y - bounds.min.y) / unitsPerPixel};
    }
    /// The tile with a margin of some pixels around it.
    Box Surroundings(double pixels) const { return bounds.Grown(pixels * unitsPerPixel); }

    int zoom;
    Box bounds;
    double unitsPerPixel;
};

}  // namespace vusk::server
