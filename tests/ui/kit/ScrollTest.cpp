/*
 * Drives a list of 30 rows below a sideways strip with simulated fingers and wheel, and checks
 * where its content ends up. The fixture builds the stage and counts clicks and drags; a test then
 * makes a gesture, lets time run if needed and reads Scrolled() or a normalized position. Whether
 * something still scrolls is asked of VUSKScrollView as a whole, not of this one list.
 */
#include <gmock/gmock.h>

#include "tests/support/TestStage.h"
#include "ui/kit/VUSKScrollRect.h"
#include "ui/kit/VUSKScrollView.h"
#include "ui/kit/VuskButton.h"

namespace vusk::test {
namespace {

class ScrollTest : public testing::Test, public Owner {
protected:
    ScrollTest() {
        for (VuskButton* button : FindAllBelow<VuskButton>(list))
            button->AddOnClickListener(this, [this] { ++clicks; });
        list.OnAfterBeginDrag.Subscribe(this, [this] { ++drags; });
        stage.Step();
    }

    // Content moves up as the list scrolls down, so y is negated: -400 reads as 400, and a pull
    // beyond the top reads as negative.
    double Scrolled() const { return -list.Content().y(); }

    TestStage stage;
    // Initialised from the stage, so it must stay declared after it. The content is 600 + 30 * 200
    // = 6600 high in a view of 1000.
    VUSKScrollRect& list = stage.Show<VUSKScrollRect>(R"(ScrollList {
        width: 1080; height: 1000; padding: 0; spacing: 0
        ScrollStrip { objectName: "strip"; VuskButton { width: 3000; height: 600 } }
        Repeater { model: 30; ChunkyButton { text: "Row " + index; implicitHeight: 200 } } })");
    int clicks = 0;
    int drags = 0;
};

TEST_F(ScrollTest, ADragFromAButtonScrollsInsteadOfClicking) {
    stage.Drag({500, 900}, {500, 500});
    stage.Run(1);
    EXPECT_NEAR(Scrolled(), 400, 30);
    EXPECT_EQ(std::pair(clicks, drags), std::pair(0, 1));
    for (VuskButton* button : FindAllBelow<VuskButton>(list)) EXPECT_FALSE(button->IsPressed());

    stage.TapText("Row 2");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ADragGoesToTheListOfItsDirection) {
    const QQuickItem& cells = stage.Named<VUSKScrollRect>("strip").Content();
    stage.FingerDown({900, 500});
    // The first move of 50 only settles the direction, so the strip shifts by 550 - 850 = -300. It
    // then keeps the gesture: the last move goes up by 450, yet the list stays at 0.
    for (const QPointF to : {QPointF(850, 500), QPointF(550, 500), QPointF(550, 50)})
        stage.FingerMove(to);
    stage.FingerUp();
    EXPECT_EQ(std::pair(cells.x(), Scrolled()), std::pair(-300.0, 0.0));

    stage.Drag({500, 500}, {480, 100});
    EXPECT_EQ(cells.x(), -300);
    EXPECT_GT(Scrolled(), 300);
}

TEST_F(ScrollTest, AFlingCoastsAndCountsAsScrollingUntilItIsHidden) {
    stage.Drag({500, 900}, {500, 600}, 0.2, true);
    stage.Run(0.5);
    // The finger covers only 300; the rest has to come from coasting.
    EXPECT_GT(Scrolled(), 600);
    EXPECT_TRUE(VUSKScrollView::IsAnyScrolling());
    list.SetActive(false);
    EXPECT_FALSE(VUSKScrollView::IsAnyScrolling());
}

TEST_F(ScrollTest, ItSpringsBackFromItsEndsAndTheWheelStopsThere) {
    stage.Drag({500, 650}, {500, 990});
    EXPECT_LT(Scrolled(), 0);
    stage.Run(1.5);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 1);
    EXPECT_FALSE(VUSKScrollView::IsAnyScrolling());

    stage.Wheel({500, 800}, -100);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);
    EXPECT_TRUE(stage.Sees("Row 29") && !stage.Sees("Row 0"));
}

TEST_F(ScrollTest, TheWheelOverAStripScrollsTheListAroundIt) {
    stage.Wheel({500, 300}, -1);
    EXPECT_GT(Scrolled(), 0);
}

TEST_F(ScrollTest, ALockedListStandsStill) {
    list.SetBehaviourEnabled(false);
    stage.Drag({500, 900}, {500, 500});
    stage.Wheel({500, 800}, -1);
    EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollTest, AnInvalidMovementIsRepaired) {
    list.SetVerticalNormalizedPosition(0.5);
    list.SetVelocity({0, std::nan("")});
    stage.Step(2);
    // The list goes back to its top, not to the half set above.
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_FALSE(VUSKScrollView::IsAnyScrolling());
}

TEST_F(ScrollTest, ARowOnTheEdgeIsStillInView) {
    const auto& view = *FindBelow<VUSKScrollView>(list);
    auto& strip = stage.Named<VUSKScrollRect>("strip");
    // The strip comes first and is 600 high, so at -300 its middle lies exactly on the view's
    // upper edge, which still counts; one more is out.
    list.Content().setY(-300);
    EXPECT_TRUE(view.IsVisibleInScrollView(strip, strip));
    list.Content().setY(-301);
    EXPECT_FALSE(view.IsVisibleInScrollView(strip, strip));
}

}  // namespace
}  // namespace vusk::test
