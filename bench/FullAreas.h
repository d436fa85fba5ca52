#pragma once

#include <cstdint>

namespace vusk::test {

class TestWorld;

/// Starts the game and fills that many areas as a long-time player's: 16 buildings of the top
/// level, 128 units each on its way to the operation farthest from it, and 104 operations.
void FillFullAreas(TestWorld& world, std::int64_t areaCount);

}  // namespace vusk::test
