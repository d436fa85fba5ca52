#pragma once

#include <array>
#include <compare>
#include <cstdlib>

namespace vusk {

/// A cell of the one grid that covers the map. Cell (0, 0, 0) is centred on latitude 0, longitude
/// 0; `x` counts to the east and `z` to the north. The map is flat, so `y` is always 0.
struct CellPosition {
    int x = 0;
    int y = 0;
    int z = 0;

    auto operator<=>(const CellPosition&) const = default;
    friend constexpr CellPosition operator+(CellPosition a, CellPosition b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
};

enum class CardinalDirection { East, North, West, South };

inline constexpr std::array CardinalDirections{CardinalDirection::East, CardinalDirection::North,
                                               CardinalDirection::West, CardinalDirection::South};

/// In steps from edge to edge; every distance in cells is this one.
inline int GetCellDistance(CellPosition a, CellPosition b) {
    return std::abs(a.x - b.x) + std::abs(a.z - b.z);
}

CellPosition GetNeighbourIndex(CellPosition cell, CardinalDirection direction);

}  // namespace vusk
