/*
 * Opens the popups for terms, tracking and account directly through PopupHelper and answers them
 * as a player would, by tapping their texts. Each test then checks what the answer left behind, in
 * the save or in a callback, and that the popup is gone. Where a button is tapped twice, the
 * answer must still count once.
 */
#include <gmock/gmock.h>

#include "screens/gates/PopupOptionalUserAccount.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "tests/screens/MapScreenFixture.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

/// The popups about the player's account and agreements, answered by tapping.
class AccountPopupsTest : public MapScreenFixture {
protected:
    PopupHelper& Popups() { return game.Get<PopupHelper>(); }

    void Press(std::string_view term) {
        // Takes a localization key and not the shown text; the second that follows lets the popup
        // react before the next check.
        game.TapTerm(term);
        game.Run(1);
    }
};

TEST_F(AccountPopupsTest, TheWelcomeLeadsToBothTextsAndIsAcceptedOnce) {
    // Cleared first, so that the flag found set at the end can only come from the tap on the
    // button.
    game.Saved().hasUserConfirmedLegalPolicies = false;
    Popups().ShowWelcomeToVusk();
    game.Run(1);
    Photograph("account-welcome");
    EXPECT_THAT(game.CutTexts(), testing::IsEmpty());

    Press("Gates/TermsOfUse");
    EXPECT_TRUE(game.Sees(Localization::Translate("Legal/GameHeading")));
    game.PressBack();
    game.Run(1);
    // Back must close the legal text alone and leave the welcome standing, as it has not been
    // accepted yet.
    EXPECT_TRUE(game.FindText(Localization::Translate("Gates/AcceptAndPlay")));
    Press("Gates/PrivacyPolicy");
    EXPECT_TRUE(game.Sees(Localization::Translate("Legal/LocationHeading")));
    game.PressBack();
    game.Run(1);

    DoubleTap(Localization::Translate("Gates/AcceptAndPlay"));
    EXPECT_TRUE(game.Saved().hasUserConfirmedLegalPolicies);
    EXPECT_FALSE(Popups().IsAnyPopupVisible());
}

TEST_F(AccountPopupsTest, TheTrackingNoticeAsksOnce) {
    int questions = 0;
    Popups().ShowTrackingTransparency()->OnConfirm.Subscribe(&game.Hub(), [&] { ++questions; });
    game.Run(1);
    Photograph("account-tracking");
    DoubleTap(Localization::Translate("Common/Continue"));
    // Two taps on the button must raise the event once.
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(Popups().IsAnyPopupVisible());
}

TEST_F(AccountPopupsTest, TheAccountOfferAndTheSignInRequestAreAnsweredByTapping) {
    std::vector<bool> answers;
    Popups().ShowOptionalUserAccount()->SetCallback(
        [&](bool isRegistering) { answers.push_back(isRegistering); });
    game.Run(1);
    Photograph("account-offer");
    DoubleTap(Localization::Translate("Shop/NotNow"));
    // Comparing the whole list checks both the answer, false for not registering, and that it came
    // a single time.
    EXPECT_EQ(answers, std::vector{false});

    Popups().ShowSignIntoGooglePlay();
    game.Run(1);
    Photograph("account-sign-in");
    Press("Common/OK");
    EXPECT_FALSE(Popups().IsAnyPopupVisible());
}

}  // namespace
}  // namespace vusk
