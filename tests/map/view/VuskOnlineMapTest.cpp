/*
 * Checks the online map: its units, focus, zoom, camera and patrol paths. Most of it runs on a
 * bare map scene whose time the tests move on themselves, so they can look at an animation
 * halfway. Focus works through the map controller in the scene, and MetersFromFocus measures
 * against that controller's position. Patrols on real streets need a whole game and have a test of
 * their own.
 */
#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "foundation/config/tables/WorldTables.h"
#include "map/view/CameraFollowUnit.h"
#include "map/view/OnlineMapController.h"
#include "map/view/VuskOnlineMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/TileSetControl.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"
#include "tests/support/TestMap.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

constexpr Vector2d Elsewhere{52.26, -1.38};

class VuskOnlineMapTest : public testing::Test, public TestMap {
protected:
    using TestMap::Run;

    double MetersFromFocus(Vector2d coords) {
        return VuskMap().GetDistanceInMeters(FindInScene<AbstractMapController>()->GetPosition(),
                                             coords);
    }
};

TEST_F(VuskOnlineMapTest, MapUnitsDoNotChangeWithZoomOrPosition) {
    IVuskMap& map = VuskMap();
    // Dividing by the scale and subtracting the reference position removes what zoom and panning
    // change, so the result should stay the same.
    const auto inMapUnits = [&] {
        return map.GeoToWorldPosition(Elsewhere) / map.MapScale() - map.RefWorldPos();
    };
    const Vector3 expected = inMapUnits();
    // Elsewhere lies to the north-east of the town; in map units that means a negative x and a
    // positive z.
    EXPECT_LT(expected.x, 0);
    EXPECT_GT(expected.z, 0);
    // 16.5 has to stay last, because the scale is checked below at the zoom that the loop leaves
    // behind.
    for (const float zoom : {3.0F, 11.99F, 20.0F, 16.5F}) {
        map.SetZoom(zoom);
        Map().SetCenter(Map().Center() + Vector2d{0.01, 0.02});
        EXPECT_LT((inMapUnits() - expected).Length(), 1e-3) << zoom;
        EXPECT_LT((map.WorldToGeoPosition(map.GeoToWorldPosition(Town)) - Town).Length(), 1e-9);
    }
    EXPECT_NEAR(map.MapScale(), 0.559, 0.001);
}

TEST_F(VuskOnlineMapTest, AnInstantFocusKeepsTheZoomAndLiesAboveTheMiddle) {
    VuskMap().Focus(Elsewhere, false, false, 18);
    EXPECT_LT(MetersFromFocus(Elsewhere), 0.2);
    Run(1);
    // The 18 is ignored here, and the zoom stays at the 16 it had before.
    EXPECT_EQ(VuskMap().Zoom(), 16);
    EXPECT_NEAR(CanvasPointOf(Elsewhere).x(), 540, 0.01);
    // The middle of the 1920 high canvas is at 960, so the focus sits about 110 above it.
    EXPECT_NEAR(CanvasPointOf(Elsewhere).y(), 850, 50);
}

TEST_F(VuskOnlineMapTest, UndoTogglesBetweenTwoViews) {
    VuskMap().Focus(Town, false, false, 0);
    VuskMap().Focus(Elsewhere, true, true, 17.4F);
    // Undo stores the view it leaves, so calling it again returns there, zoom included: Elsewhere
    // at 17.4, the town at 16, then Elsewhere again.
    for (const bool isBack : {false, true, false}) {
        Run(1);
        EXPECT_LT(MetersFromFocus(isBack ? Town : Elsewhere), 0.2);
        EXPECT_EQ(VuskMap().Zoom(), isBack ? 16 : 17.4F);
        VuskMap().UndoFocus();
    }
}

TEST_F(VuskOnlineMapTest, ANewZoomAnimationReplacesTheRunningOne) {
    int finished = 0;
    VuskMap().ZoomWithAnimation(
        1, false, [&] { finished += 10; }, 19);
    Run(0.5);
    VuskMap().ZoomWithAnimation(
        1.5F, true, [&] { ++finished; }, 16);
    // The new animation begins at 12 at once, wherever the first one had got to.
    EXPECT_EQ(VuskMap().Zoom(), 12);
    Run(0.76);
    // About half of the 1.5 seconds has passed, and 14 is halfway from 12 to 16.
    EXPECT_NEAR(VuskMap().Zoom(), 14, 0.1);
    Run(1);
    EXPECT_EQ(VuskMap().Zoom(), 16);
    // The first callback would have added 10, so a replaced animation never reports that it has
    // finished.
    EXPECT_EQ(finished, 1);
}

TEST_F(VuskOnlineMapTest, FocusWithoutAControllerWarnsAndStays) {
    FindInScene<AbstractMapController>()->Destroy();
    // Gives the destruction a frame to take effect before the map looks for its controller.
    Step();
    VuskMap().Focus(Elsewhere, false, false, 0);
    VuskMap().Focus(Elsewhere, false, true, 0);
    Run(1);
    EXPECT_EQ(Map().Center(), Town);
    EXPECT_EQ(LogCapture::Count("MapController is null."), 2);
}

TEST_F(VuskOnlineMapTest, TheCameraSurvivesAnEarlyZoomAndFollowsTheScreen) {
    // The fixture zoomed before the controller's first frame.
    const double distance = Get<MapCamera>().Distance();
    EXPECT_NEAR(distance, 1920 * 0.8 * 0.65, 0.01);
    EXPECT_GT(Get<MapCamera>().Tilt(), 10);

    GetStage().Canvas().setHeight(2340);
    Step();
    // 1280 and 2560 are the next multiples of 256 above a canvas of 1080 by 2340.
    EXPECT_EQ(Get<TileSetControl>().size.width, 1280);
    EXPECT_EQ(Get<TileSetControl>().size.height, 2560);
    VuskMap().SetZoom(17);
    // The distance follows the height of the canvas and not the zoom: 998.4 becomes 1216.8.
    EXPECT_NEAR(Get<MapCamera>().Distance(), distance * 2340 / 1920, 0.01);
}

TEST_F(VuskOnlineMapTest, AnAirPatrolIsAClosedCircle) {
    std::vector<Vector2d> route;
    FindInScene<AbstractMapController>()->GetPatrolPathAsync(
        {.movementtype = MovementType::Air}, {48, 11}, [&](auto found) { route = found; });
    // 32 steps make the circle, and the 33rd point repeats the first to close it. The start lies
    // due east of the centre.
    ASSERT_EQ(route.size(), 33U);
    EXPECT_EQ(route.front(), (Vector2d{48, 11.003524}));
    EXPECT_EQ(route.back(), route.front());
}

TEST_F(VuskOnlineMapTest, AGroundLegTurnsBeforeItPassesFiveHundredMetres) {
    // Points 95 m apart, and how many of them make the way out.
    for (const auto& [count, outward] : {std::pair{20, 6}, {4, 3}, {2, 1}, {0, 1}}) {
        std::vector<Vector2d> road;
        for (int i = 0; i < count; ++i) road.push_back({48 + i * 0.000854, 11});
        const auto leg = FindInScene<AbstractMapController>()->OutAndBack({48, 11}, road);
        ASSERT_EQ(leg.size(), outward * 2 - 1U) << count;
        EXPECT_EQ(leg.front(), (Vector2d{48, 11}));
        // The way back is the way out reversed, so the leg reads the same from both ends.
        EXPECT_TRUE(std::equal(leg.begin(), leg.end(), leg.rbegin()));
    }
}

TEST_F(VuskOnlineMapTest, FollowingKeepsTheZoomAndATouchEndsItOnlyAfterThreeSeconds) {
    VuskMap().SetAllowUserControl(false);
    VuskMap().SetZoom(12);
    auto& follow = Spawn<CameraFollowUnit>();
    follow.allowFreeMapControl = true;
    SceneUnit unit(std::make_shared<PlayerUnit>());
    unit.playerUnit->coords = Elsewhere;
    // The target is a pointer to a local object, which has to live for as long as the loop runs
    // frames.
    follow.followTarget = &unit;
    // The first tap comes after two seconds and changes nothing. The second comes after four,
    // gives control back to the user and switches the following off.
    for (const bool isGivenBack : {false, true}) {
        Run(2);
        EXPECT_LT(MetersFromFocus(Elsewhere), 0.2);
        EXPECT_FLOAT_EQ(VuskMap().Zoom(), 12);
        Tap(QPointF(200, 200));
        EXPECT_EQ(VuskMap().AllowUserControl(), isGivenBack);
        EXPECT_EQ(follow.IsBehaviourEnabled(), !isGivenBack);
    }
}

TEST_F(VuskOnlineMapTest, DirectionsAreLoggedAndAnswerNoPoints) {
    // The pattern has the town directly before Elsewhere, so it matches only if the point {1, 1}
    // between them is left out of the request. The way back does not match and fails.
    transport.Answer(
        "-1.400000,52.250000;-1.380000,52.260000",
        R"({"routes":[{"legs":[{"steps":[{"maneuver":{"instruction":"Go north"}}]}]}]})");
    const Owner owner;
    int answers = 0;
    // Counts only empty answers, so a total of 2 means that both the success and the failure
    // called back without points.
    const auto count = [&](const auto& points) { answers += points.empty() ? 1 : 0; };
    OnlineMapController::QueryDirections(&owner, {Town, {1, 1}, Elsewhere}, count);
    OnlineMapController::QueryDirections(&owner, {Elsewhere, Town}, count);
    Step();
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(LogCapture::Count("Go north"), 1);
    EXPECT_EQ(LogCapture::Count("Find direction failed"), 1);
}

TEST(GroundPatrolTest, RunsOutAndBackTwiceOrStaysWhereThereIsNoRoad) {
    TestGame game;
    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<GameController>().IsGameLoaded(); }));
    const auto patrol = [&] {
        std::vector<Vector2d> route;
        FindInScene<AbstractMapController>()->GetPatrolPathAsync(
            {}, TestMap::Town, [&](auto found) { route = found; });
        EXPECT_TRUE(game.RunUntil([&] { return !route.empty(); }));
        return route;
    };

    const std::vector<Vector2d> route = patrol();
    // The start appears at the beginning, between the two trips and at the end.
    EXPECT_EQ(std::ranges::count(route, route.front()), 3);
    EXPECT_EQ(route.back(), route.front());
    const auto [west, east] = std::ranges::minmax(route, {}, &Vector2d::y);
    // One trip leads west and the other east, each by more than 0.001 degrees, which is about 68 m
    // here.
    EXPECT_LT(west.y, TestMap::Town.y - 0.001);
    EXPECT_GT(east.y, TestMap::Town.y + 0.001);

    game.transport.Answer("/route/", R"({"code":"NoRoute"})");
    // Without a road both trips shrink to the start, and the three visits to it are all that
    // remains. The route is never empty, which the wait in patrol relies on.
    EXPECT_EQ(patrol(), std::vector(3, TestMap::Town));
}

}  // namespace
}  // namespace vusk::test
