/*
 * Turns cells into rectangles and lines in world units and hands them to the painter. Scale,
 * origin and cell side are read from the map once, in the constructor, so a canvas must not
 * outlive the picture it was made for.
 */
#include "map/grid/GridCanvas.h"

#include <algorithm>

#include "map/grid/CellGrid.h"
#include "map/view/IVuskMap.h"

namespace vusk {
namespace {

/// A line's width as a share of the cell, and its limits.
struct LineWeight {
    double share = 0;
    double thinnest = 0;
    double thickest = 0;

    // With a cell side of 200 a fine line is 1.6 wide and a bold one 4.4; at 400 both stop at
    // their upper limits, 2 and 5.
    double WidthFor(double cellSide) const {
        return std::clamp(cellSide * share, thinnest, thickest);
    }
};

constexpr LineWeight Fine{0.008, 1, 2};
constexpr LineWeight Bold{0.022, 2, 5};
constexpr double RimToBold = 1.8;

/// Anticlockwise from the south-east, so that side `n` runs from corner `n` to the next.
std::array<Vector3, 5> OutlineOf(const GroundRect& rect) {
    // The first corner is repeated at the end, which closes the outline and gives the south side,
    // number 3, its end point at index 4.
    return {{{rect.maxX, 0, rect.minZ},
             {rect.maxX, 0, rect.maxZ},
             {rect.minX, 0, rect.maxZ},
             {rect.minX, 0, rect.minZ},
             {rect.maxX, 0, rect.minZ}}};
}

}  // namespace

GridCanvas::GridCanvas(GroundPainter& painter, const IVuskMap& map)
    : painter(painter),
      mapScale(map.MapScale()),
      origin(map.RefWorldPos() * mapScale),
      cellSide(CellGrid::CellSize.x * mapScale) {}

GroundRect GridCanvas::RectOf(CellPosition cell, double scale) const {
    // Half of the change goes to either side: a scale of 0.5 moves each side inwards by a quarter
    // of the cell.
    return RectOf(cell, cell).Grown((scale - 1) * cellSide / 2);
}

GroundRect GridCanvas::RectOf(CellPosition first, CellPosition last) const {
    return {origin.x + (first.x - 0.5) * cellSide, origin.z + (first.z - 0.5) * cellSide,
            origin.x + (last.x + 0.5) * cellSide, origin.z + (last.z + 0.5) * cellSide};
}

double GridCanvas::FineWidth() const {
    return Fine.WidthFor(cellSide);
}

double GridCanvas::BoldWidth() const {
    return Bold.WidthFor(cellSide);
}

double GridCanvas::RimWidth() const {
    return BoldWidth() * RimToBold;
}

void GridCanvas::FillStripes(const GroundRect& rect, double period, Color color) {
    // The common anchor, rather than a corner of the rectangle, keeps the stripes of adjoining
    // rectangles in line.
    painter.FillStripes(rect, {.anchor = origin, .period = period * mapScale}, color);
}

void GridCanvas::DrawSide(CellPosition cell, CardinalDirection side, double width, Color color) {
    const auto corners = OutlineOf(RectOf(cell));
    // Relies on the order of `CardinalDirection` matching the corners: East is 0 and runs from
    // south-east to north-east.
    const auto from = static_cast<std::size_t>(side);
    painter.DrawLine(corners[from], corners[from + 1], width, color);
}

void GridCanvas::DrawOutline(const GroundRect& rect, double width, Color color) {
    painter.DrawLine(OutlineOf(rect), width, color);
}

void GridCanvas::DrawCross(const GroundRect& rect, Color color) {
    const auto corners = OutlineOf(rect);
    painter.DrawLine(corners[0], corners[2], RimWidth(), color);
    painter.DrawLine(corners[1], corners[3], RimWidth(), color);
}

}  // namespace vusk
