/*
 * Checks how currency types convert to codes and back, and how Costs adds and scales its amounts.
 */
#include <gmock/gmock.h>

#include "state/economy/Costs.h"
#include "tests/support/LogCapture.h"

namespace vusk::test {
namespace {

using enum CurrencyType;

TEST(CostsTest, EveryCodeButRealMoneyConvertsBack) {
    // The code of RealMoney is refused on the way back and falls to Coins with an error, as does
    // the lower-case "em" below.
    for (const CurrencyType type : EnumValues<CurrencyType>())
        EXPECT_EQ(VUSKCurrencies::GetCurrencyType(VUSKCurrencies::GetString(type)),
                  type == RealMoney ? Coins : type);
    EXPECT_EQ(VUSKCurrencies::GetCurrencyType("em"), Coins);
    EXPECT_EQ(VUSKCurrencies::GetString(static_cast<CurrencyType>(9)), "Invalid");
    EXPECT_THAT(LogCapture::Errors(),
                testing::ElementsAre("Not implemented for RM", "Not implemented for em",
                                     "Not implemented for 9"));
}

TEST(CostsTest, AddsUpInOrderOfFirstInsertion) {
    Costs costs;
    costs.Add(T2, 2);
    costs.Add(Coins, 1);
    costs.Add(T2, 3);
    // Adding the object to itself doubles it: T2 goes from 2 + 3 = 5 to 10, Coins from 1 to 2. T2
    // stays first because it was inserted first.
    costs.Add(costs);

    EXPECT_EQ(costs.EMeralds(), 0);
    EXPECT_EQ(costs.ToString(), "Costs: T2:10,Coins:2");
    EXPECT_EQ(costs.FindTickets(), (CurrencyAmounts{{T2, 10}}));
}

TEST(CostsTest, MultiplyingRoundsUpAndSaturates) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Rounding goes towards positive infinity, so 2.5 gives 3 but -1.5 gives -1. Products beyond
    // 64 bits stop at the nearer limit.
    const struct {
        std::int64_t amount;
        double factor;
        std::int64_t product;
    } cases[] = {{5, 0.5, 3},
                 {4, 0.5, 2},
                 {-3, 0.5, -1},
                 {Limits::max(), 2, Limits::max()},
                 {Limits::max(), -2, Limits::min()}};

    for (const auto& [amount, factor, product] : cases) {
        Costs costs{{Coins, amount}};
        costs.MultiplyAndRoundUp(factor);
        EXPECT_EQ(costs.Coins(), product) << amount << " * " << factor;
    }
}

}  // namespace

}  // namespace vusk::test
