/*
 * Records finger events and clicks in one list, whose order the tests compare after taps, drags
 * and the back key. The constructor subscribes to Fingers and to a button over the top left 300 by
 * 300 pixels, so that {100, 100} lies on it and {600, 600} does not.
 */
#include <gmock/gmock.h>

#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Pressable.h"
#include "tests/support/TestStage.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

class FingersTest : public testing::Test, public Owner {
protected:
    FingersTest() {
        auto& fingers = stage.Get<Fingers>();
        fingers.OnFingerDown.Subscribe(this, [this] { seen.emplace_back("down"); });
        fingers.OnFingerUp.Subscribe(this, [this] { seen.emplace_back("up"); });
        fingers.OnFingerTap.Subscribe(this, [this](const FingerRef& finger) {
            seen.emplace_back(finger->startedOverGui ? "tap on gui" : "tap");
        });
        button.OnClicked.Subscribe(this, [this] { seen.emplace_back("click"); });
    }

    TestStage stage;
    // Shown on the stage, so it must be declared after it.
    Pressable& button = stage.Show<Pressable>("Pressable { width: 300; height: 300 }");
    std::vector<std::string> seen;
};

TEST_F(FingersTest, AClickComesBetweenThePressAndTheLift) {
    stage.Tap(&button);
    stage.Tap({600, 600});
    EXPECT_THAT(seen, ElementsAre("down", "click", "up", "tap on gui", "down", "up", "tap"));
}

TEST_F(FingersTest, AFingerThatSlidesOffOrLingersDoesNotTap) {
    // Starts on the button and ends beside it, so neither a click nor a tap may follow.
    stage.Drag({100, 100}, {600, 100}, 0.1, true);
    stage.FingerDown({600, 600});
    stage.Run(1);
    EXPECT_EQ(stage.Get<Fingers>().Count(), 1);
    stage.FingerUp();
    EXPECT_THAT(seen, ElementsAre("down", "up", "down", "up"));
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(FingersTest, TheBackKeyReachesOnlyAButtonThatAFingerCould) {
    button.setProperty("isBackButton", true);
    // Lies over the button, so that a finger could not reach the button.
    QQuickItem& cover = stage.Show("TapBlocker {}");
    stage.PressBack();
    EXPECT_THAT(seen, ElementsAre());
    cover.setVisible(false);
    stage.PressBack();
    EXPECT_THAT(seen, ElementsAre("click"));
}

}  // namespace
}  // namespace vusk::test
