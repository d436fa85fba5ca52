#pragma once

#include "map/grid/CellPosition.h"
#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"

namespace vusk {

class IVuskMap;
class SlippyMap;

/// Converts between cells, places and the world. The grid is fixed to the map's projection, so a
/// place keeps its cell however the map is panned and zoomed.
class CellGrid {
public:
    /// In map units: about 335 m at 48 degrees of latitude.
    static constexpr Vector3 CellSize{500, 1, 500};

    /// Both positions are in map units.
    CellPosition ComputeGridPos(Vector3 refWorldPos, Vector3 worldPos) const;
    /// The cell at a position in world units.
    CellPosition WorldToCell(Vector3 world) const;
    CellPosition ToCellPosition(Vector2d coords) const;
    /// In world units. An offset of 0 is the south-west corner and 1 the north-east one.
    Vector3 CellToWorld(CellPosition cellPos, Vector3 refWorldPos,
                        double normalizedCellOffset) const;
    /// The place at the cell's centre.
    Vector2d CellPosToCoords(CellPosition cellPos) const;

private:
    Inject<IVuskMap> map;
    Inject<SlippyMap> slippyMap;
};

}  // namespace vusk
