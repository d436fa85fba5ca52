/*
 * Tests how drags, flings, wheel turns and pinches move the map, by sending input to a stage with
 * a map on it and comparing where points of the ground are drawn before and after. Positions are
 * in canvas pixels, apart from touch events, which go straight to the window. Run lets time pass,
 * so that a glide or a zoom can come to rest before a test looks at the result.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "map/view/IVuskMap.h"
#include "map/view/VuskOnlineMapsInertia.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/TileSetControl.h"
#include "platform/toolkit/Pressable.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/TestMap.h"

namespace vusk::test {
namespace {

/// Takes presses as the label of a map object does.
class Label final : public Pressable {
    // Hands the press on to the map, which is why a drag that starts on a label still moves the
    // ground, unlike one on a plain Pressable.
    void OnPointerDown(const PointerEvent& /*event*/) override { control->SetMapDrag(true); }
    Inject<TileSetControl> control;
};

class MapGestureTest : public testing::Test, public TestMap {
protected:
    using TestMap::Run;

    QWindow* Window() { return &GetStage().Window(); }

    template <class T>
    void Cover(Layer layer) {
        auto* item = new T;
        item->setParent(&GetStage().GetLayer(layer));
        item->setParentItem(&GetStage().GetLayer(layer));
        item->setSize({1080, 1920});
        Widget::WakeTree(*item);
    }

    double Miss(Vector2d coords, QPointF point) {
        return QLineF(CanvasPointOf(coords), point).length();
    }
};

TEST_F(MapGestureTest, TheGroundStaysUnderTheFinger) {
    const Vector2d grabbed = CoordsAt({200, 300});
    Drag({200, 300}, {800, 1600});
    Run(1);
    EXPECT_LT(Miss(grabbed, {800, 1600}), 0.1);
}

TEST_F(MapGestureTest, ALabelLetsADragThroughAndAButtonDoesNot) {
    Cover<Label>(Layer::Labels);
    const Vector2d grabbed = CoordsAt({200, 300});
    Drag({200, 300}, {600, 1000});
    EXPECT_LT(Miss(grabbed, {600, 1000}), 0.1);

    Cover<Pressable>(Layer::Views);
    const Vector2d center = Map().Center();
    Drag({200, 300}, {600, 1000}, 0.2, true);
    Wheel({200, 200}, 1);
    Run(1);
    EXPECT_EQ(Map().Center(), center);
    EXPECT_EQ(Map().Zoom(), 16);
}

TEST_F(MapGestureTest, AFlingGlidesTenTimesItsLastStepAndStops) {
    FindInScene<VuskOnlineMapsInertia>()->isFixedUpdate = true;
    // Also across the date line, where the position jumps by the whole world.
    for (const Vector2d start : {Town, Vector2d{0, 179.995}}) {
        Map().SetCenter(start);
        Drag({940, 960}, {140, 960}, 0.2, true);
        // Ten steps of the drag, and the first of the glide.
        const double pulled = -Map().CoordsToWorld(start).x;
        Run(3);
        const Vector2d rest = Map().Center();
        // The 800 pixels come in ten steps of 80, and the glide adds ten more such steps in all.
        // The pull was measured after eleven of them, so at rest the ratio is 20 / 11, about 1.82.
        EXPECT_NEAR(-Map().CoordsToWorld(start).x / pulled, (10.0 + 10) / (10 + 1), 0.03);
        Run(1);
        EXPECT_EQ(Map().Center(), rest);
    }
}

TEST_F(MapGestureTest, AnAnimatedFocusEndsAFling) {
    Drag({940, 960}, {140, 960}, 0.2, true);
    VuskMap().Focus(Town, false, true, 0);
    Run(0.6);
    const Vector2d arrived = Map().Center();
    Run(1);
    EXPECT_EQ(Map().Center(), arrived);
    // The drag ran sideways and so changed the longitude, which is y here.
    EXPECT_NEAR(arrived.y, Town.y, 1e-9);
}

TEST_F(MapGestureTest, TheWheelZoomsAboutThePointerUnlessZoomIsOff) {
    const Vector2d pivot = CoordsAt({200, 300});
    Wheel({200, 300}, 3);
    Run(1);
    // Three notches at half a level each lead from 16 to 17.5.
    EXPECT_NEAR(Map().Zoom(), 17.5, 0.001);
    EXPECT_LT(Miss(pivot, {200, 300}), 0.1);

    Get<TileSetControl>().allowZoom = false;
    Wheel({200, 300}, -3);
    Run(1);
    EXPECT_NEAR(Map().Zoom(), 17.5, 0.001);
}

TEST_F(MapGestureTest, SpreadingTwoFingersToTwiceTheirDistanceZoomsOneLevel) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The fingers go from 100 to 200 window pixels apart, a factor of 2 and so one level. Their
    // midpoint, {200, 300} in the window, is this canvas point and must stay in place.
    const Vector2d pivot = CoordsAt({400, 600});
    // In window pixels, which are two canvas pixels each.
    QTest::touchEvent(Window(), screen.get()).press(0, {150, 300}).press(1, {250, 300});
    QTest::touchEvent(Window(), screen.get()).move(0, {100, 300}).move(1, {300, 300});
    QTest::touchEvent(Window(), screen.get()).release(0, {100, 300}).release(1, {300, 300});
    EXPECT_NEAR(Map().Zoom(), 17, 0.001);
    EXPECT_LT(Miss(pivot, {400, 600}), 0.1);
}

TEST_F(MapGestureTest, NothingMovesWhileControlIsWithheld) {
    VuskMap().SetAllowUserControl(false);
    Drag({200, 300}, {600, 1000}, 0.2, true);
    Wheel({200, 200}, 1);
    Run(1);
    VuskMap().SetAllowUserControl(true);
    // Time runs on with control given back, which would show a gesture that had only been put off.
    Run(1);
    EXPECT_EQ(Map().Center(), Town);
    EXPECT_EQ(Map().Zoom(), 16);
}

}  // namespace
}  // namespace vusk::test
