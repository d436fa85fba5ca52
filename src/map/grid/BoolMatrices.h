#pragma once

#include <vector>

#include "map/grid/CellPosition.h"

namespace vusk {

/// A square mask of odd side that is laid over the grid. Its true entries form a diamond.
class BoolMatrix {
public:
    explicit constexpr BoolMatrix(int size) : radius(size / 2) {}

    constexpr int Radius() const { return radius; }

    /// The cells under its true entries, row by row from the south-west.
    std::vector<CellPosition> CellsAround(CellPosition center) const {
        std::vector<CellPosition> cells;
        for (int dz = -radius; dz <= radius; ++dz) {
            const int reach = radius - std::abs(dz);
            for (int dx = -reach; dx <= reach; ++dx)
                cells.push_back(center + CellPosition{dx, 0, dz});
        }
        return cells;
    }

private:
    int radius;
};

}  // namespace vusk

/// The ranges within which cells are discovered or locked.
namespace vusk::BoolMatrices {

constexpr BoolMatrix CreateDiamond(int size) {
    return BoolMatrix(size);
}

inline constexpr BoolMatrix Diamond5x5 = CreateDiamond(5);
inline constexpr BoolMatrix Diamond7x7 = CreateDiamond(7);
inline constexpr BoolMatrix Diamond9x9 = CreateDiamond(9);
inline constexpr BoolMatrix Diamond11x11 = CreateDiamond(11);

}  // namespace vusk::BoolMatrices
