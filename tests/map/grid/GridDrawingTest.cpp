/*
 * Checks how the grid is drawn, first from the tiles that the drawing computes and then from the
 * colours of rendered pictures. BuildBorderTiles turns the player's cells into rectangles that
 * cover what lies around them. The picture tests sample the middle of a cell and compare it with
 * the bare map or an earlier grab, which works only while camera and style stay the same between
 * both images. They run once for each map style.
 */
#include <gmock/gmock.h>

#include "map/areas/PlaceAreasGridPreview.h"
#include "map/grid/GridDrawing.h"
#include "map/view/MapStyleController.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Widget.h"
#include "screens/main/MainView.h"
#include "tests/support/GridGame.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A tile is a range of columns and a range of rows, both ends included. Around the cell in column
// 4, row 7, the side tiles end at 3 and begin at 5 in that row alone, while two more cover the
// rows up to 6 and from 8 on.
TEST(BorderTileTest, SurroundsTheCellsAndFillsTheGaps) {
    EXPECT_THAT(BuildBorderTiles({}), IsEmpty());
    EXPECT_THAT(BuildBorderTiles({{4, 0, 7}}),
                ElementsAre(BorderTile{{-32764, 3}, {7, 7}}, BorderTile{{5, 32772}, {7, 7}},
                            BorderTile{{-32763, 32771}, {-32760, 6}},
                            BorderTile{{-32763, 32771}, {8, 32774}}));
    // The cells come unsorted. Row 5 has columns 6 and 9, which leaves the gap 7 to 8. Rows 3 and
    // 4 have no cell, so two tiles that meet in column 0 span them.
    EXPECT_THAT(BuildBorderTiles({{9, 0, 5}, {1, 0, 2}, {6, 0, 5}}),
                IsSupersetOf({BorderTile{{7, 8}, {5, 5}}, BorderTile{{-65534, 0}, {3, 4}},
                              BorderTile{{0, 65534}, {3, 4}}}));
}

class GridDrawingTest : public testing::Test, public GridGame {
protected:
    /// The mean colour of the middle of a cell.
    QColor ColorAt(const QImage& image, int east, int north) {
        const auto& camera = Get<MapCamera>();
        // value() needs the cell to have a place on the canvas. Canvas units are scaled to image
        // pixels, and a block of 8 by 8 pixels is then smoothed down to one.
        const Vector2d point =
            camera.WorldToCanvas(Get<SlippyMap>().CoordsToWorld(At(east, north))).value() *
            (image.width() / camera.ScreenSize().x);
        return image.copy(static_cast<int>(point.x) - 4, static_cast<int>(point.y) - 4, 8, 8)
            .scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .pixelColor(0, 0);
    }

    std::vector<CellPosition> PreviewedCells() {
        std::vector<CellPosition> cells;
        for (const auto& tile : FindInScene<PlaceAreasGridPreview>()->TilesAreaPreview())
            if (tile.isActive) cells.push_back(tile.cellPos);
        return cells;
    }
};

TEST_F(GridDrawingTest, UndiscoveredCellsBeginAtZoom14AndStayFewAndCentred) {
    Build(0, 0, 0);
    LookAt(At(0, 0), 13.9F);
    EXPECT_THAT(Grid().Drawing().FindUndiscoveredCells(), IsEmpty());

    LookAt(At(0, 0), 14);
    const auto tiles = Grid().Drawing().FindUndiscoveredCells();
    const auto has = [&](int east, int north) {
        // Exactly one, so a tile that is listed twice fails as well.
        return std::ranges::count(tiles, Grid().ToCellPosition(At(east, north)),
                                  &UndiscoveredGridTile::cellPos) == 1;
    };
    EXPECT_LE(tiles.size(), 300U - 13);
    EXPECT_TRUE(has(6, 6) && has(-6, -6));
    // Two steps from the building, so already discovered.
    EXPECT_FALSE(has(1, 1));
}

TEST_F(GridDrawingTest, AStyleChangeKeepsOnlyTheAlphaOfTheLines) {
    Grid().SetAlpha(0.3F);
    Grid().SetBorderAlpha(0.4F);
    // Taken by value, so that it still holds the old colours after the switch.
    const GridColors light = Grid().Drawing().Colors();
    Get<MapStyleController>().SetMapStyle(MapStyle::Dark);
    const GridColors& dark = Grid().Drawing().Colors();
    EXPECT_NE(dark.colorGridOutline, light.colorGridOutline);
    EXPECT_EQ(dark.colorGridInner.a, 0.3F);
    EXPECT_EQ(dark.colorUndiscoveredBg.a, 1);
}

TEST_F(GridDrawingTest, ThePreviewShowsChosenPlacesAndTheCandidateWhileThereIsRoom) {
    Step(3);
    const auto cell = [&](int east) { return Grid().ToCellPosition(At(east, 0)); };
    Areas().RequestPlayAreaLocation(3, true, {}, {});
    ChooseAreaLocation(0, 0);
    View().SetNewAreaLocation(At(60, 0));
    // One of the three requested places is chosen, so the candidate is shown after it. Once all
    // three are chosen it is left out.
    EXPECT_THAT(PreviewedCells(), ElementsAre(cell(0), cell(60)));
    ChooseAreaLocation(20, 0);
    ChooseAreaLocation(40, 0);
    EXPECT_THAT(PreviewedCells(), ElementsAre(cell(0), cell(20), cell(40)));
    Areas().SetAreaSpawnMode(false);
    EXPECT_THAT(PreviewedCells(), IsEmpty());
}

class GridPictureTest : public GridDrawingTest, public testing::WithParamInterface<MapStyle> {
protected:
    void SetUp() override {
        WaitForMap();
        Get<MapStyleController>().SetMapStyle(GetParam());
        // The buildings' labels stand in the middle of their cells, where the colours are read.
        SetCulled(GetStage().GetLayer(Layer::Labels), true);
    }

    QImage Picture(std::string_view name) {
        return Screenshot(fmt::format("grid-{}-{}", name, GetParam()));
    }

    // Leaves the camera alone and the grid switched on, so that the next picture can be compared
    // with this one pixel for pixel.
    QImage BareMap() {
        Grid().SetIsGridEnabled(false);
        const QImage image = Grab();
        Grid().SetIsGridEnabled(true);
        return image;
    }
};

TEST_P(GridPictureTest, ShadesAllButThePlayersCells) {
    Build(0, 0, 0);
    LookAt(At(0, 0), 15.95F);
    Picture("area");

    Build(1, 2, 3);
    Build(2, -1, -7);
    LookAt(At(1, -1), 14.5F);
    const QImage bare = BareMap();
    const QImage image = Picture("merged");
    for (const auto& [east, north] : {std::pair{0, 0}, {2, 3}, {-1, -6}})
        EXPECT_EQ(ColorAt(image, east, north), ColorAt(bare, east, north));
    // Beside a row, above all rows and between them.
    for (const auto& [east, north] : {std::pair{3, 0}, {2, 7}, {0, -4}})
        EXPECT_LT(ColorAt(image, east, north).value(), ColorAt(bare, east, north).value());

    Grid().Drawing().SetIsRunningBorderTiles(true);
    EXPECT_LT(ColorAt(Grab(), 0, 0).value(), ColorAt(bare, 0, 0).value());
}

TEST_P(GridPictureTest, ShowsLocksAndTheBuildingsPreview) {
    Build(0, 0, 0, BuildingType::Firestation);
    Build(0, -2, -3, BuildingType::Hospital);
    Build(1, 3, 10);
    BeginPlacing(0, BuildingType::Firestation);
    LookAt(At(0, 0), 14.4F);
    const QImage before = Grab();
    // Five steps from the building of area 1, so inside the lock of another area.
    EXPECT_GT(ColorAt(before, 3, 5).red(), ColorAt(before, 3, 5).green());

    // Five steps from the fire station, which is outside its lock, and two from the hospital.
    View().OnSpawnBuildingPreview(BuildingType::Firestation, At(-1, -4));
    // testing::Test has a private Run() of its own, so the name must be qualified.
    GridGame::Run(0.5);
    EXPECT_NE(ColorAt(Picture("placing"), -1, -4), ColorAt(before, -1, -4));
    View().OnClearBuildingPreview();
    EXPECT_EQ(ColorAt(Grab(), -1, -4), ColorAt(before, -1, -4));
}

TEST_P(GridPictureTest, ShowsWhereANewAreaWouldLie) {
    Build(0, -4, -9);
    Areas().RequestPlayAreaLocation(2, false, {}, {});
    ChooseAreaLocation(-3, 12);
    GridGame::Run(1);  // The request zooms out.
    // 19 steps from the building and from the chosen place alike, so neither lock reaches the
    // candidate.
    View().SetNewAreaLocation(At(5, 1));
    LookAt(At(0, 0), 13);
    const QColor candidate = ColorAt(Picture("new-area"), 5, 1);
    EXPECT_GT(candidate.green(), candidate.red() + 30);
}

INSTANTIATE_TEST_SUITE_P(, GridPictureTest,
                         testing::Values(MapStyle::Default, MapStyle::Dark, MapStyle::Sattelite),
                         [](const auto& test) { return EnumName(test.param); });

}  // namespace
}  // namespace vusk::test
