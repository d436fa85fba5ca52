#pragma once

#include <QPainter>
#include <QPainterPath>

#include "server/geodata/data/MapData.h"
#include "server/geodata/tiles/TileFrame.h"

namespace vusk::server {

/// A painter on one tile that takes shapes in projected coordinates. It cuts them to the tile
/// first, since a coast or a long road is millions of pixels across at a close zoom.
class TileCanvas {
public:
    TileCanvas(QImage& image, const TileFrame& frame);

    QPainterPath PathOf(std::span<const Ring> rings) const;
    QPainterPath PathOf(const MapBuilding& building) const;
    QPolygonF PolygonOf(std::span<const Point> points) const;

    void Fill(std::span<const Ring> rings, const QBrush& brush);
    void Stroke(const Polyline& line, QRgb colour, double width);

    const TileFrame& frame;
    QPainter painter;
};

}  // namespace vusk::server
