#pragma once

#include <array>
#include <map>

#include "map/grid/CellPosition.h"
#include "platform/base/Color.h"
#include "platform/engine/Owner.h"

namespace vusk {

class GridCanvas;

/// What shows one cell on the map.
struct AbstractGridTile : Owner {
    bool IsBorderCell() const { return neighbours.size() < CardinalDirections.size(); }

    CellPosition cellPos;
    int playArea = -1;
    std::map<CardinalDirection, Handle<AbstractGridTile>> neighbours;
};

/// A cell of the player's ground: clear, with a fine line to its neighbours and a bold border where
/// it has none. While a building is placed, it is tinted if the building may stand there.
class DiscoveredGridTile : public AbstractGridTile {
public:
    bool HasNeighbour(CardinalDirection direction) const;
    bool IsBorderActive(CardinalDirection direction) const;
    void SetBorderActive(CardinalDirection direction, bool value);

    void DrawGround(GridCanvas& canvas, bool isSpawnMode, Color lineColor) const;
    /// Separate, because the borders lie on top of all tiles.
    void DrawBorders(GridCanvas& canvas, double width, Color color) const;

    bool isLockedByBuilding = false;
    bool isBuildingArea = false;

private:
    std::array<bool, CardinalDirections.size()> isBorderActive{};
};

/// The fine lines of a cell outside the player's ground, shown while a building is placed.
struct UndiscoveredGridTile {
    void Draw(GridCanvas& canvas, Color lineColor) const;

    CellPosition cellPos;
};

/// A hatched cell on which nothing may be placed.
class LockedGridTile : public AbstractGridTile {
public:
    /// Red for a cell too near another area, grey for one too near a building of the same type.
    void SetIsOtherArea(bool value);
    bool IsOtherArea() const { return isOtherArea; }
    void SetColorLocked(Color color) { colorLocked = color; }

    void Draw(GridCanvas& canvas) const;

private:
    bool isOtherArea = false;
    Color colorLocked;
};

/// Highlights the cell on which a building or an area is about to be placed.
struct SpawnPreviewGridTile : AbstractGridTile {
    void Draw(GridCanvas& canvas, Color color) const;

    bool isActive = false;
    float localScale = 1;
};

/// A cross on a cell that is taken.
class BlockedTileMarker {
public:
    void SetIsBlocked(bool value) { isBlocked = value; }
    void SetColor(Color value);

    void Draw(GridCanvas& canvas) const;

    CellPosition localIndex;

private:
    bool isBlocked = false;
    Color color;
};

}  // namespace vusk
