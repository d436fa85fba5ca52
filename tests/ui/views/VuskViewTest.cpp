/*
 * Tests how full views and subviews come and go. Views are nodes of a NavigationGraph, which
 * remembers the way for the back key; a subview is shown and dismissed directly and reports
 * through events. Time has to be run between a request and its visible result, and the log must
 * stay free of warnings on the regular paths.
 */
#include <gmock/gmock.h>

#include "core/system/FrameRateController.h"
#include "platform/toolkit/NavigationGraph.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"
#include "ui/views/VuskSubView.h"
#include "ui/views/VuskView.h"

namespace vusk::test {
namespace {

using enum SubviewAnimationMode;
using testing::IsEmpty;

// Being an Owner lets the fixture itself subscribe to the events of a panel.
class VuskViewTest : public testing::Test, public Owner {
protected:
    VuskViewTest() {
        // Never started or ticked: it is here to complain about requests that do not pair up.
        stage.Services().Bind<FrameRateController>();
    }

    TestStage stage;
};

TEST_F(VuskViewTest, TheBackKeyRetracesTheWayAndTheMapStaysActive) {
    auto& map = stage.Show<VuskView>(R"(VuskView { nodeName: "Map"; staysActiveWhenHidden: true
                                                   GameText { text: "On the map" } })");
    auto& shop = stage.Show<VuskView>(R"(VuskView { nodeName: "Shop"; Page {} })");
    stage.Show(R"(VuskView { nodeName: "Settings"; hiddenScale: 0; Page {} })");
    auto& graph = stage.Get<NavigationGraph>();
    graph.GoTo("Map");
    EXPECT_TRUE(stage.Sees("On the map") && !shop.IsActive());

    graph.GoTo("Shop");
    graph.GoTo("Settings");
    // An unknown node is ignored: the first back key below leads from Settings to Shop, so no step
    // was recorded for it.
    graph.GoTo("Nowhere");
    stage.Run(0.4);
    EXPECT_TRUE(map.IsActive() && !stage.Sees("On the map"));

    // The third press finds nothing left to go back to and stays on the first node.
    for (const char* expected : {"Shop", "Map", "Map"}) {
        stage.PressBack();
        stage.Run(0.4);
        EXPECT_EQ(graph.ActiveNode(), expected);
    }
    EXPECT_TRUE(stage.Sees("On the map") && !shop.IsActive());
    EXPECT_THAT(LogCapture::Warnings(), IsEmpty());
}

TEST_F(VuskViewTest, AnAnimatedSubViewReportsWhenItHasArrived) {
    auto& panel = stage.Show<VuskSubView>(R"(VuskSubView {
        anchors.fill: parent; visible: false; hasAnimator: true; buttonBack: page.backButton
        Page { id: page; title: "Common/Coins" } })");
    std::string events;
    panel.OnShowFinished.Subscribe(this, [&] { events += "shown "; });
    panel.OnDismissStarted.Subscribe(this, [&] { events += "leaving "; });

    panel.Show(Animated);
    EXPECT_EQ(events, "");
    stage.Run(0.4);
    EXPECT_TRUE(stage.Sees("Coins"));
    stage.PressBack();
    stage.Run(0.4);
    // With an animator, IsShowing stays true after the dismissal, so only the missing text tells
    // that the panel has left.
    EXPECT_TRUE(panel.IsShowing() && !stage.Sees("Coins"));

    // No time passes between these three requests. They still add "shown leaving shown", so a show
    // that is cut short reports its arrival before the departure.
    panel.Show(Animated);
    panel.Dismiss(Animated);
    panel.Show(Instantly);
    stage.Run(0.4);
    EXPECT_TRUE(stage.Sees("Coins"));
    EXPECT_EQ(events, "shown leaving shown leaving shown ");
    EXPECT_THAT(LogCapture::Warnings(), IsEmpty());
}

// An animated dismissal falls back to an instant one and logs the reason.
TEST_F(VuskViewTest, ASubViewWithoutAnimatorLeavesAtOnce) {
    auto& panel = stage.Show<VuskSubView>("VuskSubView {}");
    panel.Dismiss(Animated);
    EXPECT_FALSE(panel.IsShowing());
    EXPECT_TRUE(LogCapture::Contains("the subview lacks an animator"));
}

}  // namespace
}  // namespace vusk::test
