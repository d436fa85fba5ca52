/*
 * Tests the building footprints and the vector labels that are laid over the map, with a
 * TestServer answering the map's requests. The label tests mostly hand in tiles made by hand,
 * while the building tests steer the transport: they hold or spoil Overpass answers, count the
 * requests and look for the tile's file in the cache. Buildings load at zoom 18 and are dropped at
 * zoom 15, so changing the zoom unloads and reloads them. Step and Run let the map work between an
 * action and its check.
 */
#include <gmock/gmock.h>

#include "map/addons/TiledBuildingManager.h"
#include "map/addons/VectorLabels.h"
#include "platform/slippy_map/RasterTiles.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/VectorTileLoader.h"
#include "tests/support/TestMap.h"
#include "tests/support/TestServer.h"

namespace vusk::test {
namespace {

using testing::IsEmpty;

constexpr const char* Overpass = "/overpass/";

class MapAddOnsTest : public testing::Test, public TestMap {
protected:
    using TestMap::Run;

    MapAddOnsTest()
        : TestMap([this](const HttpRequest& request) { return server->Handle(request); }) {
        Map().SetZoom(18);
        Step(2);
    }

    static TileId TownTile(int zoom) {
        const TilePoint point = Mercator::ToTile(Town, zoom);
        // The tile position has a fraction that tells where in the tile the town lies; the cast
        // drops it and leaves the tile's index.
        return {zoom, static_cast<int>(point.x), static_cast<int>(point.y)};
    }

    static std::string CacheFile(TileId tile) {
        // Has to match the names under which the buildings are cached: zoom 16, x 5, y 7 give
        // "TileCache/Buildings/16x5x7.xml".
        return fmt::format("TileCache/Buildings/{}x{}x{}.xml", tile.zoom, tile.x, tile.y);
    }

    TestServer server;
};

TEST_F(MapAddOnsTest, AFeatureHasOneLabelForAsLongAsOneOfItsTilesLives) {
    const auto& labels = Spawn<VectorLabels>().Labels();
    Step();
    const TileId tiles[] = {TownTile(15), TownTile(16)};
    const VectorTile::Layer layer{
        .name = "poi_label",
        .features = {
            {7, {{{0, 0}, {-1000, -1732}}}, {{"type", "Zoo"}, {"maki", "zoo"}}},
            {8, {{{0, 0}}}, {{"type", "No icon"}}},
        }};
    for (const TileId id : tiles) {
        // The raster tile with the same id is announced as well, because it is the disposal of
        // raster tiles that ends a label below.
        Get<RasterTiles>().OnTileLoaded(id);
        Get<VectorTileLoader>().OnTileLoaded(std::make_shared<VectorTile>(VectorTile{id, {layer}}));
    }
    // Feature 7 came with both tiles and has one label; feature 8 has no "maki" and gets none.
    ASSERT_EQ(labels.size(), 1U);
    EXPECT_EQ(labels.at(7).text, "Zoo/zoo");
    // The line runs up and to the left, yet its label has the slope atan(1732 / 1000) = 60
    // degrees, as if it were drawn the other way round.
    EXPECT_NEAR(labels.at(7).angle, 60, 0.01);
    EXPECT_FALSE(labels.at(7).alwaysUp);

    Get<RasterTiles>().OnTileDisposed(tiles[0]);
    EXPECT_EQ(labels.size(), 1U);
    Get<RasterTiles>().OnTileDisposed(tiles[1]);
    EXPECT_EQ(labels.size(), 0U);
}

TEST_F(MapAddOnsTest, RoadsAreNamedInTheChosenLanguageFromZoom16) {
    auto& addOn = Spawn<VectorLabels>();
    addOn.language = VectorLabels::Language::German;
    Step();
    const std::vector<VectorTile::Point> line{{0, 0}, {900, 200}};
    const VectorTile::Layer roads{
        .name = "road_label",
        .features = {
            {1, {line}, {{"name", "High Street"}, {"name_de", "Hauptstraße"}}},
            {2, {line}, {{"name", "Low Street"}}},
            {3, {line}, {{"name_de", "Zufahrt"}, {"class", "service"}}},
        }};
    // Only road 1 gets a label: road 2 has no German name, and road 3 has one but is of the class
    // "service".
    addOn.CreateRoads({TownTile(18), {roads}});
    ASSERT_EQ(addOn.Labels().size(), 1U);
    const VectorLabels::Label& label = addOn.Labels().at(1);
    EXPECT_EQ(label.text, "Hauptstraße");
    EXPECT_TRUE(label.isShown);
    Map().SetZoom(15.9F);
    EXPECT_FALSE(label.isShown);
    Map().SetZoom(16);
    // The zoom is high enough again, but the road is now a whole degree of latitude away from the
    // centre.
    Map().SetCenter(Town + Vector2d{1, 0});
    EXPECT_FALSE(label.isShown);
}

TEST_F(MapAddOnsTest, BothAreDrawnOnTheMap) {
    const QImage plain = Grab();
    Spawn<TiledBuildingManager>();
    Run(1);
    const QImage withBuildings = Grab();
    EXPECT_NE(withBuildings, plain);

    auto& labels = Spawn<VectorLabels>();
    Step();
    // The callback can be empty, since the labels are made from the loader's OnTileLoaded and not
    // from this call's result.
    Get<VectorTileLoader>().Load(&labels, TownTile(15), [](const auto& /*tile*/) {});
    Step(3);
    EXPECT_NE(Screenshot("map-add-ons"), withBuildings);
}

TEST_F(MapAddOnsTest, BuildingsComeNearestFirstAndOnceForADevice) {
    // Holds back the first answer. As long as it is out, no second request may leave, which the
    // count after a full second shows.
    transport.Break(Overpass, Fault::AnswerHeld, 1);
    const auto& manager = Spawn<TiledBuildingManager>();
    Run(1);
    EXPECT_EQ(transport.Sent(Overpass).size(), 1U);
    transport.ReleaseHeld();
    Step();
    // The tile under the map's centre is in the cache one step after the release, so it was the
    // one asked for first.
    EXPECT_TRUE(files.Exists(CacheFile(TownTile(16))));
    Run(1);
    const int count = manager.buildings.BuildingCount();
    EXPECT_GT(count, 100);

    // From here on an Overpass request would be a second download; the buildings have to come back
    // from the cache.
    transport.ForgetSent();
    Map().SetZoom(15);
    EXPECT_EQ(manager.buildings.BuildingCount(), 0);
    Step(2);
    Map().SetZoom(18);
    Run(1);
    EXPECT_GE(manager.buildings.BuildingCount(), count);
    EXPECT_THAT(transport.Sent(Overpass), IsEmpty());
}

TEST_F(MapAddOnsTest, ATileThatLeavesTheViewIsCancelledAndAFailedOneIsLeftEmpty) {
    transport.Break(Overpass, Fault::AnswerHeld, 1);
    const auto& manager = Spawn<TiledBuildingManager>();
    Step(2);
    // Zooms out while the answer is still held, so that it arrives for a tile nobody needs any
    // more and must not reach the cache.
    Map().SetZoom(15);
    transport.ReleaseHeld();
    Step(2);
    EXPECT_FALSE(files.Exists(CacheFile(TownTile(16))));

    for (const Fault fault : {Fault::ServerError, Fault::Garbage}) {
        transport.Break(Overpass, fault);
        Map().SetZoom(18);
        Run(1);
        transport.ForgetSent();
        // Moves the map by about a centimetre, enough to count as a move but not to change the
        // tiles. A tile that failed is not asked for again.
        Map().SetCenter(Town + Vector2d{1e-7, 0});
        Run(1);
        EXPECT_THAT(transport.Sent(Overpass), IsEmpty());
        EXPECT_EQ(manager.buildings.BuildingCount(), 0);
        EXPECT_FALSE(files.Exists(CacheFile(TownTile(16))));
        // Takes the tiles out of view, so that the next fault meets a new load.
        Map().SetZoom(15);
    }
}

TEST_F(MapAddOnsTest, ARelationsOuterRingIsABuildingAndAClippedWayIsNone) {
    const auto document = OsmDocument::Parse(R"(<osm>
        <way id="1"><nd ref="1"/><nd ref="2"/><nd ref="9"/><nd ref="1"/>
                    <tag k="building" v="yes"/></way>
        <relation id="1"><member type="way" ref="2" role="outer"/>
                         <member type="way" ref="3" role="inner"/></relation>
        <way id="2"><nd ref="1"/><nd ref="2"/><nd ref="3"/><nd ref="1"/></way>
        <way id="3"><nd ref="1"/><nd ref="2"/><nd ref="3"/><nd ref="1"/></way>
        <node id="1" lat="1" lon="1"/><node id="2" lat="1" lon="2"/><node id="3" lat="2" lon="2"/>
    </osm>)");
    ASSERT_TRUE(document);
    BuildingLayer layer;
    layer.Add({}, *document);
    // Way 1 is tagged as a building but names node 9, which is not in the document, so it is
    // dropped. Way 2 has no tag and counts as the relation's outer ring; way 3 is the inner ring
    // and adds nothing. The relation stands before its ways and nodes, so the result must not
    // depend on their order.
    EXPECT_EQ(layer.BuildingCount(), 1);
    EXPECT_FALSE(OsmDocument::Parse("<osm><way id="));
}

}  // namespace
}  // namespace vusk::test
