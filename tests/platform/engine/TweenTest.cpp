/*
 * Plays tweens on a simulated engine and checks the numbers they hand to their callbacks, then
 * evaluates animation curves without any engine. The fixture doubles as an owner for tweens, and
 * its callbacks write `value` and `completions` while the engine steps. A test therefore plays
 * first, lets time pass, and reads those fields afterwards.
 */
#include <gmock/gmock.h>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Tween.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

class TweenTest : public testing::Test, public Owner {
protected:
    // Linear easing makes the expected values plain proportions of the time passed.
    Tween Line(double from, double to, double seconds) {
        return Tween::To(from, to, seconds, [this](double v) { value = v; }).Eased(Ease::Linear);
    }

    TestEngine engine;
    // Lies outside the ranges tweened here, so it shows that no setter has run yet.
    double value = -1;
    int completions = 0;
};

TEST_F(TweenTest, LoopsRestartReturnOrAddUpAfterOneDelay) {
    const std::tuple<LoopType, double, double> cases[] = {
        {LoopType::Restart, 2, 10}, {LoopType::Yoyo, 8, 0}, {LoopType::Incremental, 12, 20}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        value = -1;
        completions = 0;
        Line(0, 10, 1)
            .Delayed(0.5)
            .Looped(2, type)
            .OnComplete([this] { ++completions; })
            .Play(this);
        engine.Run(0.4);
        EXPECT_EQ(value, -1);
        // 1.7 s in all, less the delay of 0.5, puts the tween a fifth into its second loop:
        // Restart gives 2, Yoyo has come back from 10 to 8, and Incremental adds 2 to the 10
        // gained before.
        engine.Run(1.3);
        EXPECT_NEAR(value, inSecondLoop, 0.01);
        engine.Run(2);
        EXPECT_EQ(value, atEnd);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ALongFrameSkipsNoStepOfASequence) {
    std::vector<double> seen;
    const Tween note = Tween::Call([&] { seen.push_back(value); });
    Line(0, 1, 0.05)
        .Then(note)
        .Then(Tween::Wait(0.05))
        .Then(Line(1, 5, 0.05))
        .Then(note)
        .Play(this);
    // One frame outlasts the whole sequence of 0.15 s, yet each note must still see the end value
    // of the line before it.
    engine.frameSeconds = 0.3;
    engine.Step(2);
    EXPECT_THAT(seen, testing::ElementsAre(1, 5));
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsHandle) {
    const Tween tween = Line(0, 10, 1).OnComplete([this] { ++completions; });
    auto owner = std::make_unique<Owner>();
    tween.Play(owner.get());
    // One tween can be played more than once: this run ends by its handle, the other with its
    // owner.
    const TweenHandle killed = tween.Play(this);
    engine.Run(0.5);
    owner.reset();
    killed.Kill();
    engine.Run(1);
    // Both runs stopped halfway, and stopping early does not count as completion.
    EXPECT_NEAR(value, 5, 0.01);
    EXPECT_EQ(completions, 0);

    const TweenHandle completed = tween.Play(this);
    completed.Complete();
    // Completing a finished run changes nothing, so the count stays at one.
    completed.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
    std::vector<double> offsets;
    Tween::Punch(15, 1, [&](double offset) { offsets.push_back(offset); }).Play(this);
    engine.Run(1.1);
    EXPECT_NEAR(std::ranges::max(offsets), 15, 0.01);
    EXPECT_LT(std::ranges::min(offsets), -10);
    EXPECT_EQ(offsets.back(), 0);
}

TEST(AnimationCurveTest, FollowsItsKeysAndHoldsItsEnds) {
    const auto line = AnimationCurve::Linear({{10, 0}, {12, 4}, {16, 2}});
    // 10.5 is a quarter of the way from key 10 to key 12, which gives 1; 13 is a quarter of the
    // way from 4 down to 2, which gives 3.5. Times outside the keys take the nearest end's value.
    for (const auto& [time, expected] : {std::pair(0.0, 0.0F), {10.5, 1}, {13, 3.5}, {99, 2}})
        EXPECT_FLOAT_EQ(line.Evaluate(time), expected);
    // The smooth step 3t² - 2t³ at 0.25: 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut().Evaluate(0.25), 0.15625F);
}

}  // namespace
}  // namespace vusk::test
