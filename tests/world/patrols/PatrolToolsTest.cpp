/*
 * Checks the order in which a patrol visits its key points: the first point stays first, and up to
 * three points keep their order.
 */
#include <gtest/gtest.h>

#include "world/patrols/PatrolTools.h"

namespace vusk::test {
namespace {

using Points = std::vector<Vector2d>;

TEST(PatrolToolsTest, OrdersKeyPointsIntoAShortRoundTrip) {
    const std::pair<Points, Points> cases[] = {
        {{}, {}},
        {{{1, 1}, {0, 0}}, {{1, 1}, {0, 0}}},
        {{{0, 0}, {0, 1}, {0, 2}}, {{0, 0}, {0, 1}, {0, 2}}},
        // Of two equally near points the later one is next.
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    };
    for (const auto& [keypoints, route] : cases)
        EXPECT_EQ(PatrolTools::ComputeRoute(keypoints), route);
}

TEST(PatrolToolsTest, ImprovesOnAlwaysGoingToTheNearestPoint) {
    // Going to the nearest each time visits (9, 0) last and makes a round of about 20.2. Visiting
    // it before (1, 2) takes about 19.5.
    const Points route = PatrolTools::ComputeRoute({{0, 0}, {1, 0}, {1, 2}, {9, 0}});
    ASSERT_EQ(route.size(), 4U);
    EXPECT_EQ(route[2], (Vector2d{9, 0})) << "Either way round, it lies between the near ones.";
}

}  // namespace
}  // namespace vusk::test
