/*
 * Drives the popup queue on a stage that simulates time, taps and visible text. Popups asked for
 * through the shared PopupHelper wait their turn: the oldest is visible, and the next follows when
 * it has gone. Showing and hiding take time, so some checks are made in mid-animation and others
 * after Settle. Log lines count as results too, as do the static animation state and the map zoom
 * that an open popup holds.
 */
#include <gmock/gmock.h>

#include "platform/slippy_map/TileSetControl.h"
#include "state/records/PlayerBuilding.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestStage.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupGenericNotice.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

class PopupHelperTest : public testing::Test {
protected:
    // Lets a running show or hide end and the next popup in the queue come up. Anything checked
    // before it sees the middle of the animation.
    void Settle() { stage.Run(0.4); }
    // The second argument asks for the existing instance to be used again instead of a new one.
    VuskPopup* ShowReused() {
        return popups.ShowPopupAndInject<VuskPopup>("PopupGenericNotice", true);
    }

    TestStage stage;
    PopupHelper& popups = stage.Get<PopupHelper>();
};

TEST_F(PopupHelperTest, OnlyTheOldestIsVisibleAndTheNextFollowsIt) {
    auto& behind = stage.Show<VuskButton>("VuskButton { width: 200; height: 200 }");
    const Handle<VuskPopup> first = popups.ShowDiskSpaceLow();
    const Handle<VuskPopup> second = popups.ShowGenericNotice();
    Settle();
    EXPECT_TRUE(stage.Sees("Storage is running low"));
    EXPECT_FALSE(stage.Sees("Not quite enough"));
    EXPECT_FALSE(stage.CanTap(behind));

    stage.TapTerm("Common/OK");
    Settle();
    // The handle turns false once hiding has destroyed the popup; a plain pointer would dangle
    // here.
    EXPECT_FALSE(first);
    EXPECT_TRUE(stage.Sees("Not quite enough"));

    second->Hide();
    // The repeated call changes nothing but logs, which is the single entry counted below.
    second->Hide();
    EXPECT_TRUE(VuskPopup::IsAnyShowOrHideAnimation());
    Settle();
    EXPECT_EQ(LogCapture::Count("Already hiding popup"), 1);
    EXPECT_FALSE(popups.IsAnyPopupVisible() || VuskPopup::IsAnyShowOrHideAnimation());
    EXPECT_TRUE(stage.CanTap(behind));
}

TEST_F(PopupHelperTest, APopupMayJumpTheQueueOrStandAboveIt) {
    VuskPopup* oldest = popups.ShowDiskSpaceLow();
    VuskPopup* above = popups.ShowGenericNotice();
    VuskPopup* urgent = popups.ShowConfirmChallengeReroll();
    above->SetCanBeVisibleAboveOtherPopups(true);
    // Puts the newest popup ahead of the oldest. As `above` shows whatever its place, two popups
    // are visible while the oldest waits.
    urgent->SetVisibilityCounter(-1);
    Settle();
    EXPECT_TRUE(!oldest->IsVisible() && above->IsVisible() && urgent->IsVisible());

    // Deactivating is enough to leave the queue, without a Hide.
    urgent->SetActive(false);
    Settle();
    EXPECT_TRUE(oldest->IsVisible());
}

TEST_F(PopupHelperTest, AReusedPopupKeepsOneEntryAndSurvivesHiding) {
    VuskPopup* reused = ShowReused();
    EXPECT_TRUE(LogCapture::Contains("Reusing popup instance that has DestroyAfterHide"));
    // Otherwise the first Hide would destroy the popup and leave `reused` dangling.
    reused->setProperty("destroyAfterHide", false);
    VuskPopup* other = popups.ShowDiskSpaceLow();
    // Asking again moves the popup behind `other` instead of adding an entry, so there are two in
    // total and `other` is in front.
    EXPECT_EQ(ShowReused(), reused);
    Settle();
    EXPECT_EQ(popups.AllShownPopups().size(), 2U);
    EXPECT_TRUE(other->IsVisible() && !reused->IsVisible());

    other->Hide();
    reused->Hide();
    Settle();
    EXPECT_FALSE(popups.IsAnyPopupVisible() || reused->IsActive());

    // Also when it is asked for in the middle of hiding.
    ShowReused()->Hide();
    // The new request wins over the hide that has just begun.
    EXPECT_EQ(ShowReused(), reused);
    Settle();
    EXPECT_TRUE(stage.Sees("Not quite enough") && popups.IsAnyPopupVisible());
    EXPECT_FALSE(reused->IsHiding());
}

TEST_F(PopupHelperTest, AMissingTemplateIsLoggedAndLeftOut) {
    EXPECT_EQ(popups.ShowPopupAndInject<VuskPopup>("PopupNowhere"), nullptr);
    EXPECT_TRUE(LogCapture::Contains("Cannot show popup: PopupNowhere"));
    EXPECT_EQ(popups.ShowInspectBuilding(std::shared_ptr<PlayerBuilding>()), nullptr);
    EXPECT_TRUE(LogCapture::Contains("playerBuilding. Cannot show popup."));
    EXPECT_FALSE(popups.IsAnyPopupVisible());
}

TEST_F(PopupHelperTest, AnOpenPopupHoldsTheZoomAndTheAnimationRate) {
    stage.Services().Bind<TileSetControl>();
    auto& popup = stage.Show<VuskPopup>("VuskPopup { isAnimatedPopup: true }");
    popup.PlayShow();
    Settle();
    EXPECT_TRUE(VuskPopup::IsAnyAnimatedPopup() && !stage.Get<TileSetControl>().allowZoom);
    popup.Hide();
    // Checked without Settle, because both are given back when hiding starts, not when it ends.
    EXPECT_TRUE(!VuskPopup::IsAnyAnimatedPopup() && stage.Get<TileSetControl>().allowZoom);

    auto& destroyed = stage.Show<VuskPopup>("VuskPopup { isAnimatedPopup: true }");
    destroyed.PlayShow();
    // Goes away in mid-show without a Hide and must still release the static animation state.
    destroyed.Destroy();
    Settle();
    EXPECT_FALSE(VuskPopup::IsAnyAnimatedPopup() || VuskPopup::IsAnyShowOrHideAnimation());
}

TEST_F(PopupHelperTest, AQuestionIsAnsweredOnceAndBeforeItHides) {
    for (const bool confirms : {true, false}) {
        std::vector<bool> answers;
        PopupConfirmOrCancel* question = popups.ShowConfirmProgressionReroll();
        question->SetCallback([](bool) { FAIL() << "It was replaced."; });
        question->SetCallback([&](bool answer) {
            EXPECT_FALSE(question->IsHiding());
            answers.push_back(answer);
        });
        Settle();
        stage.TapTerm(confirms ? "Common/Swap" : "Common/Keep");
        // Clicks again while the popup is still hiding; these late clicks must not add a second
        // answer.
        for (VuskButton* button : FindAllBelow<VuskButton>(*question))
            if (button->IsActive()) button->InvokeClick();
        Settle();
        EXPECT_THAT(answers, ElementsAre(confirms));
    }
    // One for each pass, from the second SetCallback.
    EXPECT_EQ(LogCapture::Count("Callback will be overwritten."), 2);
}

}  // namespace
}  // namespace vusk::test
