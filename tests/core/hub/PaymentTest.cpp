#include <gmock/gmock.h>

#include "backend/rewards/BackendVirtualCurrencies.h"
#include "core/hub/GameController.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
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

    TestGame game;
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

}  // namespace
}  // namespace vusk::test
