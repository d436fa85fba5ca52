/*
 * Reports places to the controller by hand and checks which of them are kept, shown, spawned and
 * cached. A silent service stands in for the real one, so nothing arrives unasked and requests can
 * be counted. Report() hands over one place and then ends the batch with OnPOIsLoaded(), after
 * which the lists are read. Visible places compete for their cell and are written to POIs.json;
 * hidden ones turn up for location operations but not on the map.
 */
#include <gmock/gmock.h>

#include <QQuickWindow>
#include <QTest>

#include "core/hub/GameController.h"
#include "map/grid/GridController.h"
#include "map/poi/IPOIService.h"
#include "map/poi/POIController.h"
#include "map/poi/ScenePOI.h"
#include "platform/net/JsonMapping.h"
#include "platform/toolkit/Stage.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "world/spawning/SceneObjects.h"

namespace vusk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Finds only what a test reports.
struct SilentPOIService : IPOIService {
    void Fetch(Vector2d /*coords*/) override { ++fetchCount; }

    int fetchCount = 0;
};

class POIControllerTest : public testing::Test, public TestWorld {
protected:
    POIControllerTest() {
        // Has to be set before Begin() starts the world. The bound instance is the fixture's own,
        // so its count carries on through a Restart().
        rebind = [this](ServiceContainer& services) {
            services.BindInstance<IPOIService>(service);
        };
        Begin();
        AddBuilding(BuildingType::Hospital);
        const auto& grid = Get<GridController>();
        eastCell = grid.ComputeCellCenterPosition(At(320, 0)).coords;
    }

    POIController& Places() { return Get<POIController>(); }
    /// So many metres north of the middle of the cell beside the building.
    Vector2d North(double meters) const { return eastCell + Vector2d{meters / 111'195, 0}; }

    std::shared_ptr<PlayerPOI> Report(POIType type, Vector2d coords) {
        auto poi = std::make_shared<PlayerPOI>();
        poi->poiType = type;
        poi->coords = coords;
        poi->name = EnumName(type);
        service.OnPOILoaded(poi);
        service.OnPOIsLoaded();
        return poi;
    }

    SilentPOIService service;
    Vector2d eastCell;
};

TEST_F(POIControllerTest, KeepsOnePlaceOfEachSortAtASpotAndSpawnsOnlyTheShown) {
    const auto zoo = Report(POIType::Zoo, North(0));
    // One metre from the zoo and of the same sort, so it is dropped. The school stands on the same
    // spot but is of the hidden sort and stays.
    Report(POIType::Park, North(1));
    const auto school = Report(POIType::School, North(0));
    const auto unconfigured = Report(POIType::General, North(100));

    EXPECT_THAT(Places().VisiblePois(), ElementsAre(zoo));
    EXPECT_THAT(Places().FindPOIsForLocationOps(0), ElementsAre(school, unconfigured, zoo));
    ASSERT_EQ(Get<SceneObjects>().AllScenePOIs().size(), 1U);
    EXPECT_EQ(Get<SceneObjects>().AllScenePOIs()[0]->playerPOI, zoo);
}

TEST_F(POIControllerTest, ACellShowsItsBestPlaceThatNothingStandsOn) {
    const auto park = Report(POIType::Park, North(-100));
    const auto zoo = Report(POIType::Zoo, North(0));
    EXPECT_EQ(Places().FindSortingPriority(*park), 1);
    EXPECT_FALSE(Places().IsVisible(*park));

    // A building 50.5 m away leaves the zoo shown, one at 49 m hides it. The zoo keeps priority 0
    // even then, but the park, 149 m from the workshop, is shown in its place.
    AddBuilding(BuildingType::Firestation, North(50.5));
    EXPECT_TRUE(Places().IsVisible(*zoo));
    AddBuilding(BuildingType::Workshop, North(49));
    EXPECT_FALSE(Places().IsVisible(*zoo));
    EXPECT_EQ(Places().FindSortingPriority(*zoo), 0);
    EXPECT_TRUE(Places().IsVisible(*park));
}

TEST_F(POIControllerTest, APlaceCountsFromWhenItsCellIsDiscoveredAndMergedAreasShareTheirs) {
    const auto near = Report(POIType::Zoo, North(0));
    const auto far = Report(POIType::Castle, At(1540, 0));
    EXPECT_EQ(Places().FindSortingPriority(*far), POIController::CellNotSorted);
    EXPECT_FALSE(Places().IsVisible(*far));
    EXPECT_THAT(Places().FindPOIsForLocationOps(0), ElementsAre(near));

    AddBuilding(BuildingType::Hospital, At(1224, 0), AddArea(At(1224, 0)));
    // No place is added here: the far one was kept all along and counts now that its cell is
    // discovered.
    service.OnPOIsLoaded();
    EXPECT_TRUE(Places().IsVisible(*far));
    for (const int area : {0, 1})
        EXPECT_THAT(Places().FindPOIsForLocationOps(area), ElementsAre(near, far));
}

TEST_F(POIControllerTest, ShownPlacesAreBackAfterARestart) {
    Report(POIType::Zoo, North(0));
    Report(POIType::School, North(0));
    Restart();
    Step(2);

    const Json stored{{"C", {{"x", eastCell.x}, {"y", eastCell.y}}},
                      {"POIType", 8},
                      {"D", nullptr},
                      {"N", "Zoo"}};
    // Only the zoo has been written. The school is missing from the file, so no hidden place is
    // back after the restart.
    EXPECT_EQ(*ParseJson(files.Read("POIs.json").value()), Json::array({stored}));
    ASSERT_EQ(Get<SceneObjects>().AllScenePOIs().size(), 1U);
    EXPECT_TRUE(Places().IsVisible(*Places().VisiblePois().at(0)));
    EXPECT_THAT(Places().HiddenPois(), IsEmpty());
}

TEST_F(POIControllerTest, ALargeCacheIsCutToItsNewestAndABrokenOneIsEmpty) {
    Json many = Json::array();
    // Later entries count as newer, so 0 to 49 are cut and "50" comes first. They all share one
    // spot and type, which does not thin them out when they are loaded from the cache.
    for (int index = 0; index < 250; ++index)
        many.push_back({{"POIType", 777}, {"C", ToJson(North(0))}, {"N", std::to_string(index)}});
    ASSERT_TRUE(files.Write("POIs.json", DumpJson(many)));
    Play();
    Step(2);
    ASSERT_EQ(Places().VisiblePois().size(), 200U);
    EXPECT_EQ(Places().VisiblePois().front()->name, "50");
    EXPECT_EQ(LogCapture::Count("has grown very large"), 1);

    // Breaks off in the middle and can't be parsed; the game still starts, with no places.
    ASSERT_TRUE(files.Write("POIs.json", "[{"));
    Play();
    EXPECT_THAT(Places().VisiblePois(), IsEmpty());
}

TEST_F(POIControllerTest, FetchesEachCellAtTheStartAndAgainOnTheShortcut) {
    // Drops what the fixture's own start has counted. The 13 below are the cells that one building
    // discovers.
    service.fetchCount = 0;
    Restart();
    EXPECT_EQ(service.fetchCount, 13);
    PressKey(Qt::Key_P);
    QTest::keyClick(&GetStage().Window(), Qt::Key_P, Qt::AltModifier);
    Step(3);
    // The plain key fetches nothing, or the count would be 39.
    EXPECT_EQ(service.fetchCount, 26);
}

}  // namespace
}  // namespace vusk::test
