/*
 * Checks how the engine paces its frames while the map rests, is dragged or lies behind a menu.
 * The tests touch the screen, let the world run on and read the pacing; before they expect the
 * resting values they wait for earlier movement to die down.
 */
#include "platform/engine/Engine.h"
#include "platform/slippy_map/SlippyMap.h"
#include "tests/screens/main/MainViewFixture.h"

namespace vusk::test {
namespace {

/// The map of a returning player, who drags it, leaves it alone and opens a menu over it.
class MainViewFrameRateTest : public MainViewFixture {
protected:
    // Refers to the engine's own state, so a call after a step reads the values of that moment.
    const FramePacing& Pacing() { return GetEngine().pacing; }

    /// Where the map is bare.
    static constexpr QPointF OpenGround{270, 700};
};

TEST_F(MainViewFrameRateTest, AnIdleMapRunsAtThirtyFramesAndADraggedOneAtSixty) {
    Wait(2);
    EXPECT_EQ(Pacing().targetFrameRate, 30);
    EXPECT_EQ(Pacing().renderInterval, 1) << "The map on screen is drawn in every frame.";

    const Vector2d before = Get<SlippyMap>().Center();
    FingerDown(OpenGround);
    // The finger ends 120 to the right of where it began. The rate is checked after each move, so
    // the first 12 must already raise it.
    for (int i = 1; i <= 10; ++i) {
        FingerMove(OpenGround + QPointF(12.0 * i, 0));
        Step();
        EXPECT_EQ(Pacing().targetFrameRate, 60) << "while dragging, frame " << i;
    }
    FingerUp();
    ASSERT_NE(Get<SlippyMap>().Center(), before) << "The drag moved the map.";

    Wait(3);
    EXPECT_EQ(Pacing().targetFrameRate, 30) << "The map has come to rest.";
    EXPECT_EQ(Pacing().renderInterval, 1);
}

TEST_F(MainViewFrameRateTest, AMenuWhereNothingMovesIsDrawnInEveryThirdFrameUntilTouched) {
    Tap(FindItem("settings"));
    Wait(2);
    ASSERT_TRUE(View().IsInSubmenu());
    EXPECT_EQ(Pacing().targetFrameRate, 30);
    // At 30 frames a second and one drawn in three, the still menu is drawn ten times a second.
    EXPECT_EQ(Pacing().renderInterval, 3);

    FingerDown(OpenGround);
    Step();
    EXPECT_EQ(Pacing().renderInterval, 1) << "A touch brings every frame back at once.";
    FingerUp();
    Step();
    EXPECT_EQ(Pacing().renderInterval, 3);

    PressBack();
    Wait(2);
    ASSERT_FALSE(View().IsInSubmenu());
    EXPECT_EQ(Pacing().renderInterval, 1) << "Back on the map.";
    EXPECT_EQ(Pacing().targetFrameRate, 30);
}

}  // namespace
}  // namespace vusk::test
