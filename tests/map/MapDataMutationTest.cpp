/*
 * Fetches a vector tile, route answers and building footprints from a test server, then feeds
 * hundreds of damaged copies of them to their parsers. The tile, the route and the footprints must
 * first parse undamaged. A refused copy is an accepted outcome; a copy that is read goes on
 * through the functions that use it, and coordinates found there must be finite. Each case builds
 * its own Mutator from the suite's seed and the case's index, so the trace message is enough to
 * repeat it.
 */
#include <gtest/gtest.h>

#include "map/routing/OSRMResponse.h"
#include "platform/net/JsonMapping.h"
#include "platform/slippy_map/FeatureAnchor.h"
#include "platform/slippy_map/Mercator.h"
#include "platform/slippy_map/OsmDocument.h"
#include "platform/slippy_map/VectorTile.h"
#include "tests/support/Mutator.h"
#include "tests/support/TestServer.h"

// The map's data as the local server sends it, damaged, and read the way the game reads it.

namespace vusk::test {
namespace {

constexpr int TileCases = 300;
constexpr int AnswerCases = 200;

class MapDataMutationTest : public testing::Test {
protected:
    // The status check is an EXPECT because ASSERT cannot be used in a function that returns a
    // value. After a failed one the body is still returned.
    std::string Get(const std::string& path) {
        const HttpResponse response = server->Handle({.url = TestServer::BaseUrl + path});
        EXPECT_EQ(response.status, 200) << path;
        return response.body;
    }

    /// "lon,lat" that many thousandths of a degree east of the map's middle.
    std::string LonLat(double east) const {
        // Vector2d holds the latitude in x and the longitude in y, so y is written first: a centre
        // of (52.25, -1.4) and 3 to the east give "-1.397000,52.250000".
        return fmt::format("{:.6f},{:.6f}", centre.y + east / 1000, centre.x);
    }

    TestServer server;
    // Must stay below the server, since members are initialised in the order of their declaration
    // and this one calls it.
    const Vector2d centre = server->MapCentre();
};

TEST_F(MapDataMutationTest, ADamagedVectorTileIsRefusedOrReadSafely) {
    constexpr int Zoom = 15;
    const TilePoint point = Mercator::ToTile(centre, Zoom);
    const TileId id{Zoom, static_cast<int>(point.x), static_cast<int>(point.y)};
    const std::string intact =
        Get(fmt::format("/tiles/vector/v4/poi/{}/{}/{}.mvt", id.zoom, id.x, id.y));
    // Without this check an answer that never decoded would let every damaged copy pass as
    // refused.
    ASSERT_TRUE(VectorTile::Decode(id, intact));

    const std::uint64_t seed = Mutator::SuiteSeed();
    int refused = 0;
    for (int index = 0; index < TileCases; ++index) {
        // Seeded anew for each case, so that case 250 can be repeated without running the 250
        // before it.
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        const std::string damaged = mutator.Bytes(intact);
        SCOPED_TRACE(fmt::format("seed {}, case {}: {}", seed, index, mutator.Last()));
        const auto tile = VectorTile::Decode(id, damaged);
        if (!tile) {
            ++refused;
            continue;
        }
        // What the points of interest and the labels make of each feature.
        for (const VectorTile::Layer& layer : tile->layers) {
            for (const VectorTile::Feature& feature : layer.features) {
                const auto anchor = FeatureAnchor::Of(feature, layer.extent);
                // A feature may have no anchor even in a tile that was read; that is no failure.
                if (!anchor) continue;
                const Vector2d coords = anchor->CoordsIn(id);
                EXPECT_TRUE(std::isfinite(coords.x) && std::isfinite(coords.y));
            }
        }
    }
    // At least one of the 300 copies must be refused. A decoder that accepts everything, or damage
    // that changes nothing, fails here.
    EXPECT_GT(refused, 0);
}

TEST_F(MapDataMutationTest, ADamagedRouteIsRefusedOrReadSafely) {
    const std::string route =
        Get(fmt::format("/osrm/route/v1/driving/{};{}?geometries=geojson", LonLat(0), LonLat(3)));
    const std::string nearest = Get("/osrm/nearest/v1/driving/" + LonLat(1));
    OSRMResponse intactRoute;
    ASSERT_TRUE(FromJsonText(route, intactRoute));
    ASSERT_TRUE(intactRoute.GetRouteWaypoints());

    const std::uint64_t seed = Mutator::SuiteSeed();
    for (int index = 0; index < AnswerCases; ++index) {
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        // Even cases damage the route and odd ones the nearest answer, so 200 cases give 100 of
        // each.
        const bool isRoute = index % 2 == 0;
        const std::string damaged = mutator.Any(isRoute ? route : nearest);
        SCOPED_TRACE(fmt::format("seed {}, case {}: {} of the {} answer", seed, index,
                                 mutator.Last(), isRoute ? "route" : "nearest"));
        if (isRoute) {
            OSRMResponse answer;
            if (!FromJsonText(damaged, answer)) continue;
            (void)answer.ToString();
            // An answer may parse and still hold no waypoints; only a coordinate that is not
            // finite fails the test.
            if (const auto points = answer.GetRouteWaypoints())
                for (const Vector2d point : *points)
                    EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        } else {
            OSRMNearestResponse answer;
            if (!FromJsonText(damaged, answer)) continue;
            (void)answer.ToString();
            (void)answer.GetLocation();
        }
    }
}

TEST_F(MapDataMutationTest, DamagedBuildingFootprintsAreRefusedOrRead) {
    // The box is given as south, west, north, east: 0.004 degrees of latitude by 0.006 of
    // longitude around the middle of the map.
    const std::string intact = Get(fmt::format(
        "/overpass/api/interpreter?data=way[building]({:.6f},{:.6f},{:.6f},{:.6f});out;",
        centre.x - 0.002, centre.y - 0.003, centre.x + 0.002, centre.y + 0.003));
    const auto document = OsmDocument::Parse(intact);
    ASSERT_TRUE(document);
    // An answer without ways would parse as well, but then the damage would never touch a
    // footprint.
    ASSERT_FALSE(document->ways.empty());

    const std::uint64_t seed = Mutator::SuiteSeed();
    for (int index = 0; index < AnswerCases; ++index) {
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        const std::string damaged = mutator.Bytes(intact);
        SCOPED_TRACE(fmt::format("seed {}, case {}: {}", seed, index, mutator.Last()));
        // Read whole or refused, and under the sanitizers without a fault.
        (void)OsmDocument::Parse(damaged);
    }
}

}  // namespace
}  // namespace vusk::test
