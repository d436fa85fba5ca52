/*
 * Gives a cell its dictionary key and a short text for debugging, with building distance and play
 * area.
 */
#include "map/grid/GridCellData.h"

#include "foundation/util/NumberExtensions.h"

namespace vusk {

std::string GridCellData::GetCellPosString2d() const {
    return VuskExtensions::GetCellPosString2d(cellPosition);
}

std::string GridCellData::DebugString() const {
    return fmt::format("minD: {}, a: {}", minCellDistanceToBuilding, PlayArea());
}

}  // namespace vusk
