/*
 * Converts a polygon's places to world positions, fills them and then draws the border over the
 * fill.
 */
#include "platform/slippy_map/MapDrawing.h"

#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {

void MapPolygon::Draw(GroundPainter& painter) const {
    if (points.empty()) return;
    std::vector<Vector3> outline;
    for (const LngLat& point : points)
        outline.push_back(painter.Map().CoordsToWorld(point.Coords()));
    painter.FillPolygon(outline, fillColor);
    // The first corner again, so that the border includes the last side.
    outline.push_back(outline.front());
    painter.DrawLine(outline, borderWidth, borderColor);
}

}  // namespace vusk
