/*
 * Checks how a stored player statistic becomes the whole number on screen, and how events in a
 * running world change the stored one. The world tests read the statistics straight from the save
 * after each event, so they see what the controllers wrote there.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "progression/profile/PlayerStatsController.h"
#include "progression/profile/PlayerStatsView.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"

namespace vusk::test {
namespace {

using enum PlayerProfileStat;

TEST(PlayerStatsTest, ValuesAreShownInWholeDisplayUnits) {
    struct Case {
        PlayerProfileStat stat;
        double stored;
        int metric, imperial;
    };
    // The expected distances fit cutting to whole kilometres first, then converting and rounding:
    // 100'999 m is 100 km, 62.1 miles, shown as 62, while converting the full distance would give
    // 62.8 and so 63. A count is rounded instead, so 3.5 becomes 4.
    for (const Case c : {Case{DistanceDriven, 999, 0, 0},
                         {DistanceDriven, 1499, 1, 1},
                         {DistanceFlown, 100'999, 100, 62},
                         {SizeOfPlayArea, 12.5e6, 12, 5},
                         {ArrestsCount, 3.5, 4, 4}}) {
        EXPECT_EQ(PlayerStatsView::DisplayValue(c.stat, c.stored, true), c.metric) << c.stored;
        EXPECT_EQ(PlayerStatsView::DisplayValue(c.stat, c.stored, false), c.imperial) << c.stored;
    }
}

TEST(PlayerStatsTest, TheWorldKeepsThemUpToDate) {
    TestWorld game;
    game.Begin();
    const PlayerStatsSaveData& stats = game.Saved().playerStats;
    game.AddUnit(game.AddBuilding(BuildingType::Firestation));
    game.Step(2);
    EXPECT_EQ(stats.Get(FleetSize), 1);
    EXPECT_GT(stats.Get(SizeOfPlayArea), 0);

    // The flag books the whole 700 as flown, so nothing may appear under driven.
    game.Get<PlayerStatsController>().IncrementDistance(700, true, *game.Saved().units.front());
    EXPECT_EQ(stats.Get(DistanceFlown), 700);
    EXPECT_EQ(stats.Get(DistanceDriven), 0);

    game.Get<HotspotsController>().OnHotspotSolved();
    EXPECT_EQ(stats.Get(HotspotsResolvedCount), 1);
}

TEST(PlayerStatsTest, AnOperationCountsForTheServicesThatItNeeded) {
    TestWorld game;
    game.Begin();
    game.AddOperation(TestWorld::At(200, 0));
    const auto operation = game.Saved().operations.back();
    // Data2 hands out a const pointer, hence the cast. Fixing the list makes the counts below
    // follow from these names: two Rettungswagen give two lives saved, and no police vehicle means
    // no arrests.
    const_cast<OperationsData*>(operation->Data2())->unitsnames = {"Rettungswagen", "Rettungswagen",
                                                                   "Rüstwagen"};
    game.Get<OperationsController>().OnOperationFinished(operation);

    const PlayerStatsSaveData& stats = game.Saved().playerStats;
    EXPECT_EQ(stats.Get(LivesSavedCount), 2);
    EXPECT_THAT(stats.Get(FiresResolvedCount), testing::AnyOf(3, 4));
    EXPECT_EQ(stats.Get(ArrestsCount), 0);
    EXPECT_EQ(stats.Get(OpsResolvedCount), 1);
}

}  // namespace
}  // namespace vusk::test
