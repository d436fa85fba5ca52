/*
 * Covers the ground around the discovered cells with shaded, striped rectangles. The cells are
 * grouped into rows, and each row gets a tile on either side and one for each hole in it. Wide
 * tiles then close the space below, above and between the rows.
 */
#include "map/grid/BorderTile.h"

#include <map>
#include <set>

#include "map/grid/GridCanvas.h"

namespace vusk {
namespace {

/// How many cells the tiles reach out.
constexpr int Reach = 32767;
/// In map units.
constexpr double StripePeriod = 250;
/// The map stays readable through the shade even at its full alpha.
constexpr float ShadeOpacity = 0.3F;

using Row = std::set<int>;

void Shade(GridCanvas& canvas, const GroundRect& rect, Color shade, Color stripes) {
    // Only the shade is thinned, so an alpha of 1 becomes 0.3; the stripes keep theirs.
    canvas.Fill(rect, shade.WithAlpha(shade.a * ShadeOpacity));
    canvas.FillStripes(rect, StripePeriod, stripes);
}

/// The runs of numbers that are missing between the first and the last.
std::vector<CellExtent> GapsIn(const std::set<int>& numbers) {
    std::vector<CellExtent> gaps;
    // Needs at least one number. Starting at the first makes its own difference 0, so no gap opens
    // before it; {2, 3, 7} gives the single gap 4 to 6.
    int previous = *numbers.begin();
    for (const int number : numbers) {
        if (number - previous > 1) gaps.push_back({previous + 1, number - 1});
        previous = number;
    }
    return gaps;
}

CellExtent FarBeyond(const Row& row) {
    return {*row.begin() - Reach, *row.rbegin() + Reach};
}

}  // namespace

void BorderTile::Draw(GridCanvas& canvas, Color shade, Color stripes) const {
    Shade(canvas,
          canvas.RectOf({horizontalExtent.start, 0, verticalExtent.start},
                        {horizontalExtent.end, 0, verticalExtent.end}),
          shade, stripes);
}

void RunningBorderTile::Draw(GridCanvas& canvas, Color shade, Color stripes) {
    Shade(canvas, canvas.Visible().Grown(canvas.RimWidth()), shade, stripes);
}

std::vector<BorderTile> BuildBorderTiles(const std::vector<CellPosition>& discovered) {
    // The steps below read the first and last row, which an empty list does not have.
    if (discovered.empty()) return {};
    std::map<int, Row> rows;
    std::set<int> occupied;
    for (const CellPosition cell : discovered) {
        // The sets drop duplicates and sort, so the ends of a row are its outermost cells.
        rows[cell.z].insert(cell.x);
        occupied.insert(cell.z);
    }

    std::vector<BorderTile> tiles;
    for (const auto& [z, row] : rows) {
        const int first = *row.begin();
        const int last = *row.rbegin();
        // Ends right next to the row's cells: a row from 2 to 5 gets tiles up to 1 and from 6 on.
        tiles.push_back({{first - 1 - Reach, first - 1}, {z, z}});
        tiles.push_back({{last + 1, last + 1 + Reach}, {z, z}});
        for (const CellExtent gap : GapsIn(row)) tiles.push_back({gap, {z, z}});
    }

    const auto& [lowest, lowestRow] = *rows.begin();
    const auto& [highest, highestRow] = *rows.rbegin();
    // With columns 2 to 5 in a lowest row 0, this spans columns -32765 to 32772 and rows -32767 to
    // -1.
    tiles.push_back({FarBeyond(lowestRow), {lowest - Reach, lowest - 1}});
    tiles.push_back({FarBeyond(highestRow), {highest + 1, highest + Reach}});
    // Rows without any cell: occupied rows 0 and 3 leave the gap 1 to 2.
    for (const CellExtent gap : GapsIn(occupied)) {
        tiles.push_back({{-2 * Reach, 0}, gap});
        tiles.push_back({{0, 2 * Reach}, gap});
    }
    return tiles;
}

}  // namespace vusk
