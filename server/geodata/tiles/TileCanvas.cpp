/*
 * Translates map shapes into Qt paths and strokes on one tile. Rings and lines are clipped
 * slightly outside the tile, thinned to what is visible and then drawn in a system of 256 pixels,
 * whatever the image's real size. The canvas keeps references to the frame and the image, so both
 * must outlive it.
 */
#include "server/geodata/tiles/TileCanvas.h"

#include <QImage>

namespace vusk::server {
namespace {

/// Points closer together than this many pixels are drawn as one.
constexpr double Detail = 0.4;
constexpr double ClipMargin = 3;

// Fewer than three points enclose nothing; clipping can leave such a ring.
void AddClosed(QPainterPath& path, const QPolygonF& polygon) {
    if (polygon.size() < 3) return;
    path.addPolygon(polygon);
    path.closeSubpath();
}

}  // namespace

TileCanvas::TileCanvas(QImage& image, const TileFrame& frame) : frame(frame), painter(&image) {
    const double scale = static_cast<double>(image.width()) / TileFrame::Pixels;
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
}

QPolygonF TileCanvas::PolygonOf(std::span<const Point> points) const {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const Point& point : points) {
        const QPointF pixel = frame.ToPixels(point);
        const bool isEnd = polygon.empty() || &point == &points.back();
        // The first and last points always stay. With points at 0, 0.3 and 0.5, the second is
        // dropped and the third kept, as it is measured from the first.
        if (isEnd || (pixel - polygon.back()).manhattanLength() > Detail) polygon.push_back(pixel);
    }
    return polygon;
}

// Paths fill by the odd-even rule, so a ring inside another becomes a hole whichever way it runs.
QPainterPath TileCanvas::PathOf(std::span<const Ring> rings) const {
    const Box clip = frame.Surroundings(ClipMargin);
    QPainterPath path;
    for (const Ring& ring : rings) {
        if (Box::Of(ring).Intersects(clip)) AddClosed(path, PolygonOf(ClipToBox(ring, clip)));
    }
    return path;
}

QPainterPath TileCanvas::PathOf(const MapBuilding& building) const {
    QPainterPath path;
    AddClosed(path, PolygonOf(building.outline));
    for (const Ring& courtyard : building.courtyards) AddClosed(path, PolygonOf(courtyard));
    return path;
}

void TileCanvas::Fill(std::span<const Ring> rings, const QBrush& brush) {
    painter.fillPath(PathOf(rings), brush);
}

void TileCanvas::Stroke(const Polyline& line, QRgb colour, double width) {
    painter.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Cutting at the line's width plus the margin keeps the round caps of cut ends off the tile.
    for (const Polyline& stretch : ClipLineToBox(line, frame.Surroundings(width + ClipMargin))) {
        painter.drawPolyline(PolygonOf(stretch));
    }
    painter.setPen(Qt::NoPen);
}

}  // namespace vusk::server
