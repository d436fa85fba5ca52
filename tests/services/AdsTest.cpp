/*
 * Runs the whole game with simulated ads, consent and notifications, and checks when ads load,
 * what they pay and when the player is disturbed. The fixture brings the game to the point where
 * ads may load, waits for one, asks for it and taps an outcome; the hub's callback then adds to a
 * list whose order the tests compare. Other tests steer the game through title data on the server,
 * the save game or the clock. The reminder test needs no ads and builds its own world.
 */
#include <gmock/gmock.h>

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "platform/device/ads/SimulatedAds.h"
#include "platform/device/analytics/SimulatedAnalytics.h"
#include "platform/device/consent/SimulatedConsent.h"
#include "platform/device/notifications/DesktopNotifications.h"
#include "platform/toolkit/Localization.h"
#include "progression/profile/PlayerStatsController.h"
#include "server/backend/BackendAdmin.h"
#include "services/ads/IMobileAds.h"
#include "services/ads/InterstitialsController2.h"
#include "services/ads/PlayerSegmentation.h"
#include "services/consent/ConsentController.h"
#include "services/rating/RateAppControllerSimple.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

class AdsTest : public testing::Test {
protected:
    // Confirming the legal policies is part of the start because no ad loads before it, as a test
    // below shows.
    void Start() {
        game.frameSeconds = 0.25;
        game.Begin();
        game.Hub().ConfirmLegalPolicies();
    }

    // Gives up at the limit and returns false, which the test on missing confirmation counts on.
    // An ad is used up by showing it, so the tests wait again before the next one.
    bool WaitForAd() {
        return game.RunUntil([&] { return game.Get<IMobileAds>().HasPreloadedRewardedAd(); }, 40);
    }
    // The step lets the request take effect, so that the ad is on screen or the refusal is in the
    // list when this returns.
    void AskForAd() {
        game.Hub().ShowVideoAd(RewardedAdTrigger::PrioCall,
                               [this](bool isRewarded) { answers.push_back(isRewarded); });
        game.Step();
    }
    void Choose(std::string_view outcome) {
        game.TapText(outcome);
        game.Step(2);
    }

    TestWorld game;
    // One entry for each answered request, in the order of the answers, which can differ from the
    // order of the requests.
    std::vector<bool> answers;
};

TEST_F(AdsTest, OnlyAnAdWatchedToItsEndRewards) {
    Start();
    for (const char* outcome : {"Watch to the end", "Skip", "Fail to play"}) {
        ASSERT_TRUE(WaitForAd());
        AskForAd();
        // The list is empty only in the first round, so one picture is taken rather than three.
        if (answers.empty()) game.Screenshot("rewarded-ad-sheet");
        Choose(outcome);
    }
    // Nobody waits for a new ad here, so this request finds none ready and gets the fourth answer,
    // false, without a tap.
    AskForAd();
    EXPECT_THAT(answers, ElementsAre(true, false, false, false));
}

TEST_F(AdsTest, OnlyAnAdThatNeverPlayedIsExplained) {
    const struct {
        const char* outcome;
        bool isExplained;
    } cases[] = {{"Fail to play", true}, {"Watch to the end", false}, {"Skip", false}};
    Start();
    const std::string notice = Localization::Translate("Dialogs/AdNotPlayedTitle");
    for (const auto& [outcome, isExplained] : cases) {
        ASSERT_TRUE(WaitForAd());
        AskForAd();
        Choose(outcome);
        game.Run(0.5);
        EXPECT_EQ(game.Sees(notice), isExplained) << outcome;
        // The two outcomes without a notice end here; the rest checks that the notice can be
        // closed.
        if (!game.Sees(notice)) continue;
        game.Screenshot("rewarded-ad-not-played");
        game.TapTerm("Common/OK");
        game.Run(0.5);
        EXPECT_FALSE(game.Sees(notice));
    }
}

TEST_F(AdsTest, ASecondRequestDuringAnAdDoesNotRobTheFirst) {
    Start();
    ASSERT_TRUE(WaitForAd());
    AskForAd();
    AskForAd();
    Choose("Watch to the end");
    // The second request is refused at once while the first ad is still open, so its false comes
    // before the true of the first.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, NothingLoadsWithoutTheLegalConfirmationOrWithTestIds) {
    game.frameSeconds = 0.25;
    // The policies are left unconfirmed in this first half, so the wait has to run out.
    game.Play();
    EXPECT_FALSE(WaitForAd());

    (*game.server)->Admin().SetTitleData("UseLiveAds", "False");
    game.Play();
    // Now the confirmation is given, which leaves the title data as the one thing that keeps ads
    // from loading.
    game.Hub().ConfirmLegalPolicies();
    EXPECT_FALSE(WaitForAd());
}

TEST_F(AdsTest, ARefusalReachesAdsAndAnalyticsAndSoDoesAChangeOfMind) {
    const auto expectConsent = [&](bool isGranted) {
        EXPECT_EQ(static_cast<SimulatedAds&>(game.Get<AdMediation>()).HasUserConsent(), isGranted);
        // The log keeps earlier entries, so the search runs from the end to find the latest
        // choice. If there is no entry, substr throws and the test fails.
        const std::string log = *game.files.Read(SimulatedAnalytics::File);
        EXPECT_THAT(log.substr(log.rfind("AdPersonalization")),
                    testing::StartsWith(fmt::format("AdPersonalization\":{}", isGranted)));
    };
    // With no stored choice the game has to show the consent sheet at launch.
    ASSERT_TRUE(game.files.Delete(SimulatedConsent::ChoiceFile));
    game.Launch();
    game.Run(2);
    game.Screenshot("consent-sheet");
    Choose("Refuse");
    EXPECT_TRUE(game.Saved().hasUserConfirmedLegalPolicies);
    expectConsent(false);

    // Starting again without touching the sheet shows that the refusal was stored.
    game.Play();
    expectConsent(false);
    game.Get<ConsentController>().ShowConsentDialog();
    game.Step();
    Choose("Accept");
    expectConsent(true);
}

TEST_F(AdsTest, InterstitialsArePacedByTimeAndRewards) {
    // With the limits set below, 0.3 minutes are 18 seconds and the fallback of 1 minute is 60. So
    // 17 seconds are too short even with 9 rewards, 19 seconds are enough with 5 rewards but not
    // with 4, and 61 seconds need no rewards. A VIP, or a player who has just seen a rewarded ad,
    // gets none even after 61 seconds with 9 rewards.
    const struct {
        double seconds;
        int rewards;
        bool isVip;
        bool endsInRewardedAd;
        bool isAllowed;
    } cases[] = {
        {17, 9, false, false, false}, {19, 4, false, false, false}, {19, 5, false, false, true},
        {61, 0, false, false, true},  {61, 9, true, false, false},  {61, 9, false, true, false},
    };
    // A tenth of the usual limits.
    for (const char* key : {"AdsIntervalInMinutes", "AdsIntervalToGameStartInMinutes"})
        (*game.server)->Admin().SetTitleData(key, "0.3");
    (*game.server)->Admin().SetTitleData("AdsIntervalInMinutesFallback", "1");
    Start();
    for (const auto& [seconds, rewards, isVip, endsInRewardedAd, isAllowed] : cases) {
        // Each row counts from a new session, and the VIP flag is set for false as well, so the
        // fifth row does not spill into the sixth.
        game.Get<ISessionController>().OnNewSessionForInterstitials();
        game.Run(seconds);
        for (int i = 0; i < rewards; ++i) game.Get<PlayerStatsController>().OnCollectOpReward();
        game.Hub().SetIsVIP(isVip);
        if (endsInRewardedAd) game.Hub().OnAfterVideoAd();
        EXPECT_EQ(game.Get<InterstitialsController2>().CanShowInterstitial(), isAllowed)
            << seconds << " s, " << rewards;
    }
}

TEST_F(AdsTest, QuittingDuringAnInterstitialDoesNotBlockLaterOnes) {
    Start();
    // The first round leaves its ad open when the game starts anew. The second must still be able
    // to show one.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(WaitForAd());
        // Fills the pacing counters, so that neither time nor rewards hold the ad back.
        game.Get<InterstitialsController2>().SetCountersToLimits();
        game.Get<InterstitialsController2>().RequestInterstitial({});
        game.Step();
        EXPECT_TRUE(game.Sees("Advertisement"));
        game.Hub().Save({}, SaveTarget::LocalOnly);
        game.Play();
    }
}

TEST_F(AdsTest, PayingOrWatchingAdsMovesThePlayerUpASegment) {
    Start();
    const auto& segmentation = game.Get<PlayerSegmentation>();
    // The limit for a recent purchase lies between 29 and 31 days: one 31 days old still leaves a
    // beginner. Three watched ads then lift the player to Advanced, and a purchase 29 days old
    // lifts them to Premium.
    game.Saved().inventory.mostRecentRMPurchase = game.clock.UtcNow().AddDays(-31);
    EXPECT_EQ(segmentation.Get(), Segment::Beginner);
    for (int i = 0; i < 3; ++i) game.Hub().OnAfterWatchRewardedAd();
    EXPECT_EQ(segmentation.Get(), Segment::Advanced);
    game.Saved().inventory.mostRecentRMPurchase = game.clock.UtcNow().AddDays(-29);
    EXPECT_EQ(segmentation.Get(), Segment::Premium);
}

TEST_F(AdsTest, OnlyAnEstablishedPlayerIsAskedForARatingAndNotTwiceInARow) {
    Start();
    // Fires the same trigger each time, so a different result can come only from the state of the
    // game and from having asked before.
    const auto isAsked = [&] {
        game.Get<RateAppControllerSimple>().Trigger(RateAppCondition::GiftPopupClosed);
        game.Step(3);
        return game.Sees("Enjoying Vusk?");
    };
    EXPECT_FALSE(isAsked());
    for (const auto type :
         {BuildingType::Firestation, BuildingType::Hospital, BuildingType::Workshop})
        game.AddBuilding(type);
    EXPECT_TRUE(isAsked());
    game.Screenshot("review-sheet");
    Choose("Close");
    EXPECT_FALSE(isAsked());
}

TEST(RemindersTest, ComeOnlyWhileThePlayerIsAway) {
    TestWorld game;
    game.Play();
    const auto waitHours = [&](double hours) {
        // Moving the clock shows nothing by itself; what has fallen due must be asked for.
        game.PassTime(TimeSpan::FromHours(hours));
        game.Get<DesktopNotifications>().ShowDue();
    };
    game.GetEngine().SetInBackground(true);
    waitHours(1.9);
    EXPECT_THAT(game.device.notifications, testing::IsEmpty());
    // This brings the time away to 2.1 hours, enough for the first reminder; 1.9 hours were not.
    waitHours(0.2);
    game.GetEngine().SetInBackground(false);
    // Back in the foreground, even 200 hours must add nothing to the one reminder.
    waitHours(200);
    EXPECT_THAT(game.device.notifications, ElementsAre("New calls are waiting"));
}

}  // namespace
}  // namespace vusk::test
