#include <gmock/gmock.h>

#include "backend/rewards/BackendVirtualCurrencies.h"
#include "backend/rewards/IRewardsController.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"
#include "progression/leagues/ILeagueClient.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/leagues/LeagueRecords.h"
#include "progression/mastery/IMasteryService.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/LocalSaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using enum CurrencyType;

class PaymentTest : public testing::Test {
protected:
    PaymentTest() {
        auto admin = (*game.server)->Admin();
        for (const auto& [code, amount] : {std::pair{"CO", 1000}, {"EM", 10}, {"T1", 2}})
            admin.GrantCurrency(game.PlayerId(), code, amount - BackendBalance(code));
        game.Play();
        game.Saved().isTutorial3Finished = true;
    }

    std::int64_t Balance(CurrencyType currency) {
        return game.Saved().inventory.GetCurrencyAmount(currency);
    }
    int BackendBalance(const char* code) {
        return (*game.server)->Admin().Balance(game.PlayerId(), code);
    }

    /// Gives the backend emeralds for two of the shop's coins, whose price it answers; 0 when the
    /// shop has none.
    int OfferTwoPurchasesOfCoins() {
        if (!game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); })) return 0;
        const auto items = game.Get<IShop>().GetStoreItems(StoreConstants::StoreIdBundles);
        const auto found = std::ranges::find(items, ShopItemType::Coins, &Item::shopItemtype);
        if (found == items.end() || !found->price) return 0;
        coins = *found;
        const auto price = static_cast<int>(coins.price->amount);
        (*game.server)
            ->Admin()
            .GrantCurrency(game.PlayerId(), "EM", 2 * price - BackendBalance("EM"));
        return price;
    }

    void BuyCoins() {
        std::vector<bool> bought;
        game.Get<IShop>().PurchaseItem(coins.id, [&](bool success) { bought.push_back(success); });
        game.Step(2);
        ASSERT_THAT(bought, testing::ElementsAre(true));
    }

    TestGame game;
    Item coins;
};

TEST_F(PaymentTest, APriceIsSplitIntoWhatIsCoveredAndWhatIsMissing) {
    const Costs price{{Coins, 1500}, {T1, 2}};
    EXPECT_FALSE(game.Hub().CanAfford(price));
    EXPECT_TRUE(game.Hub().CanAffordTickets(price));

    Costs covered;
    Costs missing;
    game.Hub().GetUnaffordableCosts(price, covered, missing);
    EXPECT_EQ(covered, (Costs{{Coins, 1000}, {T1, 2}}));
    EXPECT_EQ(missing, (Costs{{Coins, 500}}));
}

TEST_F(PaymentTest, AnyPriceInCoinsIsWorthAtLeastOneEmerald) {
    EXPECT_EQ(game.Hub().ConvertToEmeraldCost({}), 0);
    EXPECT_EQ(game.Hub().ConvertToEmeraldCost(Costs{{Coins, 1}, {EMeralds, 50}}), 1);
}

TEST_F(PaymentTest, AShortfallBlocksOnlyAfterTheTutorial) {
    std::string outcome;
    const EmeraldPayment payment{.emeraldCost = 25,
                                 .onSuccess = [&] { outcome += "paid "; },
                                 .onCannotAfford = [&] { outcome += "short "; }};
    game.Hub().PayWithEMeraldsOrGoToShop(payment);
    EXPECT_EQ(Balance(EMeralds), 10);

    game.Saved().isTutorial3Finished = false;
    game.Hub().PayWithEMeraldsOrGoToShop(payment);
    EXPECT_EQ(outcome, "short paid ");
    EXPECT_EQ(Balance(EMeralds), 0);
    EXPECT_TRUE(game.Hub().CanAfford(Coins, 1'000'000));
    EXPECT_EQ(LogCapture::Count("CanAfford is false while tutorial is running"), 1);
}

TEST_F(PaymentTest, SpendsReachTheBackendOneCurrencyAtATime) {
    game.Hub().Consume(Costs{{Coins, 100}, {T1, 1}});
    ASSERT_TRUE(game.RunUntil([&] { return BackendBalance("CO") == 900; }));
    game.Run(2.4);
    EXPECT_EQ(BackendBalance("T1"), 2);
    game.Run(0.2);
    EXPECT_EQ(BackendBalance("T1"), 1);
}

TEST_F(PaymentTest, WhatIsSpentWhileAnAnswerTravelsDoesNotComeBack) {
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerHeld, 1);
    game.Hub().Consume(Costs{{Coins, 100}});
    game.Run(3);
    game.Hub().Consume(Costs{{Coins, 50}});
    game.transport.ReleaseHeld();
    game.Step();
    EXPECT_EQ(Balance(Coins), 850);

    game.Run(6);
    EXPECT_EQ(Balance(Coins), 850);
    EXPECT_EQ(BackendBalance("CO"), 850);
}

TEST_F(PaymentTest, TheQueueIsCappedAtWhatTheBackendTakes) {
    auto& queue = game.Get<BackendVirtualCurrencies>();
    queue.Consume({{Coins, 5}});
    queue.Consume({{Coins, std::numeric_limits<std::int64_t>::max()}});
    EXPECT_EQ(queue.GetPending(Coins), 2'147'483'647);
}

/// The backend took the spend, and pays more of the currency before the spend goes again: the
/// repeat carries the first one's id, and the backend does not take it twice.
TEST_F(PaymentTest, ASpendWhoseAnswerIsLostGoesAgainWithItsIdAndIsTakenOnce) {
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
    game.Hub().Consume(Costs{{T1, 2}});
    ASSERT_TRUE(game.RunUntil([&] { return LogCapture::Contains("Adding to queue: 2 T1"); }));
    (*game.server)->Admin().GrantCurrency(game.PlayerId(), "T1", 5);

    game.Run(10);
    EXPECT_EQ(BackendBalance("T1"), 5);
    EXPECT_EQ(Balance(T1), 5);
    const auto sent = game.transport.Sent("SubtractVirtualCurrency");
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ((*ParseJson(sent[0].body))["RequestId"], (*ParseJson(sent[1].body))["RequestId"]);
}

TEST_F(PaymentTest, ASpendQueuedAgainOutlastsAGameThatEndsAtOnce) {
    game.transport.Break("SubtractVirtualCurrency", Fault::Offline, 1);
    game.Hub().Consume(Costs{{T1, 2}});
    ASSERT_TRUE(game.RunUntil([&] { return LogCapture::Contains("Adding to queue: 2 T1"); }));
    game.Kill();

    game.Play();
    game.Run(10);
    EXPECT_EQ(BackendBalance("T1"), 0);
    EXPECT_EQ(Balance(T1), 0);
}

struct Trouble {
    const char* name;
    Fault fault;
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

const Trouble Troubles[] = {
    {"AnswerLost", Fault::AnswerLost},   {"Offline", Fault::Offline}, {"NoAnswer", Fault::NoAnswer},
    {"ServerError", Fault::ServerError}, {"Garbage", Fault::Garbage},
};

/// Whatever happens to the answer of a spend of the player's last two tickets, they are taken
/// once, and what is spent after them follows.
class LostSpendTest : public PaymentTest, public testing::WithParamInterface<Trouble> {};

TEST_P(LostSpendTest, TheLastTicketsAreTakenOnceAndTheCoinsSpentAfterThemFollow) {
    game.transport.Break("SubtractVirtualCurrency", GetParam().fault, 1);
    game.Hub().Consume(Costs{{T1, 2}});
    game.Hub().Consume(Costs{{Coins, 10}});
    game.Run(60);

    const auto sent = game.transport.Sent("SubtractVirtualCurrency");
    ASSERT_FALSE(sent.empty());
    EXPECT_THAT(sent.front().body, testing::HasSubstr("T1"));
    EXPECT_EQ(BackendBalance("T1"), 0);
    EXPECT_EQ(Balance(T1), 0);
    EXPECT_EQ(BackendBalance("CO"), 990);
    EXPECT_EQ(Balance(Coins), 990);
    for (const auto& [currency, queued] : game.Saved().pendingSubtractCurrencies)
        EXPECT_EQ(queued, 0) << EnumName(currency);
}

/// Whether or not the backend carried out a spend whose answer failed, a balance loaded before the
/// game has looked into it neither gives the spend back nor takes it twice.
TEST_P(LostSpendTest, ABalanceLoadedBeforeTheSpendIsLookedIntoShowsItSpentOnce) {
    game.transport.Break("SubtractVirtualCurrency", GetParam().fault, 1);
    game.Hub().Consume(Costs{{T1, 2}});
    ASSERT_TRUE(game.RunUntil([&] { return LogCapture::Contains("Adding to queue: 2 T1"); }));

    game.Get<PlayFabInventoryManager>().LoadInventory(game.Hub().GetSaveGame());
    game.Step(2);
    EXPECT_EQ(Balance(T1), 0);

    game.Run(10);
    EXPECT_EQ(Balance(T1), 0);
    EXPECT_EQ(BackendBalance("T1"), 0);
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(T1), 0);
}

/// A grant after a spend whose answer was lost hides whether the spend was taken; the balance that
/// the next load brings is then less than what is queued, and the device shows none rather than a
/// debt until the backend has settled it.
TEST_F(PaymentTest, ABalanceBelowWhatIsQueuedShowsNoneUntilTheBackendSettlesIt) {
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
    game.Hub().Consume(Costs{{T1, 2}});
    ASSERT_TRUE(game.RunUntil([&] { return LogCapture::Contains("Adding to queue: 2 T1"); }));
    (*game.server)->Admin().GrantCurrency(game.PlayerId(), "T1", 1);
    game.Get<PlayFabInventoryManager>().LoadInventory(game.Hub().GetSaveGame());
    game.Step(2);
    EXPECT_EQ(Balance(T1), 0);

    game.Run(20);
    EXPECT_EQ(BackendBalance("T1"), 1);
    EXPECT_EQ(Balance(T1), 1);
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(T1), 0);
}

/// A purchase takes its price on the backend outside the queue. A subtraction of the same amount
/// that then fails before the backend acts must not pass for taken, although the balance that the
/// game knew from before the purchase, less the subtraction, is what the backend holds.
TEST_P(LostSpendTest, APurchaseBetweenIsNotMistakenForTheSpend) {
    const int price = OfferTwoPurchasesOfCoins();
    ASSERT_GT(price, 0);
    game.Get<PlayFabInventoryManager>().LoadInventory(game.Hub().GetSaveGame());
    game.Step(2);
    ASSERT_EQ(Balance(EMeralds), 2 * price);

    BuyCoins();
    game.transport.Break("SubtractVirtualCurrency", GetParam().fault, 1);
    game.Hub().Consume(Costs{{EMeralds, price}});
    game.Run(30);

    EXPECT_EQ(BackendBalance("EM"), 0);
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(EMeralds), 0);
}

/// The same when the balance from before the purchase comes after it, to a request that was sent
/// before it.
TEST_F(PaymentTest, ABalanceOlderThanAPurchaseIsNotMistakenForTheSpend) {
    const int price = OfferTwoPurchasesOfCoins();
    ASSERT_GT(price, 0);
    game.transport.Break("GetUserInventory", Fault::AnswerHeld, 1);
    game.Get<PlayFabInventoryManager>().LoadInventory(game.Hub().GetSaveGame());
    game.Step(2);
    BuyCoins();
    game.transport.ReleaseHeld();
    game.Step(2);

    game.transport.Break("SubtractVirtualCurrency", Fault::ServerError, 1);
    game.Hub().Consume(Costs{{EMeralds, price}});
    game.Run(30);
    EXPECT_EQ(BackendBalance("EM"), 0);
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(EMeralds), 0);
}

INSTANTIATE_TEST_SUITE_P(, LostSpendTest, testing::ValuesIn(Troubles),
                         testing::PrintToStringParamName());

// The player comes back from the phone's settings with its clock set days ahead: the time check
// finds it wrong, and the game refuses to save until the clock is right. A spend sent meanwhile
// would still be queued in the file, and be sent again after a restart.
TEST_F(PaymentTest, ASpendWaitsWhileTheGameCannotSaveAndIsTakenOnceAfterARestart) {
    game.Hub().Consume(Costs{{Coins, 300}});
    game.Hub().Save({}, SaveTarget::LocalOnly);
    const TimeSpan shift = TimeSpan::FromDays(3);
    const DateTime left = VuskDateTime::UtcNow();
    game.clock.SetUtcNow(game.clock.UtcNow() + shift);
    game.Hub().EvaluateAppResume(AppResumeReason::ResumeFromBackground, left);
    game.Run(10);
    ASSERT_FALSE(game.Hub().CanSave());
    EXPECT_TRUE(game.transport.Sent("Subtract").empty());
    game.Kill();
    game.clock.SetUtcNow(game.clock.UtcNow() - shift);
    game.Play();
    game.Run(30);
    EXPECT_EQ(BackendBalance("CO"), 700);
    EXPECT_EQ(Balance(Coins), 700);
    EXPECT_EQ(game.transport.Sent("Subtract").size(), 1);
}

/// What befalls a spend on its way, and whether the game is killed before it is settled: once its
/// answer has failed, or while it is on its way.
struct Ending {
    const char* name;
    Fault fault;
    bool isKilled = false;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

const Ending Endings[] = {
    {.name = "AnswerLostAndPlayedOn", .fault = Fault::AnswerLost},
    {.name = "AnswerLostThenKilled", .fault = Fault::AnswerLost, .isKilled = true},
    {.name = "KilledUnseen", .fault = Fault::NoAnswer, .isKilled = true},
    {.name = "KilledAfterItWasTaken", .fault = Fault::AnswerHeld, .isKilled = true},
    {.name = "OfflineThenKilled", .fault = Fault::Offline, .isKilled = true},
    {.name = "ServerErrorThenKilled", .fault = Fault::ServerError, .isKilled = true},
    {.name = "GarbageThenKilled", .fault = Fault::Garbage, .isKilled = true},
};

class EndedSpendTest : public PaymentTest, public testing::WithParamInterface<Ending> {
protected:
    static constexpr int Earned = 40;

    /// Earns on the backend, so that its balance is more than the fixture's start.
    void Earn() {
        game.Get<IRewardsController>().CollectOpReward({{Coins, Earned}});
        ASSERT_TRUE(game.RunUntil([&] { return game.Saved().pendingRewards.empty(); }));
        ASSERT_EQ(Balance(Coins), 1000 + Earned);
    }

    void SpendAndMeetTheFault() {
        const Ending& ending = GetParam();
        game.transport.Break("SubtractVirtualCurrency", ending.fault, 1);
        game.Hub().Consume(Costs{{Coins, 300}});
        ASSERT_TRUE(game.RunUntil([&] { return !game.transport.Sent("Subtract").empty(); }));
        game.Step(2);
        const bool isAnswered =
            ending.fault != Fault::NoAnswer && ending.fault != Fault::AnswerHeld;
        ASSERT_EQ(LogCapture::Contains("Adding to queue: 300 Coins"), isAnswered);
        if (!ending.isKilled) return;
        game.Kill();
        game.transport.DropHeld();
        game.Play();
    }

    void ExpectSettled(int spent) {
        EXPECT_EQ(BackendBalance("CO"), 1000 + Earned - spent);
        EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
        EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(Coins), 0);
        EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
        for (const auto& [currency, queued] : game.Saved().pendingSubtractCurrencies)
            EXPECT_EQ(queued, 0) << EnumName(currency);
    }
};

TEST_P(EndedSpendTest, IsTakenOnceAndTheDeviceFollowsTheBackend) {
    Earn();
    SpendAndMeetTheFault();
    game.Run(30);
    ExpectSettled(300);
}

/// What is spent after the game came back waits for the spend before it to be answered, and then
/// goes too.
TEST_P(EndedSpendTest, WhatIsSpentAfterItFollowsOnce) {
    Earn();
    SpendAndMeetTheFault();
    game.Hub().Consume(Costs{{Coins, 50}, {T1, 1}});
    game.Run(30);
    ExpectSettled(350);
    EXPECT_EQ(BackendBalance("T1"), 1);
    EXPECT_EQ(Balance(T1), 1);
}

INSTANTIATE_TEST_SUITE_P(, EndedSpendTest, testing::ValuesIn(Endings),
                         testing::PrintToStringParamName());

/// A spend whose answer was lost, and a purchase that the player makes as soon as the game is back.
struct LostBeforeALaunch {
    const char* name;
    CurrencyType currency;
    const char* code;
    int amount;
};

void PrintTo(const LostBeforeALaunch& lost, std::ostream* out) {
    *out << lost.name;
}

const LostBeforeALaunch LostBeforeALaunches[] = {
    {.name = "Coins", .currency = Coins, .code = "CO", .amount = 300},
    {.name = "EMeralds", .currency = EMeralds, .code = "EM", .amount = 10},
};

/// The spend goes again with its id at the start, whatever the purchase did to the balance, and the
/// backend takes it once.
class PurchaseAfterALaunchTest : public PaymentTest,
                                 public testing::WithParamInterface<LostBeforeALaunch> {};

TEST_P(PurchaseAfterALaunchTest, TakesTheLostSpendOnce) {
    const LostBeforeALaunch& lost = GetParam();
    const int price = OfferTwoPurchasesOfCoins();
    ASSERT_GT(price, 0);
    const int startCoins = BackendBalance("CO");
    const int startEmeralds = BackendBalance("EM");
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
    game.Hub().Consume(Costs{{lost.currency, lost.amount}});
    ASSERT_TRUE(game.RunUntil([&] {
        return LogCapture::Contains(
            fmt::format("Adding to queue: {} {}", lost.amount, lost.currency));
    }));
    game.Kill();
    game.Play();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }));
    const int earned = static_cast<int>(coins.bundledVirtualCurrencies.ValueOr("CO"));
    // As the shop's row does once the backend has answered.
    game.Get<IShop>().PurchaseItem(coins.id, [&](bool success) {
        ASSERT_TRUE(success);
        game.Saved().inventory.ConsumeVirtualCurrency(EMeralds, price);
        game.Saved().inventory.CollectVirtualCurrency(Coins, earned);
    });
    game.Run(30);

    const int spentCoins = lost.currency == Coins ? lost.amount : 0;
    const int spentEmeralds = price + (lost.currency == EMeralds ? lost.amount : 0);
    EXPECT_EQ(BackendBalance("CO"), startCoins + earned - spentCoins);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_EQ(BackendBalance("EM"), startEmeralds - spentEmeralds);
    EXPECT_EQ(Balance(EMeralds), BackendBalance("EM"));
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
    for (const auto& [currency, queued] : game.Saved().pendingSubtractCurrencies)
        EXPECT_EQ(queued, 0) << EnumName(currency);
}

INSTANTIATE_TEST_SUITE_P(, PurchaseAfterALaunchTest, testing::ValuesIn(LostBeforeALaunches),
                         testing::PrintToStringParamName());

/// A claim that the backend pays in a currency the player also spends.
struct Claim {
    const char* name;
    /// The function that pays it, to meet the fault.
    const char* function;
    CurrencyType currency;
    const char* code;
    /// What the player spends of it meanwhile.
    int spend;
    /// Makes it claimable on the backend, and answers what starts it.
    std::function<std::function<void(TestGame&)>(TestGame&)> prepare;
};

void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

/// The player's daily league, ended past midnight with his reward pending.
std::string EndedDailyLeague(TestGame& game) {
    std::string instanceId;
    game.Get<ILeagueClient>().RankPlayerLeaguesAndRanking(
        "DE", HighscoreRegion::Europe, 800, {47.37, 8.54}, 1,
        [&](const std::vector<LeagueRanking>& rankings) {
            for (const LeagueRanking& ranking : rankings)
                if (ranking.leagueInfo && ranking.leagueInfo->category == "V2_Coins_Daily")
                    instanceId = ranking.InstanceId();
        },
        {});
    game.Step(2);
    game.PassTime(TimeSpan::FromHours(15));
    // Past midnight the game checks its clock before it saves, and sends what it keeps, again.
    game.Run(10);
    return instanceId;
}

const Claim Claims[] = {
    {.name = "Milestone",
     .function = "ClaimMilestoneFunction",
     .currency = Coins,
     .code = "CO",
     .spend = 100,
     .prepare = [](TestGame& game) -> std::function<void(TestGame&)> {
         (*game.server)->Admin().GrantCurrency(game.PlayerId(), "CP", 1000);
         return [](TestGame& game) { game.Get<IMasteryService>().ExecuteClaimMilestone(0, {}); };
     }},
    {.name = "League",
     .function = "GrantPendingRewardFunction",
     .currency = Coins,
     .code = "CO",
     .spend = 100,
     .prepare = [](TestGame& game) -> std::function<void(TestGame&)> {
         const std::string league = EndedDailyLeague(game);
         EXPECT_FALSE(league.empty());
         // As the league's end popup collects it.
         return [league](TestGame& game) {
             game.Get<LeagueEndController>().CollectRewards(league, HighscoreUpdateDuration::Daily);
         };
     }},
    {.name = "LoginCompensation",
     .function = "VerifyRewardFunction",
     .currency = T1,
     .code = "T1",
     .spend = 1,
     .prepare = [](TestGame&) -> std::function<void(TestGame&)> {
         return [](TestGame& game) {
             game.Get<IRewardsController>().CollectDailyLoginCompensation(T1);
         };
     }},
};

/// A spend that an older game saved as sent, without an id, with the backend's balance when it
/// went or without; the backend took it or not, a reward of its currency may wait beside it, and
/// the player may buy some of it, pay with it, or claim a milestone or a league's reward that pays
/// it, as soon as the game starts, also while the answer of the look at the balance is lost.
struct OldSentSpend {
    const char* name;
    bool wasTaken;
    bool hasBalanceBefore = true;
    bool hasRewardWaiting = false;
    bool hasPurchaseAtOnce = false;
    /// One of `Claims` by its name.
    const char* claimAtOnce = nullptr;
    bool isLookLost = false;
    CurrencyType currency = Coins;
    std::size_t sends;
};

void PrintTo(const OldSentSpend& old, std::ostream* out) {
    *out << old.name;
}

const OldSentSpend OldSentSpends[] = {
    {.name = "Taken", .wasTaken = true, .sends = 0},
    {.name = "NotTaken", .wasTaken = false, .sends = 1},
    {.name = "TakenWithARewardWaiting", .wasTaken = true, .hasRewardWaiting = true, .sends = 0},
    {.name = "NotTakenWithARewardWaiting", .wasTaken = false, .hasRewardWaiting = true, .sends = 1},
    {.name = "NotTakenWithoutItsBalance", .wasTaken = false, .hasBalanceBefore = false, .sends = 1},
    {.name = "TakenWithAPurchaseAtOnce", .wasTaken = true, .hasPurchaseAtOnce = true, .sends = 0},
    {.name = "NotTakenWithAPurchaseAtOnce",
     .wasTaken = false,
     .hasPurchaseAtOnce = true,
     .sends = 1},
    {.name = "TakenWithAPurchaseWhileTheLookIsLost",
     .wasTaken = true,
     .hasPurchaseAtOnce = true,
     .isLookLost = true,
     .sends = 0},
    {.name = "NotTakenWithAPurchaseWhileTheLookIsLost",
     .wasTaken = false,
     .hasPurchaseAtOnce = true,
     .isLookLost = true,
     .sends = 1},
    {.name = "EmeraldsTakenWithAPurchaseWhileTheLookIsLost",
     .wasTaken = true,
     .hasPurchaseAtOnce = true,
     .isLookLost = true,
     .currency = EMeralds,
     .sends = 0},
    {.name = "EmeraldsNotTakenWithAPurchaseWhileTheLookIsLost",
     .wasTaken = false,
     .hasPurchaseAtOnce = true,
     .isLookLost = true,
     .currency = EMeralds,
     .sends = 1},
    {.name = "TakenWithAMilestoneClaimedWhileTheLookIsLost",
     .wasTaken = true,
     .claimAtOnce = "Milestone",
     .isLookLost = true,
     .sends = 0},
    {.name = "NotTakenWithAMilestoneClaimedWhileTheLookIsLost",
     .wasTaken = false,
     .claimAtOnce = "Milestone",
     .isLookLost = true,
     .sends = 1},
    {.name = "TakenWithALeagueGrantWhileTheLookIsLost",
     .wasTaken = true,
     .claimAtOnce = "League",
     .isLookLost = true,
     .sends = 0},
    {.name = "NotTakenWithALeagueGrantWhileTheLookIsLost",
     .wasTaken = false,
     .claimAtOnce = "League",
     .isLookLost = true,
     .sends = 1},
};

/// Such a spend is taken once: the backend's balance tells whether it was, as it told that game,
/// and what goes again goes with an id.
class OldSentSpendTest : public PaymentTest, public testing::WithParamInterface<OldSentSpend> {};

TEST_P(OldSentSpendTest, IsTakenOnceAndTheDeviceFollowsTheBackend) {
    const OldSentSpend& old = GetParam();
    const std::string name = EnumName(old.currency);
    const std::string code = VUSKCurrencies::GetString(old.currency);
    const int amount = old.currency == Coins ? 300 : 10;
    constexpr int Earned = 40;
    if (old.hasRewardWaiting) {
        game.transport.Break("VerifyRewardFunction", Fault::Offline);
        game.Get<IRewardsController>().CollectOpReward({{old.currency, Earned}});
        game.Step(2);
    }
    if (old.hasPurchaseAtOnce) ASSERT_GT(OfferTwoPurchasesOfCoins(), 0);
    std::function<void(TestGame&)> claim;
    std::string claimFunction;
    if (old.claimAtOnce) {
        const auto* found = std::ranges::find_if(Claims, [&old](const Claim& each) {
            return each.name == std::string(old.claimAtOnce);
        });
        ASSERT_NE(found, std::end(Claims));
        ASSERT_EQ(found->currency, old.currency);
        claim = found->prepare(game);
        claimFunction = found->function;
        game.Step(2);
    }
    const int before = BackendBalance(code.c_str());
    const int coinsBefore = BackendBalance("CO");
    const int emeraldsBefore = BackendBalance("EM");
    game.Hub().Consume(Costs{{old.currency, amount}});
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Kill();
    Json saved = *ParseJson(*game.files.Read(LocalSaveGameManager::SaveGameFile));
    ASSERT_EQ(saved["pendingSubtractCurrencies"][name], amount);
    ASSERT_EQ(saved["pendingRewards"].size(), old.hasRewardWaiting ? 1U : 0U);
    saved["pendingSubtractCurrencies"][name] = 0;
    saved["sentSubtractCurrencies"] = Json::object();
    saved["sentSubtractCurrencies"][name] = {
        {"amount", amount},
        {"balanceBefore", old.hasBalanceBefore ? Json(before) : Json()},
        {"isRefused", false}};
    ASSERT_TRUE(game.files.Write(LocalSaveGameManager::SaveGameFile, DumpJson(saved)));
    if (old.wasTaken) (*game.server)->Admin().GrantCurrency(game.PlayerId(), code, -amount);
    game.transport.ClearRules();
    game.transport.ForgetSent();

    // Every load of the inventory is lost until the player has bought, the look's among them.
    if (old.isLookLost) game.transport.Break("GetUserInventory", Fault::AnswerLost);
    game.Play();
    int bought = 0;
    int price = 0;
    if (old.hasPurchaseAtOnce) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Get<IShop>().IsInitialized(); }));
        bought = static_cast<int>(coins.bundledVirtualCurrencies.ValueOr("CO"));
        price = static_cast<int>(coins.price->amount);
        // As the shop's row does once the backend has answered.
        game.Get<IShop>().PurchaseItem(coins.id, [&](bool success) {
            ASSERT_TRUE(success);
            game.Saved().inventory.ConsumeVirtualCurrency(EMeralds, price);
            game.Saved().inventory.CollectVirtualCurrency(Coins, bought);
        });
    }
    // What the claim pays, as the backend carries it out: it goes again until it is answered.
    std::map<std::string, int> claimed;
    if (claim) {
        game.transport.Watch([&](const HttpRequest& request, const auto& serve) {
            if (!Text::Contains(request.url, claimFunction) &&
                !Text::Contains(request.body, claimFunction))
                return serve();
            const int coinsBefore = BackendBalance("CO");
            const int emeraldsBefore = BackendBalance("EM");
            HttpResponse response = serve();
            claimed["CO"] += BackendBalance("CO") - coinsBefore;
            claimed["EM"] += BackendBalance("EM") - emeraldsBefore;
            return response;
        });
        claim(game);
    }
    if (old.isLookLost) {
        game.Run(3);
        game.transport.ClearRules();
    }
    game.Run(40);
    game.transport.Watch({});
    if (claim) EXPECT_GT(claimed[code], 0) << "the claim paid nothing";
    // Earned, bought, claimed; paid for the purchase, and taken by the backend before the launch
    // or after it.
    const int earned = old.hasRewardWaiting ? Earned : 0;
    const int spent = amount;
    if (old.currency == Coins) {
        EXPECT_EQ(BackendBalance("CO"), before + earned + bought + claimed["CO"] - spent);
        EXPECT_EQ(BackendBalance("EM"), emeraldsBefore + claimed["EM"] - price);
    } else {
        EXPECT_EQ(BackendBalance("EM"), before + earned + claimed["EM"] - price - spent);
        EXPECT_EQ(BackendBalance("CO"), coinsBefore + bought + claimed["CO"]);
    }
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_EQ(Balance(EMeralds), BackendBalance("EM"));
    const auto sent = game.transport.Sent("SubtractVirtualCurrency");
    ASSERT_EQ(sent.size(), old.sends);
    if (!sent.empty()) {
        const auto body = ParseJson(sent.front().body);
        ASSERT_TRUE(body);
        EXPECT_FALSE(Text::IsBlank((*body)["RequestId"].get<std::string>()));
    }
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
    EXPECT_TRUE(game.Saved().pendingRewards.empty());
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(old.currency), 0);
}

INSTANTIATE_TEST_SUITE_P(, OldSentSpendTest, testing::ValuesIn(OldSentSpends),
                         testing::PrintToStringParamName());

/// An older game saved the queue alone; what it held is sent once.
TEST_F(PaymentTest, AQueueThatAnOlderGameSavedIsSentOnce) {
    game.Hub().Consume(Costs{{Coins, 300}});
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.Kill();
    Json saved = *ParseJson(*game.files.Read(LocalSaveGameManager::SaveGameFile));
    ASSERT_EQ(saved["pendingSubtractCurrencies"]["Coins"], 300);
    ASSERT_EQ(saved.erase("sentSubtractCurrencies"), 1U);
    ASSERT_TRUE(game.files.Write(LocalSaveGameManager::SaveGameFile, DumpJson(saved)));

    game.Play();
    game.Run(20);
    EXPECT_EQ(BackendBalance("CO"), 700);
    EXPECT_EQ(Balance(Coins), 700);
    EXPECT_EQ(game.transport.Sent("SubtractVirtualCurrency").size(), 1U);
}

struct Refusal {
    const char* name;
    /// What the backend holds when the device spends its 2.
    int backendTickets;
    /// What answers in the backend's place, when it is not the backend itself that refuses.
    const char* answer = nullptr;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

const Refusal Refusals[] = {
    {.name = "TooLow", .backendTickets = 1},
    {.name = "UnknownCurrency",
     .backendTickets = 2,
     .answer = R"({"ErrorCode": 1000, "ErrorMessage": "There is no such currency"})"},
};

/// A spend that the backend refuses for good is not sent again, the device takes the backend's
/// balance, and no other spend waits for it.
class RefusedSpendTest : public PaymentTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedSpendTest, IsNotSentAgainAndTheCoinsSpentAfterItFollow) {
    const Refusal& refusal = GetParam();
    (*game.server)->Admin().GrantCurrency(game.PlayerId(), "T1", refusal.backendTickets - 2);
    if (refusal.answer)
        game.transport.Answer(
            "SubtractVirtualCurrency",
            [&](const HttpRequest&) { return HttpResponse{.status = 400, .body = refusal.answer}; },
            1);
    game.Hub().Consume(Costs{{T1, 2}});
    game.Hub().Consume(Costs{{Coins, 10}});
    game.Run(30);

    EXPECT_EQ(game.transport.Sent(R"("T1")").size(), 1U);
    EXPECT_EQ(LogCapture::Count("Not adding to queue, the backend refuses it: 2 T1"), 1);
    EXPECT_EQ(BackendBalance("T1"), refusal.backendTickets);
    EXPECT_EQ(Balance(T1), refusal.backendTickets);
    EXPECT_EQ(BackendBalance("CO"), 990);
    for (const auto& [currency, queued] : game.Saved().pendingSubtractCurrencies)
        EXPECT_EQ(queued, 0) << EnumName(currency);
}

TEST_P(RefusedSpendTest, StaysRefusedWhenTheGameEndsAtOnce) {
    const Refusal& refusal = GetParam();
    (*game.server)->Admin().GrantCurrency(game.PlayerId(), "T1", refusal.backendTickets - 2);
    if (refusal.answer)
        game.transport.Answer(
            "SubtractVirtualCurrency",
            [&](const HttpRequest&) { return HttpResponse{.status = 400, .body = refusal.answer}; },
            1);
    game.Hub().Consume(Costs{{T1, 2}});
    ASSERT_TRUE(game.RunUntil(
        [&] { return LogCapture::Contains("Not adding to queue, the backend refuses it"); }));
    game.Kill();
    game.Play();
    game.Run(30);

    EXPECT_EQ(game.transport.Sent(R"("T1")").size(), 1U);
    EXPECT_EQ(BackendBalance("T1"), refusal.backendTickets);
    EXPECT_EQ(Balance(T1), refusal.backendTickets);
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(T1), 0);
}

/// A backend that knows no such currency tells no balance of it either; what is spent after it
/// does not wait for one.
TEST_F(PaymentTest, ARefusalOfACurrencyTheBackendDoesNotTellHoldsNothingBack) {
    game.transport.Answer("SubtractVirtualCurrency",
                          R"({"ErrorCode": 1000, "ErrorMessage": "There is no such currency"})",
                          400, 1);
    game.transport.Answer("GetUserInventory", R"({"Data": {"VirtualCurrency": {"CO": 1000}}})");
    game.Hub().Consume(Costs{{T1, 2}});
    game.Hub().Consume(Costs{{Coins, 10}});
    game.Run(20);

    EXPECT_EQ(game.transport.Sent(R"("T1")").size(), 1U);
    EXPECT_EQ(BackendBalance("CO"), 990);
    EXPECT_EQ(Balance(Coins), 990);
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
}

INSTANTIATE_TEST_SUITE_P(, RefusedSpendTest, testing::ValuesIn(Refusals),
                         testing::PrintToStringParamName());

/// An answer to a request that went before a spend and a reward, and comes after both, holds the
/// balance from before them; the device keeps the newer one.
TEST_F(PaymentTest, AnAnswerHeldPastASpendAndARewardLeavesTheNewerBalance) {
    game.transport.Break("GetUserInventory", Fault::AnswerHeld, 1);
    game.Get<PlayFabInventoryManager>().LoadInventory(game.Hub().GetSaveGame());
    game.Step(2);
    ASSERT_EQ(game.transport.HeldCount(), 1U);
    game.Hub().Consume(Costs{{Coins, 250}});
    ASSERT_TRUE(game.RunUntil([&] { return game.transport.Sent("Subtract").size() == 1; }));
    game.Step(2);
    game.Get<IRewardsController>().CollectOpReward({{Coins, 150}});
    ASSERT_TRUE(game.RunUntil([&] { return game.Saved().pendingRewards.empty(); }));

    game.transport.ReleaseHeld();
    game.Step(2);
    EXPECT_EQ(Balance(Coins), 900);
    game.Run(30);
    EXPECT_EQ(BackendBalance("CO"), 1000 + 150 - 250);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
}

/// A reward collected while a spend's answer travels is paid at once. Neither the reward nor a
/// later spend whose answer is lost is lost or counted twice, and the spend's answer, which the
/// reward overlapped, does not hide the reward.
class RewardBetweenTest : public PaymentTest, public testing::WithParamInterface<bool> {};

TEST_P(RewardBetweenTest, IsNeitherLostNorMistakenForASpend) {
    const bool isLaterSpendLost = GetParam();
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerHeld, 1);
    game.Hub().Consume(Costs{{Coins, 100}});
    ASSERT_TRUE(game.RunUntil([&] { return game.transport.HeldCount() == 1; }));
    game.Get<IRewardsController>().CollectOpReward({{Coins, 40}});
    ASSERT_TRUE(game.RunUntil([&] { return game.Saved().pendingRewards.empty(); }));
    EXPECT_EQ(BackendBalance("CO"), 1000 - 100 + 40);
    game.transport.ReleaseHeld();

    int spent = 100;
    if (isLaterSpendLost) {
        game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
        game.Hub().Consume(Costs{{Coins, 50}});
        spent += 50;
    }
    game.Run(30);
    EXPECT_EQ(BackendBalance("CO"), 1000 + 40 - spent);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(Coins), 0);
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
}

INSTANTIATE_TEST_SUITE_P(, RewardBetweenTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ThenASpendWhoseAnswerIsLost" : "Alone";
                         });

/// A reward is collected after a spend whose answer was lost, before the spend has gone again; or
/// it waits from the run before, and goes at the start; or it is collected while the spend's answer
/// travels, and the game ends before the answer. The reward is paid, and the spend taken once.
enum class RewardAfter { ALostAnswer, ALostAnswerAndARestart, AnAnswerOnItsWayAndARestart };

class RewardAfterALostSpendTest : public PaymentTest,
                                  public testing::WithParamInterface<RewardAfter> {};

TEST_P(RewardAfterALostSpendTest, IsPaidAndTheSpendIsTakenOnce) {
    const RewardAfter when = GetParam();
    const bool isOnItsWay = when == RewardAfter::AnAnswerOnItsWayAndARestart;
    game.transport.Break("SubtractVirtualCurrency",
                         isOnItsWay ? Fault::AnswerHeld : Fault::AnswerLost, 1);
    if (when == RewardAfter::ALostAnswerAndARestart)
        game.transport.Break("VerifyRewardFunction", Fault::Offline, 1);
    game.Hub().Consume(Costs{{Coins, 300}});
    ASSERT_TRUE(game.RunUntil([&] {
        return isOnItsWay ? game.transport.HeldCount() == 1
                          : LogCapture::Contains("Adding to queue: 300 Coins");
    }));
    game.Get<IRewardsController>().CollectOpReward({{Coins, 40}});
    if (when != RewardAfter::ALostAnswer) {
        game.Hub().Save({}, SaveTarget::LocalOnly);
        game.Step(2);
        game.transport.DropHeld();
        game.Kill();
        game.Play();
    }
    game.Run(40);
    EXPECT_EQ(BackendBalance("CO"), 1000 + 40 - 300);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_TRUE(game.Saved().pendingRewards.empty());
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
}

std::string NameOf(const testing::TestParamInfo<RewardAfter>& info) {
    switch (info.param) {
    case RewardAfter::ALostAnswer: return "ALostAnswer";
    case RewardAfter::ALostAnswerAndARestart: return "ALostAnswerAndARestart";
    case RewardAfter::AnAnswerOnItsWayAndARestart: return "AnAnswerOnItsWayAndARestart";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(, RewardAfterALostSpendTest,
                         testing::Values(RewardAfter::ALostAnswer,
                                         RewardAfter::ALostAnswerAndARestart,
                                         RewardAfter::AnAnswerOnItsWayAndARestart),
                         NameOf);

/// The backend does not act, and its answer to the subtraction does not tell the currency's
/// balance: nothing says that the amount was taken, and it goes again.
class SpendAnswerWithoutItsBalanceTest : public PaymentTest,
                                         public testing::WithParamInterface<const char*> {};

TEST_P(SpendAnswerWithoutItsBalanceTest, IsSentAgainAndTakenOnce) {
    const std::string body = GetParam();
    game.transport.Answer(
        "SubtractVirtualCurrency",
        [body](const HttpRequest&) { return HttpResponse{.status = 200, .body = body}; }, 1);
    game.Hub().Consume(Costs{{Coins, 300}});
    game.Run(30);
    EXPECT_EQ(BackendBalance("CO"), 700);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
}

INSTANTIATE_TEST_SUITE_P(, SpendAnswerWithoutItsBalanceTest,
                         testing::Values(R"({"Data": {}})",
                                         R"({"Data": {"VirtualCurrency": "CO"}})",
                                         R"({"Data": {"VirtualCurrency": "EM", "Balance": 5}})"));

/// While a claim's payout travels, no balance of its currency tells whether it holds the payout:
/// the answer of a spend that it overlapped is not shown as the backend's, and a spend whose answer
/// is lost meanwhile is taken once.
class ClaimBetweenTest : public PaymentTest, public testing::WithParamInterface<Claim> {
protected:
    void SetUp() override {
        claim = GetParam().prepare(game);
        game.Step(2);
        start = BackendBalance(GetParam().code);
    }

    /// What the claim paid on the backend; it acts as the request arrives.
    int Claimed() {
        const int before = BackendBalance(GetParam().code);
        claim(game);
        game.Step(2);
        return BackendBalance(GetParam().code) - before;
    }

    void ExpectSettled(int paid, int spent) {
        game.Run(30);
        const Claim& param = GetParam();
        EXPECT_GT(paid, 0) << "The claim paid nothing";
        EXPECT_EQ(BackendBalance(param.code), start + paid - spent);
        EXPECT_EQ(Balance(param.currency), BackendBalance(param.code));
        EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(param.currency), 0);
        EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
    }

    std::function<void(TestGame&)> claim;
    int start = 0;
};

TEST_P(ClaimBetweenTest, ASpendAnsweredAfterItDoesNotHideThePayout) {
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerHeld, 1);
    game.Hub().Consume(Costs{{GetParam().currency, GetParam().spend}});
    ASSERT_TRUE(game.RunUntil([&] { return game.transport.HeldCount() == 1; }));
    const int paid = Claimed();
    game.transport.ReleaseHeld();
    ExpectSettled(paid, GetParam().spend);
}

TEST_P(ClaimBetweenTest, ASpendWhoseAnswerIsLostMeanwhileIsTakenOnce) {
    game.transport.Break(GetParam().function, Fault::AnswerHeld, 1);
    const int paid = Claimed();
    ASSERT_EQ(game.transport.HeldCount(), 1U);
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
    game.Hub().Consume(Costs{{GetParam().currency, GetParam().spend}});
    game.Run(10);
    game.transport.ReleaseHeld();
    ExpectSettled(paid, GetParam().spend);
}

TEST_P(ClaimBetweenTest, AClaimThatFailsHoldsNoSpendBack) {
    for (const Fault fault : {Fault::Offline, Fault::Garbage}) {
        game.transport.Break(GetParam().function, fault, 1);
        claim(game);
        game.Step(2);
    }
    game.transport.ForgetSent();
    game.Hub().Consume(Costs{{GetParam().currency, GetParam().spend}});
    game.Run(30);
    EXPECT_EQ(game.transport.Sent("SubtractVirtualCurrency").size(), 1U);
    EXPECT_EQ(Balance(GetParam().currency), BackendBalance(GetParam().code));
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(GetParam().currency), 0);
}

INSTANTIATE_TEST_SUITE_P(, ClaimBetweenTest, testing::ValuesIn(Claims),
                         testing::PrintToStringParamName());

/// A currency that a spend and a milestone's claim overlapped, so that neither answer told its
/// balance.
class BalanceToReadTest : public PaymentTest {
protected:
    void SetUp() override {
        (*game.server)->Admin().GrantCurrency(game.PlayerId(), "CP", 1000);
        game.transport.Break("SubtractVirtualCurrency", Fault::AnswerHeld, 1);
        game.Hub().Consume(Costs{{Coins, 100}});
        ASSERT_TRUE(game.RunUntil([&] { return game.transport.HeldCount() == 1; }));
        const int before = BackendBalance("CO");
        game.Get<IMasteryService>().ExecuteClaimMilestone(0, {});
        game.Step(2);
        paid = BackendBalance("CO") - before;
        ASSERT_GT(paid, 0);
    }

    std::size_t ReadsIn(double seconds) {
        game.transport.ForgetSent();
        game.Run(seconds);
        return game.transport.Sent("GetUserInventory").size();
    }

    int paid = 0;
};

TEST_F(BalanceToReadTest, IsReadOnceWhenTheBackendDoesNotKnowTheCurrency) {
    game.transport.Answer("GetUserInventory",
                          R"({"Data": {"VirtualCurrency": {"EM": 10, "T1": 2}}})");
    game.transport.ReleaseHeld();
    EXPECT_EQ(ReadsIn(10), 1U);
    EXPECT_EQ(ReadsIn(30), 0U);
}

TEST_F(BalanceToReadTest, IsReadAgainWhileTheReadFails) {
    game.transport.Break("GetUserInventory", Fault::ServerError, 3);
    game.transport.ReleaseHeld();
    EXPECT_EQ(ReadsIn(30), 4U);
    EXPECT_EQ(BackendBalance("CO"), 1000 - 100 + paid);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_EQ(ReadsIn(30), 0U);
}

/// Why the game cannot save for a while: it came back to the foreground and its clock is being
/// checked, or was found set wrong; or the disk is full. Then it is killed, or the clock is set
/// right.
struct Unsavable {
    const char* name;
    /// How far the phone's clock is set ahead when the game comes back.
    int hoursAhead = 0;
    /// Else the game comes back with the check's answer on its way.
    bool isDiskFull = false;
    bool isKilled = true;
};

void PrintTo(const Unsavable& unsavable, std::ostream* out) {
    *out << unsavable.name;
}

const Unsavable Unsavables[] = {
    {.name = "WhileTheClockIsCheckedThenKilled"},
    {.name = "ClockSetWrongThenKilled", .hoursAhead = 5},
    {.name = "ClockSetWrongThenSetRight", .hoursAhead = 5, .isKilled = false},
    {.name = "DiskFullThenKilled", .isDiskFull = true},
};

/// A spend that the device's file holds in its queue goes only once the game can save it as sent:
/// one that went while no save could say so was sent again after a restart, and taken twice.
class UnsavableSpendTest : public PaymentTest, public testing::WithParamInterface<Unsavable> {};

TEST_P(UnsavableSpendTest, IsTakenOnceAndTheDeviceFollowsTheBackend) {
    const Unsavable& unsavable = GetParam();
    // The new player's name is saved first; its save would otherwise keep what the spend's could
    // not.
    ASSERT_TRUE(game.RunUntil([] { return LogCapture::Contains("Player name is"); }));
    game.Step(2);
    game.Hub().Consume(Costs{{Coins, 300}});
    game.Hub().Save({}, SaveTarget::LocalOnly);
    const DateTime left = VuskDateTime::UtcNow();
    if (unsavable.isDiskFull) {
        game.files.freeBytes = 0;
    } else {
        if (unsavable.hoursAhead == 0) game.transport.Break("/time", Fault::AnswerHeld);
        game.PassTime(TimeSpan::FromMinutes(5));
        game.clock.SetUtcNow(game.clock.UtcNow().AddHours(unsavable.hoursAhead));
        game.Hub().EvaluateAppResume(AppResumeReason::ResumeFromBackground, left);
    }
    game.Run(10);
    std::optional<bool> isSaved;
    game.Hub().Save([&](bool success) { isSaved = success; }, SaveTarget::LocalOnly);
    ASSERT_EQ(isSaved, false);

    game.transport.ClearRules();
    game.transport.DropHeld();
    game.files.freeBytes = TestFiles().freeBytes;
    game.clock.SetUtcNow(game.server->clock.UtcNow());
    if (unsavable.isKilled) {
        game.Kill();
        game.Play();
    } else {
        game.Hub().EvaluateAppResume(AppResumeReason::ResumeFromBackground, left);
    }
    game.Run(30);
    ASSERT_TRUE(game.Hub().IsPlaySessionValid());
    EXPECT_EQ(BackendBalance("CO"), 700);
    EXPECT_EQ(Balance(Coins), BackendBalance("CO"));
    EXPECT_EQ(game.Get<BackendVirtualCurrencies>().GetPending(Coins), 0);
    EXPECT_TRUE(game.Saved().sentSubtractCurrencies.empty());
}

INSTANTIATE_TEST_SUITE_P(, UnsavableSpendTest, testing::ValuesIn(Unsavables),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace vusk::test
