#include <gmock/gmock.h>

#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/play/CurrencyLedger.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CurrencyLedgerTest : public testing::Test {
protected:
    CurrencyLedgerTest() {
        game.frameSeconds = 0.1;
        game.Begin();
        game.server->Admin().GrantCurrency(game.PlayerId(), "CO", 1000);
        game.Saved().inventory.CollectVirtualCurrency(CurrencyType::Coins, 1000);
    }

    /// A reward of 5 coins is collected, and the game ends while its request is on its way.
    void EndWithARewardOnItsWay(CurrencyLedger& ledger) {
        game.transport.Break("VerifyRewardFunction", Fault::ArrivesLate, 1);
        game.Get<IRewardsController>().CollectHotspotReward({{CurrencyType::Coins, 5}});
        ASSERT_TRUE(game.RunUntil([&] { return !game.transport.OnTheirWay().empty(); }, 5));
        ledger.OnCrash();
        game.Kill();
    }

    /// Until nothing is on its way.
    void Drain() {
        game.transport.ClearRules();
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return game.Saved().pendingRewards.empty() &&
                       game.Saved().pendingSubtractCurrencies.ValueOr(CurrencyType::Coins) == 0;
            },
            60));
        game.Run(5);
    }

    TestWorld game;
};

TEST_F(CurrencyLedgerTest, HoldsWhenAnswersAreLostAndTheGameEnds) {
    CurrencyLedger ledger(game, game.PlayerId());
    game.transport.Break("VerifyRewardFunction", Fault::AnswerLost, 1);
    game.Get<IRewardsController>().CollectOpReward({{CurrencyType::Coins, 70}});
    game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
    game.Run(1);
    // A spend and a reward on their way when the game ends.
    game.transport.Break("", Fault::AnswerHeld, 2);
    game.Hub().Consume(Costs{{CurrencyType::Coins, 25}});
    game.Get<IRewardsController>().CollectHotspotReward({{CurrencyType::Coins, 5}});
    game.Run(4);
    game.Hub().Save({}, SaveTarget::LocalOnly);
    game.transport.DropHeld();
    ledger.OnCrash();
    game.Kill();
    game.Play();
    ledger.Follow();
    Drain();

    EXPECT_THAT(ledger.TakeFaults(), IsEmpty());
    EXPECT_THAT(ledger.Check(), IsEmpty());
    EXPECT_EQ(game.server->Admin().Balance(game.PlayerId(), "CO"), 1000 + 70 - 300 - 25 + 5);
}

TEST_F(CurrencyLedgerTest, CountsARewardWhoseRequestArrivesAfterTheGameEnded) {
    CurrencyLedger ledger(game, game.PlayerId());
    ASSERT_NO_FATAL_FAILURE(EndWithARewardOnItsWay(ledger));
    game.Play();
    ledger.Follow();
    ASSERT_TRUE(game.RunUntil([&] { return game.transport.OnTheirWay().empty(); }, 60));
    // A launch after it shows what the backend holds.
    game.Kill();
    game.Play();
    ledger.Follow();
    Drain();

    EXPECT_THAT(ledger.Check(), IsEmpty());
    EXPECT_EQ(game.server->Admin().Balance(game.PlayerId(), "CO"), 1000 + 5);
}

// The backend refuses a request whose ticket ran out while it travelled: what it carried is gone
// with the game that sent it, and the saved game plays it again.
TEST_F(CurrencyLedgerTest, LeavesOutARewardThatTheBackendRefusesAfterTheGameEnded) {
    CurrencyLedger ledger(game, game.PlayerId());
    ASSERT_NO_FATAL_FAILURE(EndWithARewardOnItsWay(ledger));
    game.server->Admin().ExpireTokens();
    game.Play();
    ledger.Follow();
    ASSERT_TRUE(game.RunUntil([&] { return game.transport.OnTheirWay().empty(); }, 60));
    Drain();

    EXPECT_THAT(ledger.Check(), IsEmpty());
    EXPECT_EQ(game.server->Admin().Balance(game.PlayerId(), "CO"), 1000);
}

TEST_F(CurrencyLedgerTest, CountsASpendSentAgainWithItsIdOnce) {
    CurrencyLedger ledger(game, game.PlayerId());
    game.transport.Break("SubtractVirtualCurrency", Fault::AnswerLost, 1);
    game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
    ASSERT_TRUE(
        game.RunUntil([&] { return game.transport.Sent("SubtractVirtualCurrency").size() == 1; }));
    game.Step();
    // Spent while the lost one goes again, and gone with a crash before any save.
    game.Hub().Consume(Costs{{CurrencyType::Coins, 25}});
    ASSERT_TRUE(
        game.RunUntil([&] { return game.transport.Sent("SubtractVirtualCurrency").size() == 2; }));
    ledger.OnCrash();
    game.Kill();
    game.Play();
    ledger.Follow();
    Drain();

    EXPECT_THAT(ledger.Check(), IsEmpty());
    EXPECT_EQ(game.server->Admin().Balance(game.PlayerId(), "CO"), 1000 - 300);
}

TEST_F(CurrencyLedgerTest, FindsABalanceThatNoneOfTheGamesRequestsExplains) {
    CurrencyLedger ledger(game, game.PlayerId());
    game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
    Drain();
    ASSERT_THAT(ledger.Check(), IsEmpty());

    game.server->Admin().GrantCurrency(game.PlayerId(), "CO", 50);
    EXPECT_THAT(ledger.Check(),
                ElementsAre(HasSubstr("the backend's balance of CO is 750, but it began at 1000, "
                                      "the game showed 0 earned and took 300")));
}

TEST_F(CurrencyLedgerTest, FindsTheDeviceApartFromTheBackend) {
    CurrencyLedger ledger(game, game.PlayerId());
    game.Saved().inventory.CollectVirtualCurrency(CurrencyType::Coins, 1);
    EXPECT_THAT(ledger.Check(),
                ElementsAre(HasSubstr("the device's balance of CO is 1001, the backend's 1000")));
}

TEST_F(CurrencyLedgerTest, FindsALoginBonusShownMoreOftenThanTheBackendPaidIt) {
    const LoginBonus2Data today =
        game.Get<GameConfig>().FindLoginBonusData(game.Saved().dailyLogin2DTO);
    auto& rewards = game.Get<IRewardsController>();
    // The day of the calendar, and the ticket that makes up for a former streak.
    const std::vector<std::pair<std::string, std::function<void()>>> claims{
        {"VerifyDailyLogin2Function", [&] { rewards.CollectDailyBonus2(today, false); }},
        {"loginCompensation", [&] { rewards.CollectDailyLoginCompensation(CurrencyType::T3); }},
    };
    for (const auto& [pattern, collect] : claims) {
        SCOPED_TRACE(pattern);
        CurrencyLedger ledger(game, game.PlayerId());
        // Sent again after its answer is lost, and paid once.
        game.transport.Break(pattern, Fault::AnswerLost, 1);
        collect();
        ASSERT_FALSE(game.Saved().pendingRewards.empty());
        const std::string paidId = game.Saved().pendingRewards.back()->requestId;
        Drain();
        ASSERT_THAT(ledger.Check(), IsEmpty());

        // Shown again, which the backend has paid. The backend refuses a claim of a paid day that
        // carries an id of its own, so this one goes as the paid claim's repeat, which it answers
        // as granted.
        if (!paidId.empty())
            game.transport.Answer(pattern, [this, paidId](const HttpRequest& sent) {
                HttpRequest repeat = sent;
                if (auto body = ParseJson(sent.body)) {
                    (*body)["RequestId"] = paidId;
                    repeat.body = DumpJson(*body);
                }
                return (*game.server)->Handle(repeat);
            });
        collect();
        Drain();
        EXPECT_THAT(ledger.Check(),
                    ElementsAre(HasSubstr("collected as login bonuses, and the backend paid")));
    }
}

}  // namespace
}  // namespace vusk::test
