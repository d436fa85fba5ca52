/*
 * Tests the second map adapter and its camera on a scene that is driven by simulated drags and
 * scrolls.
 */
#include <gtest/gtest.h>

#include "map/view/alternative/VuskCameraMovement.h"
#include "map/view/alternative/VuskMapboxMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "tests/support/TestMap.h"

namespace vusk::test {
namespace {

TEST(AlternativeMapTest, TheSecondAdapterMeasuresInMercatorMetres) {
    const TestMap scene;
    VuskMapboxMap map;
    for (const float zoom : {5.0F, 17.3F}) {
        map.SetZoom(zoom);
        // 0.01 degrees of longitude are 1113.2 m at the equator but only about 557 m at latitude
        // 60. The adapter gives the first figure, at either zoom.
        EXPECT_NEAR(map.GetDistanceInMeters({60, 0}, {60, 0.01}), 1113.2, 0.1);
    }
    EXPECT_THROW(map.Coords(), std::logic_error);
}

TEST(AlternativeMapTest, ItsCameraDragsFlingsForASecondAndZoomsWithinItsLimits) {
    TestMap scene;
    // The map's own control is turned off, so that only the spawned movement reacts to the drags.
    scene.VuskMap().SetAllowUserControl(false);
    auto& movement = Spawn<VuskCameraMovement>(&scene.Get<MapCamera>());
    const Vector2d grabbed = scene.CoordsAt({800, 900});
    scene.Drag({800, 900}, {300, 500});
    // The place under the finger stays under it.
    EXPECT_LT((scene.CoordsAt({300, 500}) - grabbed).Length(), 1e-9);

    scene.Drag({800, 900}, {300, 900}, 0.1, true);
    const Vector2d released = scene.Map().Center();
    scene.Run(1.1);
    const Vector2d rest = scene.Map().Center();
    // A drag to the left moves the view east, and the fling carries on that way after the release.
    EXPECT_GT(rest.y, released.y);
    scene.Run(1);
    EXPECT_EQ(scene.Map().Center(), rest);

    movement.zoomMax = 18;
    movement.Scroll({100, 100}, 1);
    EXPECT_EQ(scene.Map().Zoom(), 18);
}

}  // namespace
}  // namespace vusk::test
