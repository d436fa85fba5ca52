/*
 * Sets up small worlds of numbered play areas on a grid of 500 m cells and checks what the
 * controller then reports: discovered cells, borders, merges, distances, locks and the selected
 * area. Places are given in cells east and north through At(), and Build() puts a building into an
 * area. A building discovers the 13 cells at most two steps away, with steps counted along the
 * axes, and many expected numbers follow from that diamond. Building, removing and placing modes
 * change the cells, so the checks come after each such call.
 */
#include <gmock/gmock.h>

#include "map/geo/MapMath.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/GridGame.h"
#include "tests/support/LogCapture.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr BuildingType Hospital = BuildingType::Hospital;
constexpr BuildingType Fire = BuildingType::Firestation;

class GridControllerTest : public testing::Test, public GridGame, public Owner {
protected:
    /// -1 off the play areas.
    int AreaAt(int east, int north) {
        // Zero is a valid area, so this start value can't show a miss; the returned flag decides
        // that.
        int area = 0;
        return Grid().IsOnDiscoveredCell(At(east, north), area) ? area : -1;
    }

    const GridCellData* CellAt(int east, int north) {
        return Grid().FindDiscoveredCell(Grid().ToCellPosition(At(east, north)));
    }

    // Ask this only about locked cells, as at() has no entry to give for others. False then means
    // locked, but not on account of another area.
    bool IsLockedRed(int east, int north) {
        return Grid().LockedCells().at(Grid().ToCellPosition(At(east, north))).IsOtherArea();
    }
};

TEST_F(GridControllerTest, APlaceKeepsItsCellWhereverTheMapIs) {
    for (const Vector2d place : {Vector2d{48.14, 11.58}, {-33.87, 151.21}, {37.77, -122.42}}) {
        const CellCenter cell = Grid().ComputeCellCenterPosition(place);
        EXPECT_LT(MapMath::Distance(place, cell.coords), 300);
        for (const Vector2d center : {place, Vector2d{0, 179}, {60, -175}}) {
            for (const float zoom : {3.0F, 14.6F, 20.0F}) {
                LookAt(center, zoom);
                EXPECT_EQ(Grid().ToCellPosition(place), cell.position);
                EXPECT_LT(MapMath::Distance(Grid().CellPosToCoords(cell.position), cell.coords),
                          0.01);
            }
        }
    }
    // At the equator a cell is 0.0045 degrees wide.
    EXPECT_EQ(Grid().ToCellPosition({0.002, -0.002}), CellPosition{});
    // Cells are centred on multiples of that width, so an edge lies at 0.00225: 0.002 still rounds
    // to 0 and 0.0025 to one step. Longitude goes into the first number, latitude into the third.
    EXPECT_EQ(Grid().ToCellPosition({0.0025, -0.0025}), (CellPosition{-1, 0, 1}));
}

TEST_F(GridControllerTest, NothingIsDiscoveredWithoutTheTutorialOperation) {
    Saved().tutorialOp = nullptr;
    Build(0, 0, 0);
    EXPECT_THAT(Grid().DiscoveredCells(), IsEmpty());
    EXPECT_FALSE(Grid().IsGridBuilt());
}

TEST_F(GridControllerTest, TheTutorialBeginsAroundTheFirstOperationAndMovesToTheFirstBuilding) {
    Saved().isTutorial3Finished = false;
    Saved().operations = {Saved().tutorialOp};
    Saved().tutorialOp->coords = At(0, 0);
    Get<ISaveGameManager>().OnSaveGameLoaded(Get<ISaveGameManager>().GetSaveGame());
    EXPECT_THAT(Grid().DiscoveredCells(), SizeIs(13));
    EXPECT_EQ(AreaAt(-2, 0), 0);

    int uncovered = 0;
    Grid().OnGridCellUncovered.Subscribe(this, [&] { ++uncovered; });
    Build(0, 2, 0);
    EXPECT_THAT(Grid().DiscoveredCells(), SizeIs(13));
    EXPECT_EQ(AreaAt(-2, 0), -1);
    // The diamonds around (0, 0) and (2, 0) share five cells, three in the row itself and one on
    // either side, so 13 - 5 = 8 are new.
    EXPECT_EQ(uncovered, 8);
    EXPECT_FALSE(CellAt(3, 0)->gridCell.IsBorderCell());
    EXPECT_TRUE(CellAt(0, 0)->gridCell.IsBorderCell());
    EXPECT_TRUE(CellAt(0, 0)->gridCell.IsBorderActive(CardinalDirection::West));
    EXPECT_FALSE(CellAt(0, 0)->gridCell.IsBorderActive(CardinalDirection::East));
    EXPECT_EQ(CellAt(3, 0)->DebugString(), "minD: 1, a: 0");
}

TEST_F(GridControllerTest, AnAreasCentreCountsOnlyUntilItHasABuilding) {
    Build(0, 0, 0);
    const int area = Areas().AddNewArea(At(20, 0));
    EXPECT_EQ(AreaAt(18, 0), area);
    Build(area, 22, 0);
    EXPECT_EQ(AreaAt(18, 0), -1);
    EXPECT_EQ(Grid().FindPlayAreaSize(), 26 * 500 * 500);
}

TEST_F(GridControllerTest, AreasMergeOverEdgesOnlyAndNotThroughAThird) {
    Build(0, 0, 0);
    Build(1, 5, 0);
    Build(2, 9, 0);
    Build(3, -3, 3);
    // Area 0 ends at column 2 and area 1 begins at 3, so they share an edge. Area 3 meets area 0
    // at corners alone, such as (-2, 2) against (-1, 1).
    EXPECT_TRUE(Grid().AreMergedAreas(1, 0));
    EXPECT_TRUE(Grid().AreMergedAreas(1, 2));
    EXPECT_FALSE(Grid().AreMergedAreas(0, 2));
    EXPECT_FALSE(Grid().AreMergedAreas(0, 3));
    EXPECT_EQ(AreaAt(7, 0), 1) << "The shared cell stays with the area that came first.";
    // 13 cells of its own and 13 of area 1; area 2 merges with area 1 but not with area 0, so it
    // adds nothing.
    EXPECT_EQ(Grid().FindPlayAreaCellCount(0), 26);
    // Columns 7 to 11 without the shared cell at 7, which leaves four.
    EXPECT_EQ(Grid().GetCellsExtent(2).width, 4);
    EXPECT_EQ(Grid().GetCellsExtent(2).height, 5);
    Grid().PrintMergedAreas();
    EXPECT_TRUE(LogCapture::Contains("mergedAreas: 0&1, 1&2"));
}

TEST_F(GridControllerTest, RemovingABuildingShrinksAndSplits) {
    Build(0, 0, 0);
    const auto bridge = Build(1, 5, 0);
    Build(1, 10, 0);
    std::vector<int> shrunk;
    // Cells, merges and borders are already up to date when the event comes, so a listener may
    // read them. 39 cells have become 26, and columns 3 to 7 now part the two areas.
    Grid().OnGridShrinked.Subscribe(this, [&](int area) {
        shrunk.push_back(area);
        EXPECT_THAT(Grid().DiscoveredCells(), SizeIs(26));
        EXPECT_FALSE(Grid().AreMergedAreas(0, 1));
        EXPECT_TRUE(CellAt(2, 0)->gridCell.IsBorderActive(CardinalDirection::East));
    });
    Remove(bridge);
    EXPECT_THAT(shrunk, ElementsAre(1));
}

TEST_F(GridControllerTest, MeasuresDistancesToBuildingsOfAllAreas) {
    Build(4, 0, 0, Hospital);
    Build(2, 8, 0, Fire);
    int area = -1;
    // Five steps from a building are close enough. (-3, 3) is 3 + 3 = 6 steps from the hospital
    // and fails, which also sets the area back to 0.
    EXPECT_TRUE(Grid().IsOnDiscoveredCellOrCloseEnoughForBuilding(At(5, 0), area));
    EXPECT_EQ(area, 4) << "The first in the save game, not the nearest.";
    EXPECT_FALSE(Grid().IsOnDiscoveredCellOrCloseEnoughForBuilding(At(-3, 3), area));
    EXPECT_EQ(area, 0);

    bool hasType = false;
    EXPECT_EQ(Grid().GetMinCellDistanceToBuildingType(At(1, -2), Fire, hasType), 9);
    EXPECT_TRUE(hasType);
    EXPECT_EQ(
        Grid().GetMinCellDistanceToBuildingType(At(0, 0), BuildingType::Policestation, hasType),
        GridCellData::NoDistance);
    EXPECT_FALSE(hasType);
}

TEST_F(GridControllerTest, PlacingABuildingWidensItsAreaAndLocksTheRest) {
    Build(0, 0, 0, Hospital);
    Build(1, 12, 0, Fire);

    // With another hospital to place, cells up to three steps from the present one are locked and
    // area 0 is discovered up to five steps. Area 1 locks nine steps around its building, which
    // reaches 12 - 9 = 3. Where both locks meet, the other area's red wins.
    BeginPlacing(0, Hospital);
    EXPECT_FALSE(IsLockedRed(-3, 0));
    EXPECT_TRUE(IsLockedRed(3, 0)) << "Both locks reach here.";
    EXPECT_FALSE(Grid().IsOnLockedCell(At(-4, 0)));
    EXPECT_EQ(CellAt(0, 0), nullptr);
    EXPECT_EQ(CellAt(12, 0), nullptr);
    EXPECT_EQ(CellAt(-6, 0), nullptr);
    int area = -1;
    EXPECT_FALSE(Grid().IsOnDiscoveredCell(At(-5, 0), area));
    // The added ring is discovered but is not play area; the last argument lets it count.
    EXPECT_TRUE(Grid().IsOnDiscoveredCell(At(-5, 0), area, true));

    EndPlacing();
    EXPECT_THAT(Grid().LockedCells(), IsEmpty());
    EXPECT_THAT(Grid().DiscoveredCells(), SizeIs(26));
    EXPECT_EQ(AreaAt(0, 0), 0);
    EXPECT_EQ(AreaAt(12, 0), 1);
}

TEST_F(GridControllerTest, MergedAreasArePartedOnlyWhileABuildingIsPlaced) {
    Build(0, 0, 0);
    Build(1, 5, 0);
    BeginPlacing(0, Fire);
    EXPECT_FALSE(Grid().AreMergedAreas(0, 1));
    EXPECT_THAT(Grid().LockedCells(), IsEmpty());
    // Two columns beyond area 1's usual edge at 7: a merged area is widened too, not locked.
    ASSERT_NE(CellAt(9, 0), nullptr);
    EXPECT_FALSE(CellAt(5, 0)->isOnPlayArea);

    EndPlacing();
    EXPECT_TRUE(Grid().AreMergedAreas(0, 1));
    EXPECT_EQ(Grid().FindPlayAreaCellCount(1), 26);
}

TEST_F(GridControllerTest, PlacingAnAreaLocksBuildingsAndChosenPlaces) {
    Build(0, 0, 0);
    Areas().RequestPlayAreaLocation(2, false, {}, {});
    // A diamond of nine steps has 2 * 9 * 10 + 1 = 181 cells. (4, 5) is nine steps away and
    // locked, (5, 5) is ten and free.
    EXPECT_THAT(Grid().LockedCells(), SizeIs(181));
    EXPECT_TRUE(Grid().IsOnLockedCell(At(4, 5)));
    EXPECT_FALSE(Grid().IsOnLockedCell(At(5, 5)));
    ChooseAreaLocation(30, 0);
    EXPECT_TRUE(IsLockedRed(21, 0));

    Areas().SetAreaSpawnMode(false);
    EXPECT_THAT(Grid().LockedCells(), IsEmpty());
    EXPECT_THAT(Grid().DiscoveredCells(), SizeIs(13));
}

TEST_F(GridControllerTest, RelocatingTheHomeBaseClearsTheMap) {
    Build(0, 0, 0);
    Areas().RequestPlayAreaLocation(1, true, {}, {});
    EXPECT_THAT(Grid().LockedCells(), IsEmpty());
    EXPECT_THAT(Grid().DiscoveredCells(), IsEmpty());
}

TEST_F(GridControllerTest, TheSelectionFollowsTheMapsCentre) {
    Build(0, 0, 0);
    Build(3, 20, 0);
    std::vector<int> changes;
    Areas().OnPlayAreaChanged.Subscribe(this, [&](int area) { changes.push_back(area); });
    // 20 and 21 both lie in area 3, so the second move raises no event. 10 lies in no area and
    // gives -1, which the last valid selection ignores.
    for (const int east : {20, 21, 10}) {
        LookAt(At(east, 0), 16);
        Step(2);
    }
    EXPECT_THAT(changes, ElementsAre(3, -1));
    EXPECT_EQ(Areas().LastValidSelectedPlayArea(), 3);
}

TEST_F(GridControllerTest, RandomPlacesStayWithinTheirBounds) {
    Build(0, 0, 0);
    const GridCellData& cell = *CellAt(1, 0);
    double farthest = 0;
    for (int draw = 0; draw < 200; ++draw) {
        const Vector2d inCell = GridController::GetRandomCoords(cell, 0);
        EXPECT_EQ(Grid().ToCellPosition(inCell), cell.cellPosition);
        farthest = std::max(farthest, MapMath::Distance(inCell, cell.cellCoords));
        const Vector2d inRing = GridController::GetRandomCoords(cell.cellCoords, 200, 300);
        EXPECT_NEAR(MapMath::Distance(inRing, cell.cellCoords), 250, 51);
    }
    // The farthest of 200 random draws varies from run to run, hence the wide tolerance.
    EXPECT_NEAR(farthest, 165, 12);
    EXPECT_LT(MapMath::Distance(GridController::GetRandomCoords(cell, 0.7F), cell.cellCoords), 0.1);
}

}  // namespace
}  // namespace vusk::test
