#include <gmock/gmock.h>

#include "backend/rewards/BackendReward.h"
#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/Localization.h"
#include "progression/leagues/LeagueRecords.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/login_bonus/LoginBonus2Display.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "progression/login_bonus/PopupCollectLoginCompensation.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "progression/login_bonus/PopupLoginBonus2.h"
#include "server/backend/BackendAdmin.h"
#include "services/ads/IMobileAds.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "ui/currency/IconWithAmount.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

using enum CurrencyType;

/// Holds each rewarded ad until the test says how it ended.
struct HeldAds : IMobileAds {
    void ShowRewardedAd(std::function<void(RewardedAdOutcome)> callback) override {
        answer = callback;
    }
    void ShowInterstitialAd(std::function<void()> callback) override { callback(); }
    bool HasPreloadedRewardedAd() const override { return isPreloaded; }

    std::function<void(RewardedAdOutcome)> answer;
    bool isPreloaded = true;
};

enum class Collect { Single, Doubled, AdAborted };

class LoginBonusTest : public testing::Test {
protected:
    void SetUp() override {
        world.rebind = [this](ServiceContainer& services) {
            services.BindInstance<IMobileAds>(ads);
        };
        world.Begin();
        world.Run(1);
    }

    LoginBonus2Tools& Tools() { return world.Get<LoginBonus2Tools>(); }
    PopupLoginBonus2* Calendar() { return FindInScene<PopupLoginBonus2>(); }
    PopupCollectLoginReward* Collector() { return FindInScene<PopupCollectLoginReward>(); }

    std::int64_t Balance(CurrencyType currency) {
        return world.Saved().inventory.GetCurrencyAmount(currency);
    }
    std::int64_t ServerBalance(CurrencyType currency) {
        return world.server->Admin().Balance(world.PlayerId(), VUSKCurrencies::GetString(currency));
    }

    /// Comes back on a later day and waits for the calendar.
    void ComeBack(int days) {
        world.Restart(TimeSpan::FromDays(days));
        world.WaitForMap();
        ASSERT_TRUE(world.RunUntil(
            [this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); }, 20));
    }

    LoginBonus2Display* TodayTile() {
        for (auto* tile : FindAllInScene<LoginBonus2Display>())
            if (tile->IsToday()) return tile;
        return nullptr;
    }

    /// Taps today's tile and then one of the collect popup's buttons.
    void CollectToday(Collect how) {
        world.Tap(TodayTile());
        world.Run(0.5);
        ASSERT_NE(Collector(), nullptr);
        ASSERT_TRUE(world.RunUntil([this] { return world.CanTap(*world.FindItem("collect")); }));
        if (how == Collect::Single) {
            world.Tap(world.FindItem("collect"));
        } else {
            world.Tap(world.FindItem("double"));
            world.Run(0.2);
            ASSERT_TRUE(ads.answer);
            std::exchange(ads.answer, {})(how == Collect::Doubled ? RewardedAdOutcome::Rewarded
                                                                  : RewardedAdOutcome::Closed);
        }
        world.Run(3);
    }

    HeldAds ads;
    TestWorld world;
};

TEST_F(LoginBonusTest, DaysWithAGapPayWhatTheCalendarShowsOnGameAndBackendAlike) {
    EXPECT_EQ(Calendar(), nullptr) << "not on the day the account was made";

    const std::vector<std::tuple<int, int, Collect>> days{
        // Days since the last, the tile of today, how it is collected.
        {1, 0, Collect::Single},  {1, 1, Collect::Doubled}, {1, 2, Collect::AdAborted},
        {1, 3, Collect::Single},  {1, 4, Collect::Doubled}, {3, 0, Collect::Single},
        {1, 1, Collect::Doubled}, {2, 0, Collect::Single},
    };
    DailyLogin2DTO before;
    for (int round = 0; const auto& [away, tile, how] : days) {
        SCOPED_TRACE(round++);
        ComeBack(away);
        const DailyLogin2DTO server = world.Saved().dailyLogin2DTO;
        const DailyLogin2DTO& shown = Tools().CurrentUserState();
        ASSERT_EQ(shown.loginBonusDayBase0, tile);
        if (away > 1) {
            EXPECT_NE(shown.rewardPool, server.rewardPool) << "a new streak draws other pools";
            EXPECT_NE(shown.gift1Pool, server.gift1Pool);
            EXPECT_NE(shown.gift2Pool, server.gift2Pool);
        }
        if (round == 1) world.Screenshot("loginbonus-calendar");
        if (tile == LoginBonus2Tools::FirstGiftDay) {
            // Offered afresh, the big box opens; then today's tile shows what lies in it.
            Calendar()->Hide();
            world.Run(1);
            Tools().ShowLoginBonus();
            world.Run(1.2);
            world.Screenshot("loginbonus-gift-opening");
            world.Run(3);
            world.Screenshot("loginbonus-gift-today");
            const auto icons = FindAllBelow<IconWithAmount>(*TodayTile());
            EXPECT_TRUE(std::ranges::any_of(icons, [](auto* icon) { return icon->isVisible(); }));
            ASSERT_TRUE(world.RunUntil([this] { return world.CanTap(*TodayTile()); }));
        }

        const LoginBonus2Data row = world.Get<GameConfig>().FindLoginBonusData(shown);
        before = shown;
        const auto expected = LoginBonus2Tools::GetLoginBonus(row, how == Collect::Doubled);
        std::map<CurrencyType, std::int64_t> device;
        std::map<CurrencyType, std::int64_t> backend;
        for (const auto& [currency, amount] : expected) {
            device[currency] = Balance(currency);
            backend[currency] = ServerBalance(currency);
        }
        CollectToday(how);
        for (const auto& [currency, amount] : expected) {
            EXPECT_EQ(Balance(currency), device[currency] + amount) << EnumName(currency);
            EXPECT_EQ(ServerBalance(currency), backend[currency] + amount) << EnumName(currency);
        }

        // The backend took the same pools that the game predicted, and goes on from there.
        const DailyLogin2DTO& after = world.Saved().dailyLogin2DTO;
        EXPECT_EQ(after.loginBonusDayBase0, tile + 1);
        EXPECT_EQ(after.rewardPool, before.rewardPool);
        EXPECT_EQ(after.gift1Pool, before.gift1Pool);
        EXPECT_EQ(after.gift2Pool, before.gift2Pool);
        EXPECT_FALSE(world.Saved().HasPendingLoginBonus2());
    }
    for (const auto currency : {Coins, EMeralds, T1, T2, T3, T4})
        EXPECT_EQ(Balance(currency), ServerBalance(currency)) << EnumName(currency);

    world.Restart();
    world.Run(2);
    EXPECT_EQ(Calendar(), nullptr) << "collected today already";
}

TEST_F(LoginBonusTest, TheCollectPopupWaitsForAnAdAndCollectsOnlyOnce) {
    ads.isPreloaded = false;
    ComeBack(1);
    world.Tap(TodayTile());
    world.Run(0.5);
    ASSERT_NE(Collector(), nullptr);
    EXPECT_FALSE(world.FindItem("double")->property("interactable").toBool());
    world.Screenshot("loginbonus-collect-loading");
    ads.isPreloaded = true;
    world.Run(0.3);
    ASSERT_TRUE(world.FindItem("double")->property("interactable").toBool());
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        world.Run(0.1);
        world.Screenshot("loginbonus-collect-" + language);
    }
    Localization::SetCurrentLanguage("English");

    const auto row = Collector()->Bonus2Data();
    std::int64_t expected = Balance(Coins) + Balance(EMeralds) + Balance(T1);
    for (const auto& [currency, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
        expected += amount;
    world.Tap(world.FindItem("collect"));
    world.Run(3);
    EXPECT_EQ(Balance(Coins) + Balance(EMeralds) + Balance(T1), expected) << "collected once";
    EXPECT_TRUE(Calendar() == nullptr && Collector() == nullptr);
}

/// The end of a league, say, waits behind the calendar; the note on the doubling ad that never
/// played answers the tap on "Double it", so it must not wait behind that end.
TEST_F(LoginBonusTest, ADoublingAdThatNeverPlayedIsExplainedBeforeThePopupsThatWait) {
    ComeBack(1);
    LeagueRanking ended{
        .leagueInfo =
            LeagueInfo{.instanceId = "ended", .category = "V2_Coins_Daily", .isFinished = true},
        .leaderboardEntries = std::vector<LeagueRanking::Entry>{
            {.rank = 0, .score = 900, .value = {.playerId = world.PlayerId()}}}};
    world.Get<PopupHelper>().ShowPopupLeagueV2Reward()->Initialize(ended);
    world.Run(0.5);
    world.Tap(TodayTile());
    world.Run(0.5);
    const auto single = LoginBonus2Tools::GetLoginBonus(Collector()->Bonus2Data(), false);
    std::map<CurrencyType, std::int64_t> expected;
    for (const auto& [currency, amount] : single) expected[currency] = Balance(currency) + amount;

    ASSERT_TRUE(world.RunUntil([this] { return world.CanTap(*world.FindItem("double")); }));
    world.Tap(world.FindItem("double"));
    world.Run(0.2);
    ASSERT_TRUE(ads.answer);
    std::exchange(ads.answer, {})(RewardedAdOutcome::NotPlayed);
    world.Run(1);
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        world.Run(0.1);
        ASSERT_TRUE(world.Sees(Localization::Translate("Dialogs/AdNotPlayedTitle"))) << language;
        EXPECT_TRUE(world.CanTap(*world.FindText(Localization::Translate("Common/OK"))));
        world.Screenshot("loginbonus-ad-not-played-" + language);
        EXPECT_THAT(world.CutTexts(), testing::IsEmpty());
    }
    world.TapText(Localization::Translate("Common/OK"));
    world.Run(1);
    EXPECT_FALSE(world.Sees(Localization::Translate("Dialogs/AdNotPlayedTitle")));
    EXPECT_NE(FindInScene<PopupLeagueV2Reward>(), nullptr);
    Localization::SetCurrentLanguage("English");
    world.Run(3);
    for (const auto& [currency, amount] : expected)
        EXPECT_EQ(Balance(currency), amount) << "the single reward, " << EnumName(currency);
}

TEST_F(LoginBonusTest, TheCalendarIsOfferedOnceAMinuteWhileItIsPending) {
    ComeBack(1);
    Calendar()->Hide();
    world.Run(1);
    LogCapture::Clear();
    Tools().CheckLoginBonus2();
    world.Run(0.5);
    EXPECT_EQ(Calendar(), nullptr);
    EXPECT_TRUE(LogCapture::Contains("Preventing duplicate ShowLoginBonus call"));
    world.Run(60);
    Tools().CheckLoginBonus2();
    world.Run(0.5);
    EXPECT_NE(Calendar(), nullptr);
    Tools().ShowLoginBonus();
    world.Run(0.5);
    EXPECT_EQ(FindAllInScene<PopupLoginBonus2>().size(), 1U);
}

TEST_F(LoginBonusTest, AFutureGiftHidesItsRewardsInBothLanguages) {
    ComeBack(1);
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        world.Run(0.1);
        world.Screenshot("loginbonus-calendar-" + language);
    }
    Localization::SetCurrentLanguage("English");
    for (auto* tile : FindAllInScene<LoginBonus2Display>()) {
        if (!tile->IsGiftbox()) continue;
        const auto icons = FindAllBelow<IconWithAmount>(*tile);
        EXPECT_TRUE(std::ranges::none_of(icons, [](auto* icon) { return icon->isVisible(); }));
    }
}

TEST_F(LoginBonusTest, EveryDaysRewardsKeepClearOfItsFrame) {
    // Today's frame is the thickest; any day may be today.
    constexpr double Frame = 8;
    constexpr double Clearance = 6;
    ComeBack(1);
    for (const std::string language : {"English", "German"}) {
        Localization::SetCurrentLanguage(language);
        world.Run(0.1);
        for (auto* tile : FindAllInScene<LoginBonus2Display>()) {
            const QRectF inside = tile->boundingRect().adjusted(
                Frame + Clearance, Frame + Clearance, -Frame - Clearance, -Frame - Clearance);
            for (auto* icon : FindAllBelow<IconWithAmount>(*tile)) {
                if (!icon->isVisible()) continue;
                const QRectF drawn = tile->mapRectFromItem(icon, icon->boundingRect());
                EXPECT_TRUE(inside.contains(drawn))
                    << language << ": " << icon->property("markup").toString().toStdString()
                    << " spans " << drawn.left() << " to " << drawn.right() << " of a tile "
                    << tile->width() << " wide";
            }
        }
    }
    Localization::SetCurrentLanguage("English");
}

TEST_F(LoginBonusTest, AFormerStreakIsMadeUpForWithOneTicketWhenItIsCollected) {
    const std::vector<std::pair<int, std::optional<CurrencyType>>> cases{
        {0, std::nullopt}, {1, T1}, {7, T1}, {8, T2}, {15, T3}, {22, T4}, {40, T4}};
    for (const auto& [former, ticket] : cases) {
        SCOPED_TRACE(former);
        world.Saved().nextLoginDayBase0 = former;
        Tools().CheckLegacyUserBonus();
        world.Run(0.5);
        auto* popup = FindInScene<PopupCollectLoginCompensation>();
        ASSERT_EQ(popup != nullptr, ticket.has_value());
        if (!popup) continue;
        EXPECT_EQ(popup->RewardCurrency(), *ticket);
        EXPECT_EQ(world.Saved().nextLoginDayBase0, former) << "kept until it is collected";
        popup->Hide();
        world.Run(1);
    }

    // Ended before collecting, the game still owes the ticket.
    world.Saved().nextLoginDayBase0 = 9;
    ComeBack(1);
    CollectToday(Collect::Single);
    ASSERT_NE(FindInScene<PopupCollectLoginCompensation>(), nullptr);
    world.Screenshot("loginbonus-compensation");
    world.Kill();
    world.Play();
    EXPECT_EQ(world.Saved().nextLoginDayBase0, 9);

    ComeBack(1);
    CollectToday(Collect::Single);
    const std::int64_t tickets = Balance(T2);
    world.TapTerm("Common/Collect");
    world.Run(3);
    EXPECT_EQ(Balance(T2), tickets + 1);
    EXPECT_EQ(ServerBalance(T2), Balance(T2));
    EXPECT_EQ(world.Saved().nextLoginDayBase0, 0);
}

// The day is collected while the game cannot save, as while it checks its clock after an ad, and
// the game ends before a save: a calendar offered again is of a day that the backend has not paid.
TEST_F(LoginBonusTest, ACalendarIsOfferedAgainOnlyForADayThatTheBackendHasNotPaid) {
    constexpr CurrencyType currencies[] = {Coins, EMeralds, T1, T2, T3, T4};
    ComeBack(1);
    std::map<CurrencyType, std::int64_t> start;
    for (const CurrencyType currency : currencies) start[currency] = ServerBalance(currency);
    const auto paid = [&] {
        std::map<CurrencyType, std::int64_t> change;
        for (const CurrencyType currency : currencies)
            if (const auto amount = ServerBalance(currency) - start[currency]; amount != 0)
                change[currency] = amount;
        return change;
    };
    const auto today = [&] {
        const LoginBonus2Data row =
            world.Get<GameConfig>().FindLoginBonusData(Tools().CurrentUserState());
        std::map<CurrencyType, std::int64_t> amounts;
        for (const auto& [currency, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
            amounts[currency] = amount;
        return amounts;
    };
    const auto shown = today();
    // Until the launch has named the player, whose name is saved whatever the clock.
    world.Run(5);

    VuskDateTime::SetIsSystemTimeValid(false);
    CollectToday(Collect::Single);
    world.Kill();
    world.Play();
    world.WaitForMap();
    if (world.RunUntil([this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); },
                       20)) {
        EXPECT_THAT(paid(), testing::IsEmpty()) << "the day offered again has been paid";
        EXPECT_EQ(today(), shown);
        CollectToday(Collect::Single);
    }
    world.Run(20);
    EXPECT_EQ(paid(), shown);
    for (const CurrencyType currency : currencies)
        EXPECT_EQ(Balance(currency), ServerBalance(currency)) << EnumName(currency);
}

// Nothing is saved while a deletion of the account waits for the player's answer, and a day of the
// calendar is collected only once it is saved: the question comes in front of the calendar, or the
// player could collect a day that waits for good over the question that ends the wait.
TEST_F(LoginBonusTest, TheQuestionOfAPendingDeletionComesInFrontOfTheCalendar) {
    ComeBack(1);
    world.server->Admin().SetStatistic(world.PlayerId(), "AccountAwaitingDeletionDays", 1);
    world.Saved().isRequestingAccountDeletion = true;
    world.Run(2);
    ASSERT_TRUE(world.Sees("Keep my account"));
    world.Screenshot("login-bonus-behind-the-deletion");
    EXPECT_FALSE(world.CanTap(*TodayTile()));

    world.TapText("Keep my account");
    ASSERT_TRUE(world.RunUntil([this] { return world.Hub().IsPlaySessionValid(); }));
    ASSERT_TRUE(world.RunUntil([this] { return world.CanTap(*TodayTile()); }));
    CollectToday(Collect::Single);
    ASSERT_TRUE(world.RunUntil([this] { return !Collector(); }, 20));
    EXPECT_FALSE(world.Saved().HasPendingLoginBonus2());
}

// The popup shows the day collected only once the backend has paid it: while the claim travels it
// waits, and the balances stay as they were.
TEST_F(LoginBonusTest, TheCollectPopupShowsTheDayCollectedOnceTheBackendHasPaidIt) {
    ComeBack(1);
    const LoginBonus2Data row =
        world.Get<GameConfig>().FindLoginBonusData(Tools().CurrentUserState());
    const auto amounts = LoginBonus2Tools::GetLoginBonus(row, false);
    std::map<CurrencyType, std::int64_t> before;
    for (const auto& [currency, amount] : amounts) before[currency] = Balance(currency);
    world.transport.Break("VerifyDailyLogin2Function", Fault::AnswerHeld, 1);
    CollectToday(Collect::Single);
    ASSERT_EQ(world.transport.HeldCount(), 1U);
    ASSERT_NE(Collector(), nullptr) << "shown collected before the backend paid";
    EXPECT_FALSE(world.FindItem("collect")->property("interactable").toBool());
    for (const auto& [currency, amount] : amounts)
        EXPECT_EQ(Balance(currency), before[currency]) << EnumName(currency);

    world.transport.ReleaseHeld();
    world.Run(3);
    EXPECT_EQ(Collector(), nullptr);
    for (const auto& [currency, amount] : amounts) {
        EXPECT_EQ(Balance(currency), before[currency] + amount) << EnumName(currency);
        EXPECT_EQ(ServerBalance(currency), Balance(currency)) << EnumName(currency);
    }
}

// The game's copy of the calendar says that a day was missed, as a clock that runs ahead of the
// backend's does, and the backend has the next day of the streak due: the claim of a new streak
// is refused, nothing is shown collected, and the calendar is offered again at once with the day
// that is due, which is paid as it is shown.
TEST_F(LoginBonusTest, AClaimThatTheBackendRefusesShowsTheCalendarAgainWithTheDayDue) {
    ComeBack(1);
    CollectToday(Collect::Single);
    ComeBack(1);
    const DailyLogin2DTO backend = world.Saved().dailyLogin2DTO;
    Calendar()->Hide();
    world.Run(1);
    world.Saved().dailyLogin2DTO.timeLastVerificationUtc =
        backend.timeLastVerificationUtc.AddDays(-2);
    Tools().ShowLoginBonus();
    ASSERT_TRUE(
        world.RunUntil([this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); }));
    ASSERT_EQ(Tools().CurrentUserState().loginBonusDayBase0, 0);
    ASSERT_NE(backend.loginBonusDayBase0, 0);
    constexpr CurrencyType currencies[] = {Coins, EMeralds, T1, T2, T3, T4};
    std::map<CurrencyType, std::int64_t> start;
    for (const CurrencyType currency : currencies) start[currency] = ServerBalance(currency);

    CollectToday(Collect::Single);
    for (const CurrencyType currency : currencies) {
        EXPECT_EQ(ServerBalance(currency), start[currency]) << EnumName(currency);
        EXPECT_EQ(Balance(currency), start[currency]) << EnumName(currency);
    }
    EXPECT_EQ(world.Saved().dailyLogin2DTO.timeLastVerificationUtc,
              backend.timeLastVerificationUtc);
    ASSERT_TRUE(world.RunUntil(
        [this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); }, 5))
        << "offered again at once";
    ASSERT_EQ(Tools().CurrentUserState().loginBonusDayBase0, backend.loginBonusDayBase0);

    const LoginBonus2Data row =
        world.Get<GameConfig>().FindLoginBonusData(Tools().CurrentUserState());
    CollectToday(Collect::Single);
    for (const CurrencyType currency : currencies) {
        std::int64_t expected = start[currency];
        for (const auto& [paid, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
            if (paid == currency) expected += amount;
        EXPECT_EQ(ServerBalance(currency), expected) << EnumName(currency);
        EXPECT_EQ(Balance(currency), expected) << EnumName(currency);
    }
    EXPECT_EQ(world.Saved().dailyLogin2DTO.loginBonusDayBase0, backend.loginBonusDayBase0 + 1);
}

// The claim's answer is lost, and coins are spent before the claim goes again. The backend answers
// the repeat as it answered the claim, with the balances of then: the day is paid once, and the
// device shows the balances that the backend holds now.
TEST_F(LoginBonusTest, AClaimWhoseAnswerWasLostIsPaidOnceAndShownWithWhatWasSpentBetween) {
    ComeBack(1);
    const LoginBonus2Data row =
        world.Get<GameConfig>().FindLoginBonusData(Tools().CurrentUserState());
    std::map<CurrencyType, std::int64_t> expected{{Coins, ServerBalance(Coins) - 30}};
    for (const auto& [currency, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
        expected[currency] =
            (currency == Coins ? expected[Coins] : ServerBalance(currency)) + amount;

    world.transport.Break("VerifyDailyLogin2Function", Fault::AnswerHeld, 1);
    CollectToday(Collect::Single);
    ASSERT_EQ(world.transport.HeldCount(), 1U);
    world.Hub().Consume(Costs{{Coins, 30}});
    world.Run(5);
    world.transport.DropHeld();
    world.Run(40);
    EXPECT_EQ(Collector(), nullptr);
    EXPECT_TRUE(world.Saved().pendingRewards.empty());
    for (const auto& [currency, amount] : expected) {
        EXPECT_EQ(ServerBalance(currency), amount) << EnumName(currency);
        EXPECT_EQ(Balance(currency), amount) << EnumName(currency);
    }
}

// An older game kept its claims without an id. One whose answer was lost goes again at the next
// start without one, and is known by what it shows: it is paid once.
TEST_F(LoginBonusTest, AClaimThatAnOlderGameKeptWithoutAnIdIsPaidOnce) {
    ComeBack(1);
    const LoginBonus2Data row =
        world.Get<GameConfig>().FindLoginBonusData(Tools().CurrentUserState());
    std::map<CurrencyType, std::int64_t> expected;
    for (const auto& [currency, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
        expected[currency] = ServerBalance(currency) + amount;
    world.transport.Break("VerifyDailyLogin2Function", Fault::AnswerHeld, 1);
    CollectToday(Collect::Single);
    ASSERT_EQ(world.Saved().pendingRewards.size(), 1U);
    world.Saved().pendingRewards.front()->requestId.clear();
    world.Hub().Save({}, SaveTarget::LocalOnly);
    world.Step();
    world.transport.DropHeld();
    world.Kill();
    world.Play();
    world.WaitForMap();
    world.Run(30);
    EXPECT_TRUE(world.Saved().pendingRewards.empty());
    for (const auto& [currency, amount] : expected) {
        EXPECT_EQ(ServerBalance(currency), amount) << EnumName(currency);
        EXPECT_EQ(Balance(currency), amount) << EnumName(currency);
    }
}

// A game whose copy of the calendar is older than the backend's, as a copy of the save game from
// before the day was paid is, offers the day that the backend has paid. Its claim is no repeat of
// the one that was paid, though it shows the same: it is refused, nothing is shown collected, and
// the calendar follows the backend's, which has nothing due.
TEST_F(LoginBonusTest, AClaimOfAPaidDayFromAnOlderCalendarIsNotShownCollected) {
    ComeBack(1);
    const DailyLogin2DTO older = world.Saved().dailyLogin2DTO;
    CollectToday(Collect::Single);
    const DailyLogin2DTO backend = world.Saved().dailyLogin2DTO;
    ASSERT_NE(backend.loginBonusDayBase0, older.loginBonusDayBase0);
    constexpr CurrencyType currencies[] = {Coins, EMeralds, T1, T2, T3, T4};
    std::map<CurrencyType, std::int64_t> start;
    for (const CurrencyType currency : currencies) start[currency] = ServerBalance(currency);

    world.Saved().dailyLogin2DTO = older;
    Tools().ShowLoginBonus();
    ASSERT_TRUE(
        world.RunUntil([this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); }));
    std::vector<bool> granted;
    Owner listener;
    world.Get<IRewardsController>().OnRewardAnswered.Subscribe(
        &listener, [&granted](const BackendReward& reward, bool isGranted) {
            if (reward.rewardType == BackendRewardType::DailyLoginBonus2)
                granted.push_back(isGranted);
        });
    CollectToday(Collect::Single);
    EXPECT_EQ(granted, std::vector<bool>{false});
    EXPECT_EQ(Collector(), nullptr);
    for (const CurrencyType currency : currencies) {
        EXPECT_EQ(ServerBalance(currency), start[currency]) << EnumName(currency);
        EXPECT_EQ(Balance(currency), start[currency]) << EnumName(currency);
    }
    EXPECT_EQ(world.Saved().dailyLogin2DTO.loginBonusDayBase0, backend.loginBonusDayBase0);
    EXPECT_EQ(world.Saved().dailyLogin2DTO.timeLastVerificationUtc,
              backend.timeLastVerificationUtc);
    world.Run(10);
    EXPECT_EQ(Calendar(), nullptr) << "offered again with nothing due";
}

// The game ends while the claim of the day travels, and the claim sent again at the next start is
// answered late: later the same day, or after midnight.
class LateLoginClaimTest : public LoginBonusTest, public testing::WithParamInterface<bool> {};

TEST_P(LateLoginClaimTest, ShowsNoCalendarForAPaidDayAndOffersTheNewDayAtOnce) {
    const bool isAfterMidnight = GetParam();
    constexpr CurrencyType currencies[] = {Coins, EMeralds, T1, T2, T3, T4};
    ComeBack(1);
    std::map<CurrencyType, std::int64_t> expected;
    for (const CurrencyType currency : currencies) expected[currency] = ServerBalance(currency);
    const auto addToday = [&] {
        const LoginBonus2Data row =
            world.Get<GameConfig>().FindLoginBonusData(Tools().CurrentUserState());
        for (const auto& [currency, amount] : LoginBonus2Tools::GetLoginBonus(row, false))
            expected[currency] += amount;
    };
    const auto expectPaidAndShown = [&] {
        for (const CurrencyType currency : currencies) {
            EXPECT_EQ(ServerBalance(currency), expected[currency]) << EnumName(currency);
            EXPECT_EQ(Balance(currency), expected[currency]) << EnumName(currency);
        }
    };
    const int day = Tools().CurrentUserState().loginBonusDayBase0;
    addToday();
    world.transport.Break("VerifyDailyLogin2Function", Fault::AnswerHeld, 1);
    CollectToday(Collect::Single);
    world.transport.DropHeld();
    world.Kill();

    const DateTime now = world.server->clock.UtcNow();
    world.PassTime(isAfterMidnight ? now.Date().AddDays(1).AddMinutes(1) - now
                                   : TimeSpan::FromMinutes(5));
    world.transport.Break("VerifyDailyLogin2Function", Fault::AnswerHeld, 1);
    world.Play();
    world.WaitForMap();
    world.Run(5);
    ASSERT_EQ(world.transport.HeldCount(), 1U) << "the claim is sent again";
    EXPECT_EQ(Calendar(), nullptr) << "while the claim of a paid day waits";

    world.transport.ReleaseHeld();
    world.Run(3);
    expectPaidAndShown();
    if (!isAfterMidnight) {
        world.Run(60);
        EXPECT_EQ(Calendar(), nullptr);
        return;
    }
    // The new day's bonus, on that day, without another start.
    ASSERT_TRUE(world.RunUntil(
        [this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); }, 20));
    EXPECT_EQ(Tools().CurrentUserState().loginBonusDayBase0, day + 1);
    addToday();
    CollectToday(Collect::Single);
    expectPaidAndShown();
}

INSTANTIATE_TEST_SUITE_P(, LateLoginClaimTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterMidnight" : "SameDay";
                         });

// The ticket of a former streak is collected and the game ends before a save, with the clock
// trusted or not (while it is not, as while the game checks it after an ad, nothing is saved). The
// claim's answer is lost, held when the game ends, or answered; the backend has acted each time.
struct EndedCompensation {
    const char* name;
    bool isClockTrusted;
    Fault fault;
};

class EndedCompensationTest : public LoginBonusTest,
                              public testing::WithParamInterface<EndedCompensation> {};

TEST_P(EndedCompensationTest, TheTicketIsOfferedAgainOnlyIfTheBackendHasNotPaidIt) {
    const auto [name, isClockTrusted, fault] = GetParam();
    // Progress of 22 days makes up with a ticket that no day of the first week pays.
    world.Saved().nextLoginDayBase0 = 22;
    ComeBack(1);
    const std::int64_t start = ServerBalance(T4);
    // Until the launch has named the player, whose name is saved whatever the clock.
    world.Run(5);

    if (!isClockTrusted) VuskDateTime::SetIsSystemTimeValid(false);
    CollectToday(Collect::Single);
    ASSERT_NE(FindInScene<PopupCollectLoginCompensation>(), nullptr);
    if (fault != Fault::None) world.transport.Break("loginCompensation", fault, 1);
    world.TapTerm("Common/Collect");
    world.Run(1);
    world.transport.DropHeld();
    world.Kill();

    world.PassTime(TimeSpan::FromDays(1));
    world.Play();
    world.WaitForMap();
    ASSERT_TRUE(world.RunUntil(
        [this] { return Calendar() && TodayTile() && world.CanTap(*TodayTile()); }, 20));
    CollectToday(Collect::Single);
    if (auto* popup = FindInScene<PopupCollectLoginCompensation>()) {
        EXPECT_EQ(ServerBalance(T4), start) << "the ticket offered again has been paid";
        EXPECT_EQ(popup->RewardCurrency(), T4);
        world.TapTerm("Common/Collect");
    }
    world.Run(20);
    EXPECT_EQ(ServerBalance(T4), start + 1);
    EXPECT_EQ(Balance(T4), ServerBalance(T4));
    EXPECT_EQ(world.Saved().nextLoginDayBase0, 0);
    EXPECT_THAT(world.Saved().pendingRewards, testing::IsEmpty());
}

const EndedCompensation EndedCompensations[] = {
    {"ClockTrustedAnswerLost", true, Fault::AnswerLost},
    {"ClockTrustedKilledInFlight", true, Fault::AnswerHeld},
    {"ClockTrustedKilledAfterTheAnswer", true, Fault::None},
    {"ClockUntrustedAnswerLost", false, Fault::AnswerLost},
    {"ClockUntrustedKilledInFlight", false, Fault::AnswerHeld},
    {"ClockUntrustedKilledAfterTheAnswer", false, Fault::None},
};

INSTANTIATE_TEST_SUITE_P(, EndedCompensationTest, testing::ValuesIn(EndedCompensations),
                         [](const testing::TestParamInfo<EndedCompensation>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(LoginBonusTest, AKindOfDayWithASinglePoolStillDrawsItsNumber) {
    DailyLogin2DTO server;
    server.timeLastVerificationUtc = Time::DeviceUtc().AddDays(-3);
    server.rewardPool = 1;
    server.gift1Pool = 0;
    server.gift2Pool = 2;
    DailyLogin2DTO full = server;
    Tools().EvaluateLoginStreak(full, server);
    EXPECT_EQ(full.loginBonusDayBase0, 0);

    auto& table = world.Get<GameConfig>().loginBonus2;
    std::erase_if(table.dataArray, [](const LoginBonus2Data& row) {
        return row.day == LoginBonus2Tools::FirstGiftDay && row.poolid > 0;
    });
    DailyLogin2DTO single = server;
    Tools().EvaluateLoginStreak(single, server);
    EXPECT_EQ(single.gift1Pool, 0);
    EXPECT_EQ(single.rewardPool, full.rewardPool);
    EXPECT_EQ(single.gift2Pool, full.gift2Pool) << "the later pick keeps its number";
}

}  // namespace
}  // namespace vusk::test
