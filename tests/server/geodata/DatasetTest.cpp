/*
 * Loads small sketched OpenStreetMap maps and two real extracts, then checks the answers given
 * from them: routes, nearest roads, addresses and tile colours. A typical test draws a sketch,
 * loads it into map services and probes points given as east and north in the sketch. The coast
 * tests rest on OpenStreetMap's rule that land lies left of a coastline's direction and sea right;
 * several name nodes that do not exist, to imitate a cut extract.
 */
#include "server/geodata/Dataset.h"
#include "server/geodata/tiles/TileStyle.h"
#include "tests/server/geodata/MapServices.h"

namespace vusk::server {
namespace {

using test::MapServices;
using test::OsmSketch;
using testing::HasSubstr;

const TileStyle& Light() {
    return TileStyle::Of(TileLook::Light);
}

// A map with nothing but a residential street from (0, 0) to (10, 10). Tests of water and coasts
// start from it, as a map without roads does not load.
OsmSketch OneStreet(LatLon origin = OsmSketch().origin) {
    OsmSketch sketch;
    sketch.origin = origin;
    return sketch.Node(1, 0, 0).Node(2, 10, 10).Way(1, {1, 2}, {{"highway", "residential"}});
}

TEST(Dataset, SaysWhyAFileCannotBePlayed) {
    const test::TempFolder folder;
    // Returns the message of a failed load, or an empty text if the file loads, which then fails
    // the caller's check. Each message also has to name the file.
    const auto errorFor = [&](const char* name, std::optional<std::string> content) {
        if (content) EXPECT_TRUE(WriteFile(folder.Path() / name, *content));
        const auto dataset = Dataset::Load(folder.Path() / name);
        EXPECT_THAT(dataset ? "" : dataset.Error(), HasSubstr(name));
        return dataset ? "" : dataset.Error();
    };
    EXPECT_THAT(errorFor("missing.osm.pbf", std::nullopt), HasSubstr("no map file"));
    EXPECT_THAT(errorFor("junk.osm.pbf", "This is not a map at all."), HasSubstr("not a readable"));
    EXPECT_THAT(errorFor("empty.osm.pbf", ""), HasSubstr("not a readable"));
    EXPECT_THAT(errorFor("cut.osm", R"(<osm version="0.6"><node id="1")"),
                HasSubstr("not a readable"));
    EXPECT_THAT(errorFor("holiday.jpg", "?"), HasSubstr("not a readable"));

    const auto footpaths =
        OsmSketch().Node(1, 0, 0).Node(2, 1, 1).Way(1, {1, 2}, {{"highway", "footway"}}).Load();
    ASSERT_FALSE(footpaths);
    EXPECT_THAT(footpaths.Error(), HasSubstr("no roads"));
}

// The way comes before its nodes, and node 77 is never given. Two pieces are left, 9 to 4 and 7 to
// 2, so a route to (1, 0) is found, while one to (6, 0) would have to bridge the gap from 1 to 5.
TEST(Dataset, ReadsUnsortedFilesAndLeavesAGapWhereNodesAreMissing) {
    OsmSketch sketch;
    sketch.Way(1, {9, 4, 77, 7, 2}, {{"highway", "primary"}});
    sketch.Node(9, 0, 0).Node(4, 1, 0).Node(7, 5, 0).Node(2, 6, 0);
    MapServices services(*sketch.Load());

    EXPECT_EQ(services.Route({sketch.At(0, 0), sketch.At(1, 0)})["code"], "Ok");
    EXPECT_EQ(services.Route({sketch.At(0, 0), sketch.At(6, 0)})["code"], "NoRoute");
}

TEST(Dataset, TakesItsCountryFromTagsThenPositionThenTheDefault) {
    const auto countryOf = [](const OsmSketch& sketch) {
        return (*sketch.Load())->About().country.name;
    };
    EXPECT_EQ(countryOf(OneStreet().Node(3, 0, 0, {{"addr:country", "sk"}})), "slovakia");
    EXPECT_EQ(countryOf(OneStreet().Node(3, 0, 0, {{"addr:country", "??"}})), "austria");
    EXPECT_EQ(countryOf(OneStreet({-34.6, -58.4})), "argentina");
    EXPECT_EQ(countryOf(OneStreet({-50, -125})), Dataset::GeneratedTown()->About().country.name);
}

TEST(Dataset, EachMapHasAProfileOfItsOwn) {
    const auto profileOf = [](const OsmSketch& sketch) {
        return (*sketch.Load("My City?.osm"))->About().profileName;
    };
    // The file's name goes to lower case, with a dash for the space and one for the question mark;
    // another dash then separates it from the rounded position, which tells apart maps with the
    // same file name.
    EXPECT_EQ(profileOf(OneStreet()), "map-my-city--48.2_16.4");
    EXPECT_NE(profileOf(OneStreet({10, 10})), profileOf(OneStreet()));
}

TEST(Dataset, AssemblesAMultipolygonFromItsPieces) {
    OsmSketch sketch = OneStreet();
    // The outer ring is a square from (20, 0) to (30, 10), in two ways that both start at node 10,
    // so one has to be turned round to join them. The triangle of nodes 20 to 22 is the hole.
    sketch.Node(10, 20, 0).Node(11, 30, 0).Node(12, 30, 10).Node(13, 20, 10);
    sketch.Node(20, 24, 4).Node(21, 28, 4).Node(22, 26, 8);
    sketch.Way(10, {10, 11, 12}).Way(11, {10, 13, 12}).Way(12, {20, 21, 22, 20});
    sketch.Multipolygon(1, {12, 10, 404, 11}, {{"natural", "water"}});
    MapServices services(*sketch.Load());

    // One probe for each half of the square, as either outer way closed on its own would cover
    // only a triangle, and one in the hole, which stays land.
    EXPECT_EQ(services.ColourAt(sketch.At(21, 8), 15), Light().water);
    EXPECT_EQ(services.ColourAt(sketch.At(29, 2), 15), Light().water);
    EXPECT_EQ(services.ColourAt(sketch.At(26, 5), 15), Light().land);
}

/// The data lacks a piece of the coast, between two of its ways or a node deep inside one way.
TEST(Dataset, TheSeaLiesRightOfACoastThatIsCutAndHasAGap) {
    // The coast runs north along east 7, so the sea is east of it. It is open between north 4 and
    // 4.5, and the probes at 4.2 lie beside that gap.
    for (const bool isOneWay : {false, true}) {
        OsmSketch sketch = OneStreet();
        sketch.Node(10, 7, -3).Node(11, 7, 4).Node(12, 7, 4.5).Node(13, 7, 9.5);
        if (isOneWay) {
            sketch.Way(10, {10, 11, 404, 12, 13}, {{"natural", "coastline"}});
        } else {
            sketch.Way(10, {10, 11}, {{"natural", "coastline"}})
                .Way(11, {12, 13}, {{"natural", "coastline"}});
        }
        MapServices services(*sketch.Load());

        for (const double north : {0.5, 4.2, 6.5}) {
            EXPECT_EQ(services.ColourAt(sketch.At(9, north), 16), Light().water)
                << isOneWay << " " << north;
            EXPECT_EQ(services.ColourAt(sketch.At(2, north), 16), Light().land)
                << isOneWay << " " << north;
        }
    }
}

/// Islands that the extract cuts, each alone in the sea: one that covers most of the box, where the
/// edge between its ends is longer on the land side, and a narrow one whose ring begins with a node
/// between two that are missing.
TEST(Dataset, AnIslandThatTheExtractCutsKeepsTheSeaAroundIt) {
    using Place = std::tuple<double, double, bool>;
    const auto colours = [](const std::vector<int>& way, const std::vector<Place>& places) {
        OsmSketch sketch = OneStreet();
        sketch.Node(40, 0.5, 3).Node(41, 3, 0.5);
        sketch.Node(50, 5, 9.8).Node(51, 4, 8.5).Node(52, 4.2, 3).Node(53, 5.8, 3).Node(54, 6, 8.5);
        sketch.Way(40, way, {{"natural", "coastline"}});
        MapServices services(*sketch.Load());
        for (const auto& [east, north, isWater] : places) {
            EXPECT_EQ(services.ColourAt(sketch.At(east, north), 16),
                      isWater ? Light().water : Light().land)
                << way.front() << ": " << east << "," << north;
        }
    };
    // The known edge runs south-east from (0.5, 3) to (3, 0.5), with land on its left. Only the
    // corner towards the origin is sea: (1.5, 0.5) is water, (5, 7) land.
    colours({40, 41, 901, 902, 40},
            {{1.5, 0.5, true}, {0.5, 1.5, true}, {5, 7, false}, {8, 3, false}});
    // Node 50 stands alone between two mentions of the missing 905. Nodes 51 to 54 go down the
    // west side and up the east side, which puts the land between them, from about east 4 to 6.
    colours({50, 905, 51, 52, 53, 54, 905, 50},
            {{5.4, 4, false}, {5, 7.5, false}, {2, 5, true}, {8, 9, true}, {5, 1.5, true}});
}

/// A cut extract lacks the nodes outside it: a pier of the shore and one standing alone both reach
/// beyond the edge, where their coasts go out and come back.
TEST(Dataset, ACoastThatTheExtractCutsOffLeavesItsPiersOnLand) {
    // The shore runs west along north 8.5, with land to the south. It breaks off at east 6.5 and
    // returns at 5.5, and again from 5 to 4, each time round a pier.
    OsmSketch sketch = OneStreet();
    sketch.Node(30, 12, 8.5).Node(31, 6.5, 8.5).Node(32, 5.5, 8.5).Node(33, -2, 8.5);
    sketch.Node(34, 5, 8.5).Node(35, 4, 8.5);
    // The second pier begins and ends where two ways join, unlike the first, which lies within one
    // way.
    sketch.Way(30, {30, 31, 901, 902, 32, 34}, {{"natural", "coastline"}})
        .Way(31, {34, 905, 906, 35}, {{"natural", "coastline"}})
        .Way(32, {35, 33}, {{"natural", "coastline"}});
    // This pier touches no other coast: its ring starts at north 8.9, leaving a strip of water
    // between it and the shore at 8.5.
    sketch.Node(20, 2.5, 9.2).Node(21, 2.7, 8.9).Node(22, 3.3, 8.9).Node(23, 3.5, 9.2);
    sketch.Way(20, {20, 21, 22, 23, 903, 904, 20}, {{"natural", "coastline"}});
    MapServices services(*sketch.Load());

    // The water probes at east 5.25 and 3.75 lie in the narrow gaps between the piers, and (3,
    // 8.7) in the strip behind the one that stands alone.
    for (const auto& [east, north, isWater] : {std::tuple(6.0, 9.6, false),
                                               {6.0, 8.7, false},
                                               {4.5, 9.6, false},
                                               {4.5, 8.7, false},
                                               {3.0, 9.6, false},
                                               {3.0, 9.05, false},
                                               {5.0, 7.0, false},
                                               {8.0, 9.5, true},
                                               {5.25, 9.5, true},
                                               {3.75, 9.5, true},
                                               {1.5, 9.5, true},
                                               {3.0, 8.7, true}}) {
        EXPECT_EQ(services.ColourAt(sketch.At(east, north), 16),
                  isWater ? Light().water : Light().land)
            << east << "," << north;
    }
}

/// Two coasts that the extract cuts off near its edge, where they meet outside it: the one that
/// goes out stops a little beyond the point where the other comes back.
TEST(Dataset, CoastsThatMeetOutsideTheExtractCloseTheSeaBetweenThem) {
    OsmSketch sketch = OneStreet();
    // This coast comes in from the east with land to its south and stops at east 4.7. The other
    // starts at east 5 and runs north with land to its west, so the two ends overlap slightly, and
    // the sea lies north of the one and east of the other.
    sketch.Node(30, 12, 3).Node(31, 5.2, 0.3).Node(32, 4.7, 0.6);
    sketch.Way(30, {30, 31, 32, 901}, {{"natural", "coastline"}});
    sketch.Node(40, 5, 1).Node(41, 5, 11);
    sketch.Way(40, {902, 40, 41}, {{"natural", "coastline"}});
    MapServices services(*sketch.Load());

    for (const auto& [east, north, isWater] : {std::tuple(8.5, 7.0, true),
                                               {6.0, 5.0, true},
                                               {2.0, 8.0, false},
                                               {1.5, 3.0, false},
                                               {8.0, 0.8, false}}) {
        EXPECT_EQ(services.ColourAt(sketch.At(east, north), 16),
                  isWater ? Light().water : Light().land)
            << east << "," << north;
    }
}

TEST(Dataset, AnIslandLiesInOpenSea) {
    OsmSketch sketch = OneStreet();
    // The corners go round counter-clockwise, which puts the land inside. The two ways make a ring
    // only when joined at nodes 12 and 10.
    sketch.Node(10, -2, -2).Node(11, 12, -2).Node(12, 12, 12).Node(13, -2, 12);
    sketch.Way(10, {10, 11, 12}, {{"natural", "coastline"}})
        .Way(11, {12, 13, 10}, {{"natural", "coastline"}});
    MapServices services(*sketch.Load());

    EXPECT_EQ(services.ColourAt(sketch.At(8, 2), 20), Light().land);
    EXPECT_EQ(services.ColourAt(sketch.At(900, 2), 20), Light().water);
}

/// A quay built out on a pier into a harbour: a call snapped to its road stands on the drawn pier,
/// not on the water around it.
TEST(Dataset, APierLiesOverTheWaterAroundIt) {
    OsmSketch sketch = OneStreet();
    sketch.Node(10, 20, 0).Node(11, 60, 0).Node(12, 60, 40).Node(13, 20, 40);
    sketch.Way(10, {10, 11, 12, 13, 10}, {{"natural", "water"}});
    sketch.Node(20, 35, 10).Node(21, 45, 10).Node(22, 45, 30).Node(23, 35, 30);
    sketch.Way(20, {20, 21, 22, 23, 20}, {{"man_made", "pier"}});
    sketch.Node(30, 40, 12).Node(31, 40, 28);
    sketch.Way(30, {30, 31}, {{"highway", "residential"}, {"name", "Harbour Quay"}})
        .Way(31, {2, 30}, {{"highway", "residential"}});
    MapServices services(*sketch.Load());

    // The point lies in the water, 10 east of the quay's road; the unnamed link comes no closer
    // than its end at (40, 12), which is farther off.
    EXPECT_EQ(services.Nearest(sketch.At(50, 20))["waypoints"][0]["name"], "Harbour Quay");
    for (const auto& [name, look] :
         {std::pair("light", TileLook::Light), {"dark", TileLook::Dark}}) {
        const TileStyle& style = TileStyle::Of(look);
        // East 37 is on the pier but beside the road at 40, so the probe meets the pier's own
        // colour.
        EXPECT_EQ(services.ColourAt(sketch.At(37, 20), 16, name), style.paved) << name;
        EXPECT_EQ(services.ColourAt(sketch.At(55, 20), 16, name), style.water) << name;
    }
}

/// Plays on real data in the folder that VUSK_SHARED names.
class RealExtract : public testing::Test {
protected:
    void SetUp() override {
        const char* shared = std::getenv("VUSK_SHARED");
        if (!shared) GTEST_SKIP() << "VUSK_SHARED is not set";
        maps = std::filesystem::path(shared) / "maps";
    }

    std::filesystem::path maps;
};

TEST_F(RealExtract, CopenhagenHasItsAddressesRoutesAndHarbour) {
    std::vector<double> progress;
    const auto dataset =
        Dataset::Load(maps / "copenhagen.osm.pbf", [&](double done) { progress.push_back(done); });
    ASSERT_TRUE(dataset) << dataset.Error();
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), 1);
    MapServices services(*dataset);

    const Json address = services.Nominatim({55.6793, 12.5695})["address"];
    EXPECT_EQ(address["country"], "Denmark");
    EXPECT_EQ(address["city"], "København");
    EXPECT_EQ(services.ColourAt({55.6765, 12.5913}, 16), Light().water);
    // The pier of Langeliniekaj reaches out of the extract.
    EXPECT_EQ(services.ColourAt({55.6968, 12.6000}, 16), Light().land);

    // The extract is clipped, yet every road that is snapped to can be reached and left.
    const LatLon centre = (*dataset)->About().centre;
    // A grid of 9 by 9 points. Each route goes there and back, since a one-way road cut at the
    // edge could be entered yet not left, or the reverse.
    for (double lat = 55.645; lat < 55.71; lat += 0.008) {
        for (double lon = 12.52; lon < 12.625; lon += 0.013) {
            EXPECT_EQ(services.Route({centre, {lat, lon}, centre})["code"], "Ok")
                << lat << "," << lon;
        }
    }
}

TEST_F(RealExtract, MaltaStartsOnLandAndHasNoRoadToGozo) {
    const auto dataset = Dataset::Load(maps / "malta.osm.pbf");
    ASSERT_TRUE(dataset) << dataset.Error();
    MapServices services(*dataset);
    const LatLon centre = (*dataset)->About().centre;
    const LatLon gozo{36.044, 14.24};

    EXPECT_EQ((*dataset)->About().country.code, "MT");
    EXPECT_LT(services.Nearest(centre)["waypoints"][0]["distance"], 100);
    // A route within Gozo is found, so the failure below comes from the sea between the islands
    // and not from a point without a road.
    EXPECT_EQ(services.Route({gozo, {36.05, 14.265}})["code"], "Ok");
    EXPECT_EQ(services.Route({centre, gozo})["code"], "NoRoute");
}

}  // namespace
}  // namespace vusk::server
