/*
 * Tests the combo, a level that rises with solved priority operations and adds a bonus to rewards.
 * Operations are announced through the OperationsController, and the combo's level, XP and expiry
 * date are read back. The level lives in the save game, so it outlasts a restart until its period
 * ends.
 */
#include "tests/world/QuietWorldFixture.h"
#include "world/bonuses/ComboController.h"

namespace vusk::test {
namespace {

struct ComboTest : QuietWorldFixture {
    ComboController& Combo() { return world.Get<ComboController>(); }

    // Writes the level straight into the save game, bypassing XP and level-up events. An empty
    // result means no bonus.
    std::optional<CurrencyWithAmount> BonusAt(int level, std::int64_t coins) {
        Saved().comboLevel = level;
        PlayerOperation op;
        op.coinReward = coins;
        return Combo().ComputeBonus(op);
    }
};

TEST_F(ComboTest, SevenSolvedOperationsRaiseTheLevelUpToTheLast) {
    Begin();
    int levelUps = 0;
    Combo().OnLevelUp.Subscribe(&listener, [&] { ++levelUps; });
    // Solved counts add up from step to step: 48 in total make 6 levels of 7 and 6 XP. The 49th
    // reaches the last level, where XP stays at 7 instead of returning to 0, and further
    // operations change nothing.
    const struct {
        int solved, level, xp;
    } steps[] = {{6, 0, 6}, {1, 1, 0}, {41, 6, 6}, {1, 7, 7}, {9, 7, 7}};
    for (const auto& step : steps) {
        for (int count = 0; count < step.solved; ++count) Ops().OnPrioOpSolved();
        EXPECT_EQ(Combo().ComboLevel(), step.level);
        EXPECT_EQ(Combo().ComboXP(), step.xp);
        EXPECT_EQ(levelUps, step.level);
    }

    Combo().DebugReset();
    for (int count = 0; count < 7; ++count) Ops().OnPrioOpSolved();
    // The reset and the climb back to level 1 leave the record untouched.
    EXPECT_EQ(Saved().highestComboLevel, 7);
}

TEST_F(ComboTest, RunsInPeriodsFromTheFirstPriorityOperation) {
    Begin();
    EXPECT_FALSE(Combo().IsDisplayVisible());
    EXPECT_FALSE(Combo().IsExpirationDateSet());

    Ops().OnPrioOpSpawned(std::make_shared<PlayerOperation>());
    const DateTime firstEnd = VuskDateTime::UtcNow().AddDays(4);
    Combo().SetComboLevel(3);
    Combo().SetComboXP(2);
    world.Restart(TimeSpan::FromDays(3));
    world.Step(5);
    EXPECT_TRUE(Combo().IsDisplayVisible());
    // A later operation within the period does not extend it.
    Ops().OnPrioOpSpawned(std::make_shared<PlayerOperation>());
    EXPECT_EQ(Combo().ExpirationDate(), firstEnd);
    EXPECT_EQ(Combo().ComboLevel(), 3);

    world.Restart(TimeSpan::FromDays(20));
    world.Run(11);
    EXPECT_EQ(Combo().ComboLevel(), 0);
    EXPECT_EQ(Combo().ComboXP(), 0);
    // Day 23 is long past the end on day 4. The new period counts its 4 days from now, not in
    // steps from the old end, which would leave 1 day.
    EXPECT_NEAR((Combo().ExpirationDate() - VuskDateTime::UtcNow()).TotalDays(), 4, 0.001);
}

TEST_F(ComboTest, BonusComesFromTheLevelsPot) {
    using enum CurrencyType;
    data.comboRewardTables.dataArray = {{1, Coins, 1, 0.5F, ""},
                                        {2, Coins, 0.005F, 1, ""},
                                        {7, Coins, 0.004F, 1, ""},
                                        {7, T2, 0.015F, 3, ""}};
    Begin();
    // Half of 25 is 12.5 and gives 12, while half of 27 is 13.5 and gives 14: halves go to the
    // even number.
    EXPECT_EQ(BonusAt(1, 25), (CurrencyWithAmount{Coins, 12}));
    EXPECT_EQ(BonusAt(1, 27), (CurrencyWithAmount{Coins, 14}));
    EXPECT_EQ(BonusAt(2, 25), std::nullopt);
    EXPECT_EQ(BonusAt(7, 25), (CurrencyWithAmount{T2, 3}));
    // Levels above the last one in the table use its rows.
    EXPECT_EQ(BonusAt(12, 25), (CurrencyWithAmount{T2, 3}));
}

}  // namespace
}  // namespace vusk::test
