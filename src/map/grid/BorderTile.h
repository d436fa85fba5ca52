#pragma once

#include <vector>

#include "map/grid/CellPosition.h"
#include "platform/base/Color.h"

namespace vusk {

class GridCanvas;

/// From one cell index to another, both included.
struct CellExtent {
    int start = 0;
    int end = 0;

    bool operator==(const CellExtent&) const = default;
};

/// A rectangle of undiscovered ground, shaded and striped. A few huge ones cover all that lies
/// around the player's cells.
struct BorderTile {
    void Draw(GridCanvas& canvas, Color shade, Color stripes) const;
    bool operator==(const BorderTile&) const = default;

    CellExtent horizontalExtent;
    CellExtent verticalExtent;
};

/// The same look over the whole view, for when the map is far from all the player's cells.
struct RunningBorderTile {
    static void Draw(GridCanvas& canvas, Color shade, Color stripes);
};

/// Row by row from the south, then what lies below, above and between the rows.
std::vector<BorderTile> BuildBorderTiles(const std::vector<CellPosition>& discovered);

}  // namespace vusk
