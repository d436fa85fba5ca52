/*
 * The target frame rate is checked as it rises and falls: for one frame when the map moves, for as
 * long as an object's request is open, and by profile when one is set directly. The controller
 * tests read the rate from the engine's pacing after a stepped frame, while the setter test needs
 * an engine but no game.
 */
#include <gmock/gmock.h>

#include "core/system/FrameRateController.h"
#include "core/system/FramerateSetter.h"
#include "map/view/IVuskMap.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

struct FrameRateControllerTest : testing::Test {
    void SetUp() override {
        game.Launch();
        game.Run(5);
    }

    int RateAfterAFrame() {
        // The frame comes first, because a request or a map move shows in the pacing after a step.
        game.Step();
        return game.GetEngine().pacing.targetFrameRate;
    }

    TestGame game;
};

TEST_F(FrameRateControllerTest, AMovingMapRaisesTheRateForOneFrame) {
    game.Get<IVuskMap>().OnChangePosition();
    EXPECT_EQ(RateAfterAFrame(), 60);
    EXPECT_EQ(RateAfterAFrame(), 30);
}

TEST_F(FrameRateControllerTest, TheRateStaysHighUntilEveryRequestIsWithdrawn) {
    auto& controller = game.Get<FrameRateController>();
    const auto& first = Spawn<Behaviour>();
    const auto& second = Spawn<Behaviour>();
    controller.RequestAnimationUpdateRate(&first, true, FrameRateRequest::HighFrameRate);
    // The repeat is logged and not counted a second time, so the one withdrawal below ends the
    // first object's request.
    controller.RequestAnimationUpdateRate(&first, true, FrameRateRequest::HighFrameRate);
    controller.RequestAnimationUpdateRate(&second, true, FrameRateRequest::HighFrameAndUpdateRate);
    EXPECT_EQ(LogCapture::Count("Already requested same state for"), 1);

    controller.RequestAnimationUpdateRate(&first, false, FrameRateRequest::HighFrameRate);
    EXPECT_EQ(RateAfterAFrame(), 60);
    // The second object asked with HighFrameAndUpdateRate and withdraws with HighFrameRate, and
    // the rate still falls to 30, so a withdrawal need not name the kind that was requested.
    controller.RequestAnimationUpdateRate(&second, false, FrameRateRequest::HighFrameRate);
    EXPECT_EQ(RateAfterAFrame(), 30);
}

TEST(FramerateSetterTest, EachProfileSetsRateAndIntervalAndIsAnnounced) {
    using enum FramerateSetter::Profile;
    TestEngine engine;
    Owner listener;
    std::vector<FramerateSetter::Profile> previous;
    FramerateSetter::OnProfileChanged().Subscribe(
        &listener, [&previous](auto from, auto /*to*/) { previous.push_back(from); });

    for (const auto& [profile, rate, interval] : {std::tuple(MapLowFPS, 30, 1),
                                                  {MenuHighFPS, 60, 1},
                                                  {MenuLowFPS, 30, 3},
                                                  {MapHighFPS, 60, 1}}) {
        FramerateSetter::SetProfile(profile);
        EXPECT_EQ(engine.GetEngine().pacing.targetFrameRate, rate);
        EXPECT_EQ(engine.GetEngine().pacing.renderInterval, interval);
    }
    // The list holds the profile before each change. It begins with MapLowFPS twice: the first was
    // in force before the loop, so setting a profile over itself is announced too.
    EXPECT_THAT(previous, testing::ElementsAre(MapLowFPS, MapLowFPS, MenuHighFPS, MenuLowFPS));
}

}  // namespace
}  // namespace vusk::test
