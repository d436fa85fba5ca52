/*
 * Steps a TestEngine through time to see when delayed calls, interpolations and repeating checks
 * fire, and then tests helpers for items and behaviours. Callbacks run while the engine is
 * stepped, except for those that are due inside the call itself. The fixture's count function adds
 * to calls, which most timing tests compare after each stretch of time.
 */
#include <gmock/gmock.h>

#include "foundation/util/CheckInterval.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/ItemExtensions.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

using namespace CommonExtensions;

struct DelayedCallTest : testing::Test {
    // Comes first because host is spawned by its own initialiser and needs a running engine.
    TestEngine engine;
    Behaviour& host = Spawn<Behaviour>();
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(DelayedCallTest, OnlyZeroFramesRunInsideTheCall) {
    InvokeDelayedByFrames(host, count, 0);
    EXPECT_EQ(calls, 1);

    // Zero seconds still waits for the next step, unlike zero frames. The first step therefore
    // brings calls to 2, and the second step, with the two-frame delay over, to 3. The empty
    // function adds nothing.
    InvokeDelayedBySeconds(host, count, 0);
    InvokeDelayedByFrames(host, count, 2);
    InvokeDelayedByFrames(host, {});
    EXPECT_EQ(calls, 1);
    engine.Step();
    EXPECT_EQ(calls, 2);
    engine.Step();
    EXPECT_EQ(calls, 3);
}

TEST_F(DelayedCallTest, IsDroppedWithItsHostButOutlastsDisablingIt) {
    auto& hidden = Spawn<Behaviour>();
    auto& destroyed = Spawn<Behaviour>();
    for (Behaviour* each : {&host, &hidden, &destroyed}) InvokeDelayedBySeconds(*each, count, 1);
    // Stopped at once, so this one never counts. Of the other three only the host's fires:
    // disabling keeps a pending call, while deactivating drops it for good, even if the object is
    // active again before the call is due.
    InvokeDelayedBySeconds(host, count, 1).Stop();

    host.SetBehaviourEnabled(false);
    hidden.SetActive(false);
    hidden.SetActive(true);
    destroyed.Destroy();
    engine.Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, OnlyRealTimeRunsWhileTheGameStandsStill) {
    // Game time stands still from here on. The call in game seconds must not fire and the
    // interpolation may report only its start value, while the real-time call still comes.
    engine.GetEngine().timeScale = 0;
    InvokeDelayedBySeconds(
        host, [] { FAIL(); }, 1);
    VuskExtensions::LerpFromToGameTime(host, 0, 1, 1, 0, [](float value) { EXPECT_EQ(value, 0); });
    InvokeDelayedBySecondsRealtime(host, count, 1);
    engine.Run(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, AnInterpolationStartsAtOnceAndEndsExactly) {
    float value = -1;
    // Goes from 0 to 10 in 2 seconds after a delay of 1. At second 2 it is halfway, (2 - 1) / 2 ×
    // 10 = 5, give or take a frame. The callback comes only after the end, near second 3.
    VuskExtensions::LerpFromToGameTime(
        host, 0, 10, 2, 1, [&](float now) { value = now; }, count);
    EXPECT_EQ(value, 0);
    engine.Run(2);
    EXPECT_NEAR(value, 5, 0.2);
    EXPECT_EQ(calls, 0);
    engine.Run(1.1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, ARepeatingCheckComesAtOnceAndThenAfterEachInterval) {
    engine.GetEngine().timeScale = 0;
    CheckInterval::New("Poll", 1, count);
    engine.Step(2);
    EXPECT_EQ(calls, 1);
    // One call came at the start; 2.5 seconds hold two more intervals of 1, which makes 3 although
    // game time is stopped.
    engine.Run(2.5);
    EXPECT_EQ(calls, 3);
}

TEST(SceneUtilitiesTest, SwitchItemsAndBehavioursAndPassOverMissingOnes) {
    TestEngine engine;
    QQuickItem first;
    QQuickItem second;
    // The null entry uses up a place: the limit of 2 covers indices 0 and 1, so second at index 2
    // is hidden.
    SetObjectsActive(std::vector<QQuickItem*>{&first, nullptr, &second}, 2);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());

    Handle<Behaviour> cache;
    Handle behaviour = &Spawn<Behaviour>();
    SetActiveIfNot(behaviour, false);
    // An inactive behaviour is not found by default, which leaves the cache empty for the next
    // search.
    EXPECT_EQ(VuskExtensions::FindIfNull(cache), nullptr);
    EXPECT_EQ(VuskExtensions::FindIfNull(cache, Inactive::Include), behaviour.Get());
    behaviour->Destroy();
    engine.Step();
    SetActiveIfNot(behaviour, true);
}

TEST(SceneUtilitiesTest, ChildrenGoAtTheEndOfTheFrame) {
    TestEngine engine;
    QQuickItem parent;
    auto* spared = new QQuickItem(&parent);
    new QQuickItem(&parent);

    DestroyAllChildren(parent, spared);
    // Removal is deferred, so both children are still there until the engine has stepped.
    EXPECT_EQ(parent.childItems().size(), 2);
    engine.Step();
    EXPECT_EQ(parent.childItems(), QList{spared});
}

TEST(SceneUtilitiesTest, AScreenPointCountsFromTheBottom) {
    QQuickItem canvas;
    canvas.setSize({1080, 1920});
    QQuickItem label(&canvas);
    label.setSize({100, 40});
    // The point is where the label's centre goes, with y measured upwards: x = 200 - 100 / 2 = 150
    // and y = 1920 - 300 - 40 / 2 = 1600.
    SetPosition(label, {200, 300});
    EXPECT_EQ(label.position(), QPointF(150, 1600));
}

}  // namespace
}  // namespace vusk::test
