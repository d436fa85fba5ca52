#include "map/grid/CellGrid.h"

#include "map/view/IVuskMap.h"
#include "platform/base/Math.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {

CellPosition CellGrid::ComputeGridPos(Vector3 refWorldPos, Vector3 worldPos) const {
    // World positions take the shorter way round the earth from the map's centre, so with the map
    // on the far side the two may be a whole turn apart.
    const double equator = slippyMap->WorldSize() / map->MapScale();
    const double east = std::remainder(worldPos.x - refWorldPos.x, equator);
    const double north = worldPos.z - refWorldPos.z;
    return {Math::FloorToInt(east / CellSize.x + 0.5), 0,
            Math::FloorToInt(north / CellSize.z + 0.5)};
}

CellPosition CellGrid::WorldToCell(Vector3 world) const {
    return ComputeGridPos(map->RefWorldPos(), world / map->MapScale());
}

CellPosition CellGrid::ToCellPosition(Vector2d coords) const {
    return WorldToCell(map->GeoToWorldPosition(coords));
}

Vector3 CellGrid::CellToWorld(CellPosition cellPos, Vector3 refWorldPos,
                              double normalizedCellOffset) const {
    const double offset = Math::Clamp01(normalizedCellOffset) - 0.5;
    const Vector3 fromRef{(cellPos.x + offset) * CellSize.x, 0, (cellPos.z + offset) * CellSize.z};
    return (refWorldPos + fromRef) * map->MapScale();
}

Vector2d CellGrid::CellPosToCoords(CellPosition cellPos) const {
    return map->WorldToGeoPosition(CellToWorld(cellPos, map->RefWorldPos(), 0.5));
}

}  // namespace vusk
