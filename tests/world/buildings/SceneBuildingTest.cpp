/*
 * Drives a simulated world to check the area around a building that turns taps away. The fixture
 * puts up one fire station and fixes the camera at zoom 16, so that a distance in metres can be
 * turned into a canvas point and tapped. A refusal shows as one more error sound, and the size is
 * read from the building itself. The area grows over simulated time, so the order of showing,
 * running and reading matters.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>

#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"

namespace vusk::test {
namespace {

class SceneBuildingTest : public testing::Test {
protected:
    SceneBuildingTest() {
        world.Begin();
        world.AddBuilding(BuildingType::Firestation);
        world.Run(5);
        world.GetStage().GetLayer(Layer::Loading).setVisible(false);
        world.Get<SlippyMap>().SetCenter(TestWorld::At(0, 0));
        world.Get<IVuskMap>().SetZoom(16);
        world.Step(2);
    }

    /// Whether a tap that many metres south of the building is refused.
    bool IsRefused(double meters) {
        const int before = world.sound.Count("DefaultError");
        const Vector3 ground = world.Get<IVuskMap>().GeoToWorldPosition(TestWorld::At(0, -meters));
        const Vector2d canvas = world.Get<MapCamera>().WorldToCanvas(ground).value();
        world.Tap(QPointF(canvas.x, canvas.y));
        world.Run(1);
        return world.sound.Count("DefaultError") > before;
    }

    TestWorld world;
};

TEST_F(SceneBuildingTest, ItsLockedAreaRefusesTapsWhileItIsShown) {
    world.Building().SetTransparent(true, true);  // Or its label would take the taps.
    EXPECT_FALSE(IsRefused(50));
    world.Building().SetIsLockedAreaVisible(true);
    // Gives the area time to grow. At full size it covers the tap at 50 m but not the one at 120
    // m.
    world.Run(0.5);
    EXPECT_TRUE(IsRefused(50));
    EXPECT_FALSE(IsRefused(120));
    world.Building().SetIsLockedAreaVisible(false);
    EXPECT_FALSE(IsRefused(50));
}

TEST_F(SceneBuildingTest, ItsLockedAreaGrowsOnceAndSticksToTheGround) {
    SceneBuilding& building = world.Building();
    const double radius = building.LockedAreaRadius();
    building.SetIsLockedAreaVisible(true);
    // Read with no time run since the call, so the growth is caught near its start.
    EXPECT_LT(building.LockedAreaRadius(), radius / 2);
    world.Run(0.5);
    // Showing an area that is already shown must not start the growth again: the radius is still
    // full right after the call.
    building.SetIsLockedAreaVisible(true);
    EXPECT_EQ(building.LockedAreaRadius(), radius);

    world.AddBuilding(BuildingType::Hospital, TestWorld::At(150, 250));
    world.SendOnPatrol(world.AddUnit(world.Building(1)), TestWorld::At(-100, 350));
    OperationsController::Assign(world.AddOperation(TestWorld::At(100, -350)),
                                 world.AddUnit(building));
    world.Run(8);
    world.Screenshot("world-locked-area");

    world.Get<IVuskMap>().SetZoom(15);
    world.Step(2);
    // One zoom level less halves the screen size of a metre, so a radius tied to the ground halves
    // too.
    EXPECT_DOUBLE_EQ(building.LockedAreaRadius(), radius / 2);
}

}  // namespace
}  // namespace vusk::test
