#pragma once

#include <limits>
#include <string>

#include "map/grid/GridTiles.h"
#include "platform/base/Vectors.h"

namespace vusk {

/// One discovered cell. It belongs to the play area that reached it first.
struct GridCellData {
    static constexpr int NoDistance = std::numeric_limits<int>::max();

    int PlayArea() const { return gridCell.playArea; }
    /// Its key in dictionaries, such as "-3.12".
    std::string GetCellPosString2d() const;
    std::string DebugString() const;

    DiscoveredGridTile gridCell;
    CellPosition cellPosition;
    /// The place at its centre.
    Vector2d cellCoords;
    bool isMarkedForDestroy = false;
    /// False in the wider ring that is discovered only while a building is placed.
    bool isOnPlayArea = false;
    int minCellDistanceToBuilding = NoDistance;
};

}  // namespace vusk
