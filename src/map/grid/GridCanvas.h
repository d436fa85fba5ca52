#pragma once

#include "map/grid/CellPosition.h"
#include "platform/slippy_map/GroundPainter.h"

namespace vusk {

class IVuskMap;

/// Paints on the map in terms of cells, for the length of one picture. Rectangles and widths are in
/// world units.
class GridCanvas {
public:
    GridCanvas(GroundPainter& painter, const IVuskMap& map);

    const GroundRect& Visible() const { return painter.Visible(); }
    /// The cell, shrunk or grown about its centre.
    GroundRect RectOf(CellPosition cell, double scale = 1) const;
    /// From the south-west cell to the north-east one, both included.
    GroundRect RectOf(CellPosition first, CellPosition last) const;

    // Lines grow with the cells, within limits that keep them visible and light.
    double FineWidth() const;
    double BoldWidth() const;
    /// Of the rim that is laid under a bold line.
    double RimWidth() const;

    void Fill(const GroundRect& rect, Color color) { painter.FillRect(rect, color); }
    /// The period is in map units. Stripes run on from one rectangle into the next.
    void FillStripes(const GroundRect& rect, double period, Color color);
    void DrawSide(CellPosition cell, CardinalDirection side, double width, Color color);
    void DrawOutline(const GroundRect& rect, double width, Color color);
    void DrawCross(const GroundRect& rect, Color color);

private:
    GroundPainter& painter;
    double mapScale;
    /// The centre of cell (0, 0, 0), and the side of a cell.
    Vector3 origin;
    double cellSide;
};

}  // namespace vusk
