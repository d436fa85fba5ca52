/*
 * Tests the rules for pricing, upgrading, relocating and selling buildings. The fixture's marked
 * price tables make a result show which row it came from: 1103, for instance, is area 1, block 1,
 * count 3. Play areas count from 0 but the table's areas from 1, so prices at home start at 1000
 * and those of play area 1 at 2000. Relocated and bought things wait among the unplaced purchases,
 * and many rules count them along with what is already placed.
 */
#include "tests/world/RulesFixture.h"

namespace vusk::test {
namespace {

using BuildingToolsTest = RulesFixture;

TEST_F(BuildingToolsTest, ABoughtBuildingRaisesThePriceAndARelocatedOneAlsoTheTime) {
    SceneBuilding& hospital = world.AddBuilding(Hospital, TestWorld::At(300, 0));
    Buy(Hospital);
    for (int pass = 0; pass < 2; ++pass) {
        // Three buildings count for the price: the station, the placed hospital and the bought
        // one. The duration leaves out the bought one and reads row 2.
        EXPECT_EQ(Buildings().GetNextBuildingCosts(Fire, 0).Coins(), 1003);
        EXPECT_EQ(Buildings().GetNextBuildingDuration(Fire, 0), 1002);
        EXPECT_EQ(Buildings().GetTotalBuildingCount(Hospital, 0, true), 2);
        // The second pass repeats the checks with the hospital in the inventory. Nothing may
        // change, since a relocated building still counts for price and time.
        if (pass == 0) Buildings().MoveToInventory(hospital);
    }
    EXPECT_FALSE(Buildings().HasBuilding(Hospital));
}

TEST_F(BuildingToolsTest, PricesBeyondTheTableAreThoseOfItsLastRow) {
    const auto last = world.Get<GameConfig>().buildingCostsV2.dataArray.back().coins;
    EXPECT_EQ(Buildings().FindCostsForFirstBuilding(1).Coins(), 2000);
    // There is no area this high in the table, so the search ends at its last row.
    EXPECT_EQ(Buildings().FindCostsForFirstBuilding(9).Coins(), last);
}

TEST_F(BuildingToolsTest, UpgradePricesFollowTheRankWithinTheArea) {
    const auto* firstAbroad = AddSecondArea(false).playerBuilding.get();
    const auto* secondAtHome =
        world.AddBuilding(Hospital, TestWorld::At(300, 0)).playerBuilding.get();
    // Read from the table, so the expected prices hold whatever number its first slot has.
    const int firstSlot = world.Get<GameConfig>().buildingUpgradesV2.dataArray.front().building;
    EXPECT_EQ(Upgrades().GetBuildingUpgradeCosts(firstAbroad).Coins(), 2001 + 100 * firstSlot);
    // The second building at home uses the next slot, hence the extra 100, and an upgrade from
    // level 2 reads count 3. Without a level, as above, the building's own level 0 leads to count
    // 1.
    EXPECT_EQ(Upgrades().GetBuildingUpgradeCosts(secondAtHome, 2).Coins(), 1103 + 100 * firstSlot);
}

TEST_F(BuildingToolsTest, BuildingsPastTheLastSlotOfAMergedAreaShareIt) {
    // With the station this makes 16 buildings at home, indexes 0 to 15. The one in the merged
    // area continues the count with 16 and pays the same as index 15.
    for (int i = 1; i < 16; ++i) world.AddBuilding(Hospital, TestWorld::At(i, 0));
    const auto* seventeenth = AddSecondArea(true).playerBuilding.get();
    EXPECT_EQ(Buildings().GetBuildingSpawnIndex0Based(seventeenth), 16);
    EXPECT_EQ(Upgrades().GetBuildingUpgradeCosts(seventeenth),
              Upgrades().GetBuildingUpgradeCosts(world.Building(15).playerBuilding.get()));
}

TEST_F(BuildingToolsTest, AnUpgradeCountsOnceItHasFinished) {
    const PlayerBuilding& station = *Station().playerBuilding;
    world.SetLevel(Station(), 3);
    // Read before the upgrade starts, as it is the time for the step from level 3 to 4.
    const int duration = Upgrades().GetBuildingUpgradeDuration(station);
    Upgrades().UpgradeBuilding(station);
    // Capacity is the level plus one. It stays at 4 while the work goes on, and both the fifth
    // place and tier C arrive with level 4.
    EXPECT_EQ(Upgrades().GetBuildingCapacity(station), 4);
    EXPECT_EQ(Upgrades().UpgradingLotsInScene(Fire, 0).size(), 1U);
    EXPECT_FALSE(Units().IsUnlocked(Type(UnlockLevel::C)));

    world.PassTime(TimeSpan::FromSeconds(duration + 1));
    world.Step();
    EXPECT_EQ(Upgrades().GetBuildingCapacity(station), 5);
    EXPECT_TRUE(Units().IsUnlocked(Type(UnlockLevel::C)));
}

TEST_F(BuildingToolsTest, EverySecondLevelUnlocksATierOfItsTypeInItsArea) {
    using enum UnlockLevel;
    SceneBuilding& abroad = AddSecondArea(false);
    int level = 0;
    for (const UnlockLevel tier : {A, A, B, B, C, C, D, D}) {
        // Runs through levels 0 to 7; the tier moves up at 2, 4 and 6. The station at home stays
        // at level 0, which is why area 0 still gives A afterwards.
        world.SetLevel(abroad, level++);
        EXPECT_EQ(Upgrades().GetHighestBuildingUnlockLevel(Fire), tier);
        EXPECT_EQ(Upgrades().GetHighestBuildingUnlockLevel(Fire, 1), tier);
    }
    EXPECT_EQ(Upgrades().GetHighestBuildingUnlockLevel(Fire, 0), A);
    // A type without any building gives the lowest tier, not an empty result.
    EXPECT_EQ(Upgrades().GetHighestBuildingUnlockLevel(Hospital), A);
    EXPECT_TRUE(Upgrades().HasMaxBuildingUpgradeLevel(Fire));
    EXPECT_FALSE(Upgrades().FindHighestLevelBuilding(0, Hospital));
}

TEST_F(BuildingToolsTest, OnlyBuiltBuildingsOfferLotsAndBoughtUnitsClaimThem) {
    world.SetLevel(Station(), 2);
    world.AddUnit(Station());
    const auto site = world.AddBuilding(Fire, TestWorld::At(300, 0)).playerBuilding;
    // Finishes a day from now, so this station counts as still under construction.
    site->purchaseTimeFinishUtc = StartOfTests().AddDays(1);

    const ParkingLots lots = Buildings().FreeParkingLotsInScene(Fire, 0);
    // Level 2 gives three places, one of them taken. The site is left out here and counts as full,
    // although the total capacity of 4 below includes its single place.
    EXPECT_EQ(lots.total, 3);
    EXPECT_EQ(lots.freeByBuilding, (LotsByBuilding{{Station().playerBuilding, 2}}));
    EXPECT_EQ(Upgrades().GetTotalBuildingCapacity(), 4);
    EXPECT_TRUE(Upgrades().FindIsBuildingFull(*site));

    // A bought unit that is not yet placed claims a place: the first leaves one of the two, the
    // second leaves none.
    Buy(Type());
    EXPECT_TRUE(Upgrades().HasFreeParking(Fire, 0));
    Buy(Type());
    EXPECT_FALSE(Upgrades().HasFreeParking(Fire, 0));
}

TEST_F(BuildingToolsTest, RelocationKeepsIdentitiesTimesAndTheLevel) {
    // Shared pointers are kept, because the scene objects are gone by the time their data is
    // compared.
    const auto station = Station().playerBuilding;
    world.SetLevel(Station(), 3);
    const auto first = world.AddUnit(Station()).playerUnit;
    const auto second = world.AddUnit(Station()).playerUnit;
    world.SendOnPatrol(world.Unit(), TestWorld::At(200, 0));
    // The price equals that of the last upgrade made, from level 2 to 3.
    EXPECT_EQ(Buildings().GetRelocationCost(station.get()),
              (Costs{{CurrencyType::Coins,
                      Upgrades().GetBuildingUpgradeCosts(station.get(), 2).Coins()}}));

    Buildings().MoveToInventory(Station());
    EXPECT_FALSE(Buildings().FindPlayerBuilding(station->guid));
    // From here on the checks see what was saved, not what was still in memory.
    world.Restart();

    std::vector<std::string> guids;
    for (const auto& purchase : world.Saved().unplacedPurchases) {
        guids.push_back(purchase->guid);
        EXPECT_EQ(purchase->purchaseTimeOverride.value().purchaseTimeFinishUtc,
                  station->purchaseTimeFinishUtc);
    }
    // The building comes first and its units follow in their old order, all with the guids they
    // had before.
    EXPECT_EQ(guids, (std::vector{station->guid, first->guid, second->guid}));
    EXPECT_TRUE(world.Saved().units.empty() && world.Saved().patrols.empty());
    // The level still counts while the building waits to be placed.
    EXPECT_EQ(Upgrades().GetHighestBuildingLevel(Fire, 0), 3);

    // The level is that of the one that waits to be placed, so no placed station has it.
    world.SetLevel(world.AddBuilding(Fire, TestWorld::At(300, 0)), 1);
    EXPECT_FALSE(Upgrades().FindHighestLevelBuilding(0, Fire));
}

TEST_F(BuildingToolsTest, OnlyUnitsThatFitMoveIntoARelocatedBuilding) {
    // Level 1 has two places. The hospital's unit is passed over for its type, the next two fit,
    // and the last one finds no room.
    world.SetLevel(Station(), 1);
    const BuildingTools::Purchases waiting{Buy(Type(UnlockLevel::A, Hospital)), Buy(Type()),
                                           Buy(Type()), Buy(Type())};
    EXPECT_EQ(Buildings().SelectUnitsToMoveIn(*Station().playerBuilding, waiting),
              (BuildingTools::Purchases{waiting[1], waiting[2]}));
}

TEST_F(BuildingToolsTest, ASaleNeedsAnotherBuildingAndRoomForTheUnits) {
    EXPECT_FALSE(Buildings().CheckCanSell(&Station()));
    world.SetLevel(world.AddBuilding(Hospital, TestWorld::At(300, 0)), 5);
    // Without units any other building is enough, even one of another type.
    EXPECT_TRUE(Buildings().CheckCanSell(&Station()));

    world.AddUnit(Station());
    AddSecondArea(false);
    Buildings().Sell(&Station());
    EXPECT_EQ(world.Saved().buildings.size(), 3U) << "Lots of other types and areas are no help.";

    world.AddBuilding(Fire, TestWorld::At(-300, 0));
    // The new station has one place, just enough for the single unit.
    EXPECT_TRUE(Buildings().CheckCanSell(&Station()));
    // A building that is not finished cannot be sold, even though the other conditions are met.
    Station().playerBuilding->purchaseTimeFinishUtc = StartOfTests().AddDays(1);
    EXPECT_FALSE(Buildings().CheckCanSell(&Station()));
}

TEST_F(BuildingToolsTest, ASaleRefundsAFifthAndClosesTheRanks) {
    const auto station = Station().playerBuilding;
    world.SetLevel(Station(), 2);
    world.AddUnit(Station());
    const auto heir = world.AddBuilding(Fire, TestWorld::At(300, 0)).playerBuilding;
    // 1001 is the price of the second building, as two stand here, followed by the upgrades from
    // level 0 and level 1.
    const auto paid = 1001 + Upgrades().GetBuildingUpgradeCosts(station.get(), 0).Coins() +
                      Upgrades().GetBuildingUpgradeCosts(station.get(), 1).Coins();
    const Costs revenue = Buildings().GetSellRevenue(&Station());
    // Adding 4 before dividing rounds up. The coins end in 4, so a fifth of them is never whole.
    // The tickets come from three rows of 7: a fifth of 21 is 4.2, which gives 5.
    EXPECT_EQ(revenue.Coins(), (paid + 4) / 5);
    EXPECT_EQ(revenue.Get(CurrencyType::T1), 5);

    const auto coins = world.Saved().inventory.GetCurrencyAmount(CurrencyType::Coins);
    Buildings().Sell(&Station());
    world.Run(15);
    EXPECT_EQ(world.Saved().inventory.GetCurrencyAmount(CurrencyType::Coins),
              coins + revenue.Coins());
    EXPECT_EQ(world.Saved().buildingStates.size(), 1U);
    // The remaining station moves up from index 1 to 0, so later prices by rank have no gap.
    EXPECT_EQ(world.Saved().buildingStates[heir->guid].spawnIndex, 0);
    EXPECT_TRUE(world.Saved().buildingUpgradesIndividual.empty());
    // The unit of the sold station is not lost but goes to the inventory, where it is counted only
    // if the flag is set.
    EXPECT_EQ(Units().UnitsInInventory(Fire, true, 0), 1);
    EXPECT_EQ(Units().UnitsInInventory(Fire, false, 0), 0);
}

}  // namespace
}  // namespace vusk::test
