/*
 * Collects rewards in a running game and checks that each is paid as the backend decides, even
 * when answers are lost or the game is killed. A collected reward waits in the saved game's
 * pending list until its claim is settled, so tests wait for that list to empty or let enough time
 * pass before reading balances. The fixture has already logged in when a test begins, so faults
 * set in the test do not touch the first start.
 */
#include <gmock/gmock.h>

#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

using enum CurrencyType;

class RewardsTest : public testing::Test {
protected:
    RewardsTest() {
        game.frameSeconds = 0.1;
        game.Play();
    }

    IRewardsController& Rewards() { return game.Get<IRewardsController>(); }
    std::int64_t Balance(CurrencyType currency) {
        return game.Saved().inventory.GetCurrencyAmount(currency);
    }

    TestGame game;
};

TEST_F(RewardsTest, TheBackendAcceptsEveryKind) {
    const CurrencyAmounts one{{T2, 1}};
    Rewards().CollectOpReward(one);
    Rewards().CollectHotspotReward(one);
    Rewards().CollectTutorialReward(one);
    Rewards().CollectIceCreamReward(one);
    Rewards().CollectLocationGiftReward(one);
    Rewards().CollectBuildingSale(one);
    Rewards().CollectDailyLoginCompensation(T2);
    Rewards().CollectFromCheatMenu(one);
    Rewards().CollectDailyFreeBundle();
    // The claims take time to settle, so the balances are not read until none is pending.
    ASSERT_TRUE(game.RunUntil([&] { return game.Saved().pendingRewards.empty(); }, 150));

    EXPECT_EQ(Balance(T2), 7);
    EXPECT_EQ(Balance(EMeralds), game.Get<GameConfig>().DailyFreeBundleEMeralds());
}

// No frame runs between the two sales. If one claim took the other's place, the balance would be
// 100 or 20 instead of 120.
TEST_F(RewardsTest, TwoSalesInARowAreBothRefunded) {
    Rewards().CollectUnitSale({{Coins, 100}});
    Rewards().CollectUnitSale({{Coins, 20}});
    game.Run(17);
    EXPECT_EQ(Balance(Coins), 120);
}

/// What befalls a sale's refund on its way, and whether the game ends before it is settled.
struct SaleTrouble {
    const char* name;
    Fault fault;
    bool isKilled = false;
};

void PrintTo(const SaleTrouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

// The rows differ in how far the claim got. With AnswerHeld the backend has paid but the game dies
// before it hears so, and the next start claims again.
const SaleTrouble SaleTroubles[] = {
    {.name = "AnswerLost", .fault = Fault::AnswerLost},
    {.name = "AnswerLostThenKilled", .fault = Fault::AnswerLost, .isKilled = true},
    {.name = "KilledUnseen", .fault = Fault::NoAnswer, .isKilled = true},
    {.name = "KilledAfterThePayment", .fault = Fault::AnswerHeld, .isKilled = true},
};

class SaleRefundTest : public RewardsTest, public testing::WithParamInterface<SaleTrouble> {
protected:
    int BackendCoins() { return (*game.server)->Admin().Balance(game.PlayerId(), "CO"); }
};

TEST_P(SaleRefundTest, IsPaidOnceHoweverOftenItsClaimIsSent) {
    const int start = BackendCoins();
    game.transport.Break("VerifyRewardFunction", GetParam().fault, 1);
    game.Get<IRewardsController>().CollectBuildingSale({{Coins, 50}});
    game.Get<IRewardsController>().CollectUnitSale({{Coins, 7}});
    // As the sale does.
    game.Hub().Save({}, SaveTarget::LocalOnly);
    // Just two frames, so that a kill comes while the refunds are still unsettled.
    game.Step(2);
    if (GetParam().isKilled) {
        game.Kill();
        // An answer meant for the killed game must not reach the new one, which has to learn the
        // outcome by claiming again.
        game.transport.DropHeld();
        game.Play();
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.Saved().pendingRewards.empty(); }, 120));

    // Two refunds need two requests, so a third proves that at least one claim was repeated. The
    // sum below, 50 + 7 = 57, then shows that the repeat paid nothing extra.
    EXPECT_GE(game.transport.Sent("VerifyRewardFunction").size(), 3U);
    EXPECT_EQ(BackendCoins(), start + 57);
    EXPECT_EQ(Balance(Coins), BackendCoins());
}

INSTANTIATE_TEST_SUITE_P(, SaleRefundTest, testing::ValuesIn(SaleTroubles),
                         testing::PrintToStringParamName());

TEST_F(RewardsTest, ALoginBonusAdvancesTheDay) {
    // Looked up before collecting, because collecting moves the saved day from 0 to 1 and with it
    // the row.
    const LoginBonus2Data row =
        game.Get<GameConfig>().FindLoginBonusData(game.Saved().dailyLogin2DTO);
    Rewards().CollectDailyBonus2(row, true);
    game.Run(1);
    EXPECT_EQ(game.Saved().dailyLogin2DTO.loginBonusDayBase0, 1);
    // The true passed above doubles the row's coins.
    EXPECT_EQ(Balance(Coins), 2 * row.reward_coins);
}

TEST_F(RewardsTest, NothingIsSentWhileTheLoginIsExpired) {
    // Set before time passes, so that the game cannot renew its login once the three days have run
    // it out.
    game.transport.Break("/Login", Fault::Offline);
    game.PassTime(TimeSpan::FromDays(3));
    Rewards().CollectOpReward({{Coins, 70}});
    game.Run(20);
    EXPECT_THAT(game.transport.Sent("VerifyRewardFunction"), testing::IsEmpty());

    game.transport.ClearRules();
    // The reward was kept while no login was possible and is claimed once logins work again.
    game.Run(20);
    EXPECT_EQ(Balance(Coins), 70);
}

TEST_F(RewardsTest, ARefusedRewardIsGoneForGood) {
    game.Get<Settings>().Set("verifySecret", "not the server's");
    Rewards().CollectOpReward({{Coins, 70}});
    game.Run(20);
    EXPECT_EQ(Balance(Coins), 0);
    // One request in 20 seconds: a refusal is final and is not sent again, unlike a claim whose
    // answer got lost.
    EXPECT_EQ(game.transport.Sent("VerifyRewardFunction").size(), 1U);
    EXPECT_TRUE(LogCapture::Contains("ExecuteRewardFunction was not successful."));
}

}  // namespace
}  // namespace vusk::test
