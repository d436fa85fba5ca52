/*
 * Steps from a cell to the one beyond the given side; a direction outside the four named values is
 * logged and leaves the cell as it is.
 */
#include "map/grid/CellPosition.h"

#include "platform/base/Log.h"

namespace vusk {

CellPosition GetNeighbourIndex(CellPosition cell, CardinalDirection direction) {
    switch (direction) {
    case CardinalDirection::East: return cell + CellPosition{1, 0, 0};
    case CardinalDirection::North: return cell + CellPosition{0, 0, 1};
    case CardinalDirection::West: return cell + CellPosition{-1, 0, 0};
    case CardinalDirection::South: return cell + CellPosition{0, 0, -1};
    }
    Log::Error("Invalid argument");
    return cell;
}

}  // namespace vusk
