/*
 * Drives the place service with vector tiles that are built here, come from the test world or were
 * made by others, and watches its requests in the transport and its finds in OnPOILoaded or
 * POIController. The tests around the tile Far share one path: set what the tile server answers,
 * add a discovered area there, run game time, then check what was found, sent or logged. The
 * answers are set first, so that they are in place for the downloads that follow. The anchor of a
 * feature is checked apart, without a world.
 */
#include <gmock/gmock.h>
#include <protozero/pbf_writer.hpp>

#include <set>

#include "map/poi/POIController.h"
#include "map/poi/VectorTilePOIService.h"
#include "platform/base/Files.h"
#include "platform/engine/Time.h"
#include "platform/net/JsonMapping.h"
#include "platform/slippy_map/FeatureAnchor.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// The ending that tile requests share. Used alone as a pattern it matches a request for whichever
// tile; PathOf puts the numbers before it to single one out.
constexpr const char* AnyVectorTile = ".vector.pbf";
constexpr int Extent = 4096;

std::string PathOf(TileId tile) {
    return fmt::format("/{}/{}/{}{}", tile.zoom, tile.x, tile.y, AnyVectorTile);
}

/// A point feature with the properties "name", "type" and "maki", or as many as there are values.
struct Place {
    // Values pair with the keys by position, so they can only be left off at the end: {"No icon",
    // "Museum"} is a place without a "maki".
    std::vector<std::string> values;
    VectorTile::Point point{Extent / 2, Extent / 2};
};

// Encodes one layer with the field numbers of the Mapbox Vector Tile format: 3 is a layer in the
// tile, and inside the layer 1 is its name, 2 a feature, 3 a key and 4 a value. No extent is
// written, so the format's default of 4096 applies, which is why Extent has that value.
std::string TileWith(const std::vector<Place>& places) {
    std::string bytes;
    protozero::pbf_writer tile(bytes);
    protozero::pbf_writer layer(tile, 3);
    layer.add_string(1, "poi_label");
    for (const char* key : {"name", "type", "maki"}) layer.add_string(3, key);
    // Tags refer to values by their index in the whole layer, so the counter must not restart for
    // each place. After a first place with three values, a second one with two gets the tags 0, 3,
    // 1, 4.
    std::uint32_t valueCount = 0;
    for (const Place& place : places) {
        std::vector<std::uint32_t> tags;
        for (std::uint32_t key = 0; key < place.values.size(); ++key) {
            // The temporary writer closes its value at the end of the statement. It has to,
            // because a protozero parent accepts nothing else while a child message is open.
            protozero::pbf_writer(layer, 4).add_string(1, place.values[key]);
            tags.insert(tags.end(), {key, valueCount++});
        }
        // 9 is the MoveTo command (1) with a repeat count of 1 in the bits above the lowest three.
        // The coordinates follow in zigzag form, so 2048 is written as 4096.
        const std::array moveTo{9U, protozero::encode_zigzag32(place.point.x),
                                protozero::encode_zigzag32(place.point.y)};
        protozero::pbf_writer feature(layer, 2);
        feature.add_packed_uint32(2, tags.begin(), tags.end());
        feature.add_packed_uint32(4, moveTo.begin(), moveTo.end());
    }
    // Closing the layer fills in its length inside the bytes. Left to the destructor, that could
    // happen only after the return value was taken.
    layer.commit();
    return bytes;
}

TEST(FeatureAnchorTest, IsThePointOrTheMiddleOfTheFirstLongestStep) {
    // Points are divided by the extent of 100. In the third case the second step is the longest,
    // so its middle (10, 50) becomes (0.1, 0.5); in the last both steps measure 40 and the first
    // wins with (20, 0).
    const std::pair<std::vector<VectorTile::Point>, Vector2d> cases[] = {
        {{{50, 25}}, {0.5, 0.25}},
        {{{0, 0}, {100, 0}, {100, 10}}, {0.5, 0}},
        {{{0, 0}, {10, 0}, {10, 100}}, {0.1, 0.5}},
        {{{0, 0}, {40, 0}, {40, 40}}, {0.2, 0}},
    };
    for (const auto& [points, middle] : cases) {
        const TilePoint found = FeatureAnchor::Of({.geometry = {points}}, 100).value().position;
        EXPECT_EQ((Vector2d{found.x, found.y}), middle);
    }
    // There is no anchor without geometry, nor with a geometry whose only part has no points.
    VectorTile::Feature shapeless;
    EXPECT_FALSE(FeatureAnchor::Of(shapeless, 100));
    shapeless.geometry.emplace_back();
    EXPECT_FALSE(FeatureAnchor::Of(shapeless, 100));
}

class VectorTilePOIServiceTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    /// Far from the town, so that its tiles have only what a test gives them.
    static constexpr TileId Far{15, 5238, 12666};

    // Takes fractions of the tile, x to the east and y to the south. Values outside 0 to 1 reach
    // into neighbours, so InFar(5, 0) lies five tiles east.
    static Vector2d InFar(double x, double y) {
        return Mercator::ToCoords({Far.x + x, Far.y + y}, Far.zoom);
    }

    /// Starts a game and lets the places of its home area arrive.
    void Settle() {
        Begin();
        Run(10);
        // Requests are forgotten and the listener is added only after the home area has had its
        // ten seconds, so the tests start with an empty record of both.
        transport.ForgetSent();
        Get<IPOIService>().OnPOILoaded.Subscribe(&listener, [this](const auto& poi) {
            found.push_back(poi);
            ++foundInFrame[Time::Frame()];
        });
    }

    // The hospital stands in a new area at the middle of Far, which is also where a Place lies by
    // default.
    void DiscoverFar() {
        AddBuilding(BuildingType::Hospital, InFar(0.5, 0.5), AddArea(InFar(0.5, 0.5)));
    }

    Owner listener;
    POIController::POIList found;
    // Counts finds by frame number, to show how they are spread over time.
    std::map<std::int64_t, int> foundInFrame;
};

TEST_F(VectorTilePOIServiceTest, FindsTheTownsPlacesAndDownloadsEachTileOnce) {
    Begin();
    transport.ForgetSent();
    AddBuilding(BuildingType::Hospital);
    Run(10);

    std::set<POIType> kinds;
    for (const auto& poi : Get<POIController>().FindPOIsForLocationOps(0)) {
        kinds.insert(poi->poiType);
        EXPECT_NE(poi->name, "");
    }
    EXPECT_GT(kinds.size(), 10U);
    std::set<std::string> urls;
    // An insertion that fails means that the same tile was requested twice.
    for (const HttpRequest& request : transport.Sent(AnyVectorTile))
        EXPECT_TRUE(urls.insert(request.url).second) << request.url;
    EXPECT_GE(urls.size(), 4U);
}

TEST_F(VectorTilePOIServiceTest, AsksOnceForTheTilesAtTheNearestCornerThatHoldCells) {
    Settle();
    transport.Break(AnyVectorTile, Fault::ServerError);
    DiscoverFar();
    Run(5);
    // Forgets earlier requests first, so the paths returned belong to this one call, in the order
    // in which they were sent.
    const auto fetch = [&](Vector2d coords) {
        transport.ForgetSent();
        Get<IPOIService>().Fetch(coords);
        Run(1);
        std::vector<std::string> paths;
        for (const HttpRequest& request : transport.Sent(AnyVectorTile))
            paths.push_back(request.Path());
        return paths;
    };
    const auto tile = [](int east, int south) {
        return testing::EndsWith(PathOf({Far.zoom, Far.x + east, Far.y + south}));
    };

    // 0.2 is in the western half and 0.7 in the southern, so the nearest corner is the
    // south-western one. The southern neighbour is asked for first, and the tile that holds the
    // point comes last.
    const auto paths = fetch(InFar(0.2, 0.7));
    ASSERT_GE(paths.size(), 3U) << "A failure must not stall the queue";
    EXPECT_THAT(paths.front(), tile(0, 1));
    EXPECT_THAT(paths[paths.size() - 2], tile(-1, 0));
    EXPECT_THAT(paths.back(), tile(0, 0));
    // A hair's breadth away the same tiles would be due, and they are not asked for again.
    EXPECT_THAT(fetch(InFar(0.2, 0.7) + Vector2d{0.00001, 0.00001}), IsEmpty());
    EXPECT_THAT(fetch(InFar(5, 0)), IsEmpty());
}

TEST_F(VectorTilePOIServiceTest, ReportsOnlyKnownKindsOnDiscoveredCellsAndTenAFrame) {
    Settle();
    // The first three places must each be dropped, for the reason in its name. The third lies five
    // tiles to the east, outside the discovered area.
    std::vector<Place> places{
        {{"No icon", "Museum"}},
        {{"Unknown kind", "Kennel", "dog"}},
        {{"Undiscovered", "Museum", "museum"}, {5 * Extent, 0}},
    };
    // The kind follows "maki" and not "type", since these galleries are expected as museums. Names
    // of 150 characters are cut to 100, and 60 equal places at one point are all reported.
    places.insert(places.end(), 60, {{std::string(150, 'x'), "Gallery", "museum"}});
    transport.Answer(PathOf(Far), TileWith(places));
    DiscoverFar();
    Run(10);

    ASSERT_GE(found.size(), 60U);
    for (const auto& poi : found) {
        ASSERT_EQ(poi->name, std::string(100, 'x'));
        ASSERT_EQ(poi->poiType, POIType::Museum);
        ASSERT_EQ(poi->coords, InFar(0.5, 0.5));
    }
    // At ten a frame the 60 places need at least six frames. The size check above matters here
    // too, because Each also accepts an empty map.
    EXPECT_THAT(foundInFrame, Each(testing::Pair(testing::_, testing::Le(10))));
}

TEST_F(VectorTilePOIServiceTest, DownloadsNothingWhileTheTitleDataSaysSo) {
    // Set before the game starts, so the home area's tiles are covered as well as those of Far.
    server->Admin().SetTitleData("EnableVectorTileAPI", "False");
    Play();
    DiscoverFar();
    Run(2);
    EXPECT_THAT(transport.Sent(AnyVectorTile), IsEmpty());
    EXPECT_EQ(LogCapture::Count("VectorTileAPI disabled."), 1);
}

/// Reads tiles that others made, from the folder that VUSK_MVT_FIXTURES names; see ".ci/run".
class ForeignVectorTiles : public VectorTilePOIServiceTest {
protected:
    void SetUp() override {
        const char* folder = std::getenv("VUSK_MVT_FIXTURES");
        // A skip in SetUp keeps the test body from running, so the tests can rely on the folder
        // being set.
        if (!folder) GTEST_SKIP() << "VUSK_MVT_FIXTURES is not set";
        fixtures = folder;
    }

    std::filesystem::path fixtures;
};

TEST_F(ForeignVectorTiles, GiveThePlacesOfSanFrancisco) {
    Settle();
    for (const auto& file : ListFiles(fixtures / "real-world/sanfrancisco", ".mvt")) {
        // File names use dashes where the request path has slashes: "15-5238-12666" answers
        // "15/5238/12666.vector.pbf".
        transport.Answer(Text::Replace(file.stem().string(), "-", "/") + AnyVectorTile,
                         ReadFile(file).value());
    }
    DiscoverFar();
    Run(10);

    std::map<std::string, POIType> places;
    for (const auto& poi : Get<POIController>().FindPOIsForLocationOps(1))
        places[poi->name] = poi->poiType;
    const std::map<std::string, POIType> sights{{"Buena Vista Park", POIType::Park},
                                                {"Kezar Stadium", POIType::Stadium},
                                                {"Randall Museum", POIType::Museum}};
    EXPECT_THAT(places, testing::IsSupersetOf(sights));
    EXPECT_FALSE(LogCapture::Contains("Cannot load the vector tile"));
}

TEST_F(ForeignVectorTiles, AreReadWhenValidAndHoldUpNothingWhenBroken) {
    std::vector<std::string> refused;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures / "fixtures")) {
        const std::string bytes = ReadFile(entry.path() / "tile.mvt").value();
        const Json info = *ParseJson(ReadFile(entry.path() / "info.json").value());
        // Only refused tiles go further, and each of them must be marked invalid by its own
        // description. An invalid tile that decodes all the same is not an error here.
        if (VectorTile::Decode({}, bytes)) continue;
        // This one is called valid, but it announces half a billion points and has one.
        const bool isTruncated = entry.path().filename() == "057";
        EXPECT_TRUE(info["validity"]["v2"] == false || isTruncated) << entry.path();
        refused.push_back(bytes);
    }
    // Keeps the second half from passing with hardly a broken tile to serve.
    ASSERT_GE(refused.size(), 5U);

    Settle();
    transport.Answer(PathOf(Far), TileWith({{{"Last", "Zoo", "zoo"}}}));
    for (const std::string& bytes : refused) {
        // Every broken tile answers a single request, so the number of log entries can be compared
        // with the number of tiles. The good tile for Far must still get through after them.
        transport.Answer(
            AnyVectorTile,
            [bytes](const HttpRequest&) { return HttpResponse{.status = 200, .body = bytes}; }, 1);
    }
    DiscoverFar();
    Run(10);
    EXPECT_EQ(LogCapture::Count("Cannot load the vector tile"), std::ssize(refused));
    EXPECT_THAT(Get<POIController>().FindPOIsForLocationOps(1),
                ElementsAre(testing::Pointee(testing::Field(&PlayerPOI::name, "Last"))));
}

}  // namespace
}  // namespace vusk::test
