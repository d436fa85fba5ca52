/*
 * Checks the rules for buying, selling, upgrading and counting units against fixed amounts. Units
 * enter the world either placed at a station or as a bare purchase, and the difference decides
 * what counts: prices look at placed units, while the limit includes purchases too. Several tests
 * add a second area, separate or merged with the first, to show which rules stop at its border.
 */
#include "foundation/settings/IGameSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/world/RulesFixture.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk::test {
namespace {

using UnitToolsTest = RulesFixture;

TEST_F(UnitToolsTest, OnlyPlacedUnitsOfTheAreaRaiseThePrice) {
    world.AddUnit(Station());
    world.AddUnit(AddSecondArea(false));
    Buy(Type());
    // Three units exist, but one stands in the second area and one is merely bought, so a single
    // unit raises the price here.
    EXPECT_EQ(Units().GetNewUnitCosts(Type(), 0)->Coins(), 1101);
    EXPECT_EQ(Units().GetNextUnitDuration(Type(), 1), 2101);
    // A type of another tier is priced from its own row and is not raised by the units above.
    EXPECT_EQ(Units().GetNewUnitCosts(Type(UnlockLevel::C), 0)->Coins(), 1300);
    EXPECT_EQ(Units().GetTotalUnitCount(), 3);
}

TEST_F(UnitToolsTest, ThePriceStopsAtTheLastRowOfItsTier) {
    for (int i = 0; i < 12; ++i) world.AddUnit(Station());
    // Twelve units would lead past the end of the table, so the last row's price applies.
    EXPECT_EQ(Units().GetNewUnitCosts(Type(), 0)->Coins(), 1107);
    EXPECT_EQ(Units().GetNextUnitDuration(Type(), 0), 1107);
    // Half of 1107 is 553.5, which is paid as 554.
    EXPECT_EQ(Units().GetSellRevenue(&world.Unit()).Coins(), 554);
}

TEST_F(UnitToolsTest, MergedAreasShareTheLimitAndPurchasesCount) {
    world.AddUnit(AddSecondArea(true));
    const int limit = world.Get<IGameSettings>().GetInt("maxUnitTypeCount", 24);
    // With a limit of 24, the placed unit and 22 purchases make 23, one short. The purchase for
    // the second area is the 24th and fills the limit for the first as well.
    for (int i = 0; i < limit - 2; ++i) Buy(Type());
    EXPECT_FALSE(Units().HasMaxUnitCount(Type(), 0));
    Buy(Type(), 1);
    EXPECT_TRUE(Units().HasMaxUnitCount(Type(), 0));
    // The flag takes in merged areas, and just the placed unit is found, not the purchases.
    EXPECT_EQ(Units().FindUnitsInArea(0, true).size(), 1U);
    EXPECT_TRUE(Units().FindUnitsInArea(0, false).empty());
}

TEST_F(UnitToolsTest, AUnitUnderConstructionCannotServeYet) {
    const OperationsData& needsTwo = *world.Get<GameConfig>().FindOpData("1002");
    world.AddUnit(Station());
    EXPECT_FALSE(Units().HasAllRequiredUnits(needsTwo));
    // The second unit is finished a day from now, so it counts as owned but not as built.
    world.AddUnit(Station()).playerUnit->purchaseTimeFinishUtc = StartOfTests().AddDays(1);
    EXPECT_TRUE(Units().HasAllRequiredUnits(needsTwo));
    EXPECT_FALSE(Units().HasAllRequiredUnitsBuilt(needsTwo));
}

TEST_F(UnitToolsTest, ASalePaysHalfTheCoinsAndAllTicketsOnce) {
    SceneUnit& unit = world.AddUnit(Station());
    const std::string guid = unit.playerUnit->guid;
    world.SendOnPatrol(unit, TestWorld::At(200, 0));
    world.Run(1);
    ASSERT_TRUE(Units().FindByGuid(guid));
    const auto balance = [&](CurrencyType currency) {
        return world.Saved().inventory.GetCurrencyAmount(currency);
    };
    const auto coins = balance(CurrencyType::Coins);
    const auto tickets = balance(CurrencyType::T1);

    Units().Sell(&unit);
    // Follows in the same frame, when the pointer has already been sold once, and must not pay
    // again.
    Units().Sell(&unit);
    EXPECT_FALSE(Units().FindByGuid(guid));
    EXPECT_TRUE(world.Saved().patrols.empty());
    // The time lets the sale run its course before the balances are read, so a second payment
    // would show.
    world.Run(15);
    EXPECT_EQ(balance(CurrencyType::Coins) - coins, 550);
    EXPECT_EQ(balance(CurrencyType::T1) - tickets, 7);
}

TEST_F(UnitToolsTest, AUnitAtWorkIsNotSold) {
    SceneUnit& unit = world.AddUnit(Station());
    SceneOperation& operation = world.AddOperation(TestWorld::At(300, 0));
    OperationsController::Assign(operation, unit);
    // The sale has to be tried during the work itself, as that is the state that forbids it.
    ASSERT_TRUE(world.RunUntil([&] { return Units().IsUnitActivelyWorking(&unit); }, 60));
    Units().Sell(&unit);
    EXPECT_EQ(world.Saved().units.size(), 1U);
    EXPECT_TRUE(LogCapture::Contains("SceneUnit is ActivelyWorking. Cannot sell."));
}

TEST_F(UnitToolsTest, AnUpgradeHoldsForItsAreaOnceItHasFinished) {
    AddSecondArea(false);
    auto& upgrades = world.Get<UnitUpgradeTools>();
    const UnitsData& type = Type(UnlockLevel::B);
    EXPECT_EQ(upgrades.GetUnitUpgradeCosts(type, 1).Coins(), 2201);

    upgrades.UpgradeUnit(type, 1);
    EXPECT_EQ(upgrades.GetPlayerUnitUpgrade(type, 1)->purchaseDuration, 2201);
    EXPECT_EQ(upgrades.GetHighestUnitLevel(type), 0);
    // One second more than the 2201 the upgrade takes.
    world.PassTime(TimeSpan::FromSeconds(2202));
    world.Step();
    // The entry for the running upgrade is gone once it has finished, and the level takes its
    // place, in this area alone.
    EXPECT_FALSE(upgrades.GetPlayerUnitUpgrade(type, 1));
    EXPECT_EQ(upgrades.GetUnitLevel(type, 1), 1);
    EXPECT_EQ(upgrades.GetUnitLevel(type, 0), 0);
    EXPECT_EQ(upgrades.GetUnitUpgradeDuration(type, 1), 2202);
}

}  // namespace
}  // namespace vusk::test
