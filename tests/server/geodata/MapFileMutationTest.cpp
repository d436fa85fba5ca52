/*
 * Damages a small map extract in many repeatable ways and checks that the import either refuses it
 * with an error naming the file or yields a dataset whose services still answer. The town is
 * written as XML and converted to PBF, and both intact files must load before the damage begins.
 * Each case then mutates one of the two, loads it and, if that works, asks for a nearest road, a
 * route, an address and a tile.
 */
#include <osmium/io/pbf_output.hpp>
#include <osmium/io/reader.hpp>
#include <osmium/io/writer.hpp>
#include <osmium/io/xml_input.hpp>

#include "platform/base/Files.h"
#include "tests/server/geodata/MapServices.h"
#include "tests/support/Mutator.h"

// A map extract that was damaged on its way to the player: the import refuses it with a reason,
// or it yields a map whose services still answer.

namespace vusk::test {
namespace {

constexpr int CasesPerFormat = 30;

/// A few streets, a house, a park and a shop.
OsmSketch SmallTown() {
    // The route asked for below runs from node 1 to node 5, so it needs Long Lane and the unnamed
    // service road that meets it at node 2.
    OsmSketch sketch;
    sketch.Node(1, 0, 0).Node(2, 10, 0).Node(3, 10, 10).Node(4, 0, 10).Node(5, 20, 5);
    sketch.Node(6, 2, 2).Node(7, 4, 2).Node(8, 4, 4).Node(9, 2, 4);
    sketch.Node(10, 5, 5, {{"shop", "bakery"}, {"name", "Crumb"}});
    sketch.Way(1, {1, 2, 3}, {{"highway", "residential"}, {"name", "Long Lane"}});
    sketch.Way(2, {3, 4, 1}, {{"highway", "primary"}, {"name", "High Street"}});
    sketch.Way(3, {2, 5}, {{"highway", "service"}});
    sketch.Way(4, {6, 7, 8, 9, 6}, {{"building", "house"}, {"addr:housenumber", "7"}});
    sketch.Way(5, {1, 6, 9, 4, 1}, {{"leisure", "park"}});
    return sketch;
}

TEST(MapFileMutationTest, ADamagedExtractIsRefusedOrPlayable) {
    const TempFolder folder;
    const OsmSketch sketch = SmallTown();
    const auto xmlPath = folder.Path() / "town.osm";
    const auto pbfPath = folder.Path() / "town.osm.pbf";
    ASSERT_TRUE(WriteFile(xmlPath, sketch.Document()));
    {
        osmium::io::Reader reader(xmlPath.string());
        // Osmium picks the format from the file's suffix, so copying the buffers from one path to
        // the other converts XML to PBF.
        osmium::io::Writer writer(pbfPath.string());
        while (osmium::memory::Buffer buffer = reader.read()) writer(std::move(buffer));
        // Closing writes out what is still buffered and reports late errors. It has to happen
        // before the file is read back below.
        writer.close();
        reader.close();
    }
    const std::string formats[] = {*ReadFile(xmlPath), *ReadFile(pbfPath)};
    // Shows that both files are good to begin with, so that a later refusal can be put down to the
    // damage.
    ASSERT_TRUE(server::Dataset::Load(xmlPath));
    ASSERT_TRUE(server::Dataset::Load(pbfPath));

    const std::uint64_t seed = Mutator::SuiteSeed();
    int refused = 0;
    for (int index = 0; index < 2 * CasesPerFormat; ++index) {
        // The seed and the index alone set up the mutator, so a failing case can be repeated from
        // the numbers in its trace. Even cases damage the XML and odd ones the PBF, 30 of each.
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        const bool isPbf = index % 2 == 1;
        const auto path = folder.Path() / (isPbf ? "damaged.osm.pbf" : "damaged.osm");
        ASSERT_TRUE(WriteFile(path, mutator.Bytes(formats[isPbf ? 1 : 0])));
        // Has to come after the call of Bytes, because Last describes the mutation just made.
        SCOPED_TRACE(fmt::format("seed {}, case {}: {} of {}", seed, index, mutator.Last(),
                                 path.filename().string()));

        const auto dataset = server::Dataset::Load(path);
        if (!dataset) {
            EXPECT_THAT(dataset.Error(), testing::HasSubstr(path.filename().string()));
            ++refused;
            continue;
        }
        MapServices services(*dataset);
        const server::LatLon middle = sketch.At(5, 5);
        // Damage may have moved or removed roads, so the right answer is unknown and an error
        // status is as good as a 200.
        EXPECT_GT(
            services.Get(fmt::format("/osrm/nearest/v1/driving/{},{}", middle.lon, middle.lat))
                .status,
            0);
        EXPECT_GT(services
                      .Get(fmt::format("/osrm/route/v1/driving/{},{};{},{}?geometries=geojson",
                                       sketch.At(0, 0).lon, sketch.At(0, 0).lat,
                                       sketch.At(20, 5).lon, sketch.At(20, 5).lat))
                      .status,
                  0);
        EXPECT_GT(services
                      .Get(fmt::format("/nominatim/reverse?lat={}&lon={}&zoom=18&format=json",
                                       middle.lat, middle.lon))
                      .status,
                  0);
        const server::TileId tile = server::TileId::At(server::Project(middle), 16);
        (void)services.Tile(tile);
    }
    // If nothing was refused, the mutations were too mild to test the refusals at all.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace vusk::test
