/*
 * Tests how buildings are gathered into play areas and what the controller then says of them.
 * Build places a building by area id and position; buildings 5 apart form one group even under
 * different ids, while those 10 or more apart under different ids stay separate. Names, indexes,
 * paging, prices and the limit all go by these groups and not by the single ids. The records in
 * the saved game follow some frames after the buildings, so a test that reads them has to step
 * first.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "map/geo/MapMath.h"
#include "platform/toolkit/Localization.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "tests/support/GridGame.h"
#include "tests/support/LogCapture.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;

// Is an Owner as well, because a subscription to an event is made in the name of one.
class PlayAreasControllerTest : public testing::Test, public GridGame, public Owner {};

TEST_F(PlayAreasControllerTest, ANewGameHasNoAreaAndAddsAreaZero) {
    EXPECT_FALSE(Areas().HasValidPlayArea());
    // Without a building the count is 1 and not 0, and an unknown id such as 5 falls back to area
    // 0.
    EXPECT_EQ(Areas().PlayAreaCount(), 1);
    EXPECT_EQ(Areas().MergedPlayAreasCount(), 1);
    EXPECT_EQ(Areas().GetSanitizedPlayArea(5), 0);
    EXPECT_EQ(Areas().GetNextArea(5, 1), 0);
    EXPECT_EQ(Areas().GetAreaDisplayName(0), "");
    // The first new area takes the id 0, although the count was 1 before it.
    EXPECT_EQ(Areas().AddNewArea(At(0, 0)), 0);
    EXPECT_EQ(Areas().AddNewArea(At(20, 0)), 1);
}

TEST_F(PlayAreasControllerTest, EachGroupOfBuildingsGetsOneRecordAFrameLater) {
    Build(0, 0, 0);
    Build(1, 5, 0);
    const auto apart = Build(2, 30, 0);
    // Placing a building makes no record by itself; that happens while the game steps.
    EXPECT_TRUE(Saved().areas.empty());
    Step(2);
    ASSERT_EQ(Saved().areas.size(), 2U);
    EXPECT_EQ(Saved().areas[0]->playArea, 0);
    // The second record carries the area id of its building, 2, not its place in the list.
    EXPECT_EQ(Saved().areas[1]->playArea, 2);
    EXPECT_EQ(Saved().areas[1]->coords, apart->coords);
}

TEST_F(PlayAreasControllerTest, AGroupKeepsItsIndexAndNameWhicheverIdStandsForIt) {
    Build(0, 0, 0)->fullCityName = "Ashby";
    Build(2, 30, 0)->fullCityName = "Bexley";
    Build(1, 35, 0);
    EXPECT_THAT(Areas().MergedPlayAreas(), ElementsAre(0, 2));
    // The group of 1 and 2 is known by 2 in MergedPlayAreas but by 1 here and in the inventory's
    // list. Index and name must therefore come out the same for either id.
    EXPECT_EQ(Areas().GetSanitizedPlayArea(2), 1);
    EXPECT_THAT(Areas().FindInventoryPlayAreas(), ElementsAre(0, 1));
    for (const int id : {1, 2}) {
        EXPECT_EQ(Areas().GetAreaIndexBase0(id), 1);
        EXPECT_EQ(Areas().GetAreaDisplayName(id), "Bexley");
    }
    // An id without buildings is answered with the first area's index and name.
    EXPECT_EQ(Areas().GetAreaIndexBase0(9), 0);
    EXPECT_EQ(Areas().GetAreaDisplayName(9), "Ashby");
}

TEST_F(PlayAreasControllerTest, AUnitLiesWhereItsHomeDoes) {
    const auto home = Build(0, 0, 0);
    const auto merged = Build(1, 5, 0);
    const auto apart = Build(2, 30, 0);
    const auto unit = std::make_shared<PlayerUnit>();
    // A unit is placed through the guid of its home. With a guid that no building has it lies in
    // no area, not even in area 0.
    unit->playerBuildingGuid = "gone";
    EXPECT_FALSE(Areas().IsSamePlayArea(unit, 0));
    unit->playerBuildingGuid = home->guid;
    // The home has area id 0 and the other building id 1, but they stand 5 apart and share a
    // group.
    EXPECT_TRUE(Areas().IsSamePlayArea(unit, merged));
    EXPECT_FALSE(Areas().IsSamePlayArea(unit, apart));
    EXPECT_FALSE(Areas().IsSamePlayArea(nullptr, home));
}

TEST_F(PlayAreasControllerTest, PagesThroughTheSortedGroups) {
    // Built in the order 5, 0, 2, so that the results below show the sorting: the groups are paged
    // as 0, 2, 5 and wrap around at both ends.
    for (const int id : {5, 0, 2}) Build(id, 20 * id, 0);
    EXPECT_EQ(Areas().GetNextArea(5, 1), 0);
    EXPECT_EQ(Areas().GetNextArea(0, -1), 5);
    // No group has the id 3. Paging then goes on as if from the first group, which leads to 2.
    EXPECT_EQ(Areas().GetNextArea(3, 1), 2);
    EXPECT_EQ(Areas().GetLastArea(), 5);
    EXPECT_EQ(Areas().FindNextSequentialPlayArea(2), 5);
    EXPECT_EQ(Areas().FindNextSequentialPlayArea(3), 0);
    EXPECT_EQ(LogCapture::Count("Find to find previousPlayArea"), 1);
    // A new id is one above the highest in use, 5 + 1 = 6; the gaps at 1, 3 and 4 are not filled.
    EXPECT_EQ(Areas().AddNewArea(At(-20, 0)), 6);
}

TEST_F(PlayAreasControllerTest, NamesFallBackAndAreToldApart) {
    for (const int id : {0, 1, 2}) Build(id, 20 * id, 0)->fullCityName = "Ashby";
    Build(7, -20, 0);
    // Areas with the same city are told apart by their place in the order, counted from 1. Area 7
    // has no city and is fourth, hence "Area 4" and not "Area 7".
    EXPECT_EQ(Areas().GetAreaDisplayName(2), "Ashby 3");
    EXPECT_EQ(Areas().GetAreaDisplayName(7), "Area 4");

    Areas().SetAreaName(0, "Home");
    // No name at all leaves the earlier "Home" in place, whereas the blank name below replaces the
    // city and brings up the numbered fallback.
    Areas().SetAreaName(0, std::nullopt);
    Areas().SetAreaName(1, " ");
    EXPECT_EQ(Areas().GetAreaDisplayName(0), "Home");
    EXPECT_EQ(Areas().GetAreaDisplayName(1), "Area 2");
    // The number is gone because no other area is shown as "Ashby" any more. The initial name of
    // area 0 still is, since it ignores the name that was set.
    EXPECT_EQ(Areas().GetAreaDisplayName(2), "Ashby");
    EXPECT_EQ(Areas().GetInitialName(0), "Ashby");

    Localization::SetCurrentLanguage("German");
    EXPECT_EQ(Areas().GetAreaDisplayName(1), "Gebiet 2");
    EXPECT_EQ(Areas().GetInitialName(7), "Gebiet 4");
}

TEST_F(PlayAreasControllerTest, PriceAndLimitCountGroups) {
    auto& config = Get<GameConfig>();
    config.playAreaCosts.dataArray = {{.playareacount = 0, .coins = 100},
                                      {.playareacount = 1, .coins = 200}};
    config.buildingCostsV2.dataArray = {{.area = 2, .coins = 2}, {.area = 3, .coins = 3}};
    ASSERT_EQ(config.MaxPlayAreas(), 3);

    Build(0, 0, 0);
    Build(1, 5, 0);
    // Areas 0 and 1 are one group, so the next area is the second: 100 from the first row and 2
    // for a building in area 2.
    EXPECT_EQ(Areas().GetNewPlayAreaCost().Coins(), 102);
    Build(2, 30, 0);
    Build(3, 40, 0);
    EXPECT_TRUE(Areas().HasMaxAreaCount());
    // With three groups there is no further row, and the last ones apply: 200 + 3 = 203.
    EXPECT_EQ(Areas().GetNewPlayAreaCost().Coins(), 203);
    // Stands 5 from the building at 30 and 5 from the one at 40 and so joins them. Two groups are
    // left, which is below the limit of 3.
    Build(3, 35, 0);
    EXPECT_FALSE(Areas().HasMaxAreaCount());
}

TEST_F(PlayAreasControllerTest, AWiderAreaIsShownFromFurtherOut) {
    Vector2d center;
    // Without buildings the view is the start location at the closest of the three zooms tested
    // here.
    EXPECT_FLOAT_EQ(Areas().ComputeZoomTargetForPlayArea(0, center), 15.95F);
    EXPECT_EQ(center, Saved().startLocation);

    Build(0, 0, 0);
    Build(0, 2, 0);
    // Buildings at 0 and 2 put the centre at 1 and the zoom 0.4 lower; the one at 12 below lowers
    // it by another 0.6.
    EXPECT_FLOAT_EQ(Areas().ComputeZoomTargetForPlayArea(0, center), 15.55F);
    EXPECT_LT(MapMath::Distance(center, At(1, 0)), 1);
    Build(0, 12, 0);
    EXPECT_FLOAT_EQ(Areas().ComputeZoomTargetForPlayArea(0, center), 14.95F);
}

TEST_F(PlayAreasControllerTest, ASecondRequestChangesThePurposeButNotTheMode) {
    std::vector<bool> modes;
    Areas().OnAreaSpawnModeChanged.Subscribe(this, [&](bool isOn) { modes.push_back(isOn); });
    Areas().RequestPlayAreaLocation(1, false, {}, {});
    EXPECT_FALSE(Areas().IsHomebaseRelocationMode());
    Areas().RequestPlayAreaLocation(1, true, {}, {});
    EXPECT_TRUE(Areas().IsHomebaseRelocationMode());
    Areas().SetAreaSpawnMode(false);
    EXPECT_FALSE(Areas().IsHomebaseRelocationMode());
    // The second request came while the mode was already on, so the listener heard of one start
    // and one end only.
    EXPECT_THAT(modes, ElementsAre(true, false));
}

}  // namespace
}  // namespace vusk::test
