/*
 * Checks distances, circles, a growing ring and the UTM conversion against known numbers. Vector2d
 * holds the latitude in x and the longitude in y, but LngLat takes the longitude first, so {11,
 * 48} and {48, 11} below are the same place.
 */
#include <gtest/gtest.h>

#include "map/geo/BoundingItem.h"
#include "map/geo/GeoUtils.h"
#include "map/geo/MapMath.h"
#include "map/geo/OnlineMapsCircleHelper.h"
#include "map/geo/VuskConversions.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

TEST(GeoMathTest, BothMeasuresAgreeWithKnownDistances) {
    // One degree of latitude is about 111.2 km. At 60 degrees north a degree of longitude is half
    // as long, so 0.01 of it gives 556 m. The last pair lies 0.002 degrees apart across the date
    // line, not almost a full circle.
    const struct {
        Vector2d a, b;
        double meters;
    } cases[] = {{{48.1, 11.5}, {48.1, 11.5}, 0},
                 {{0, 0}, {1, 0}, 111'195},
                 {{60, 10}, {60, 10.01}, 556},
                 {{0, 179.999}, {0, -179.999}, 222.4}};
    for (const auto& [a, b, meters] : cases) {
        EXPECT_NEAR(MapMath::Distance(a, b), meters, 0.5);
        EXPECT_NEAR(Mercator::DistanceComponentsKm(a, b).Length() * 1000, meters, 0.5);
    }
}

TEST(GeoMathTest, CirclesStartDueEastAndTurnOppositeWays) {
    const auto flat = GeoUtils::GetPointsOnCircle({0, 0}, 0.2625, 32);
    ASSERT_EQ(flat.size(), 32U);
    EXPECT_NEAR(flat[0].y, 0.00235807, 1e-8);
    // Point 8 of 32 is a quarter turn on and lies to the north. In the second circle point 16 of
    // 64 is a quarter turn on too, but to the south.
    EXPECT_NEAR(flat[8].x, 0.00235807, 1e-8);

    std::array<LngLat, 64> projected;
    OnlineMapsCircleHelper::ComputeCirclePoints(projected, {11, 48}, 750);
    for (const LngLat& point : projected)
        EXPECT_NEAR(MapMath::Distance(point.Coords(), {48, 11}), 750, 0.2);
    EXPECT_GT(projected[0].lng, 11.01);
    EXPECT_LT(projected[16].lat, 47.995);
}

TEST(GeoMathTest, APulseGrowsAndFinishesOnce) {
    TestEngine engine;
    engine.frameSeconds = 0.25;
    // One step is needed first, so that the pulse finds a frame time of 0.25 seconds.
    engine.Step();
    std::array<LngLat, 4> points;
    int finishes = 0;
    BoundingItem pulse{.points = points,
                       .center = {11, 48},
                       .curve = AnimationCurve::Linear(),
                       .onFinished = [&](BoundingItem&) { ++finishes; }};
    // Each frame adds a quarter of the full 100 m. The fifth call stays at 100 and reports the end
    // again, but must not call onFinished a second time.
    for (const double radius : {25, 50, 75, 100, 100}) {
        EXPECT_EQ(pulse.Advance(), radius == 100);
        EXPECT_NEAR(MapMath::Distance(points[0].Coords(), {48, 11}), radius, 0.1);
    }
    EXPECT_EQ(finishes, 1);
}

TEST(GeoMathTest, ConvertsToUtmAndBack) {
    const struct {
        Vector2d coords;
        double zone;
        // Longitude 3 is the middle of zone 31, where the easting is 500,000 by definition. South
        // of the equator the northing counts from 10,000,000, so the last two cases add up to
        // that: 4,833,438.5 + 5,166,561.5.
        Vector2d meters;
    } cases[] = {{{0, 3}, 31, {500'000, 0}},
                 {{0, 0}, 31, {166'021.4, 0}},
                 {{43.6425667, -79.387139}, 17, {630'084, 4'833'438.5}},
                 {{-43.6425667, -79.387139}, 17, {630'084, 5'166'561.5}}};
    for (const auto& [coords, zone, meters] : cases) {
        const auto utm = VuskConversions::LatLonToMeters(coords);
        EXPECT_EQ(utm.zone, zone);
        EXPECT_LT((utm.coord - meters).Length(), 1);
        EXPECT_LT((VuskConversions::MetersToLatLon(utm) - coords).Length(), 1e-8);
    }
    EXPECT_TRUE(LogCapture::Errors().empty());

    // Longitude 180 is still converted, to (180 + 180) / 6 + 1 = 61, beyond the 60 real zones, and
    // logs an error. The check for an empty log therefore has to come before it.
    EXPECT_EQ(VuskConversions::LatLonToMeters({0, 180}).zone, 61);
    EXPECT_TRUE(LogCapture::Contains("Longitude must be in range [-180, 180)."));
}

}  // namespace
}  // namespace vusk::test
