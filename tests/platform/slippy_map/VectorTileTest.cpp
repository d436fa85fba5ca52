/*
 * Builds small vector tiles by hand and checks what VectorTile reads from them, which broken ones
 * it refuses, and what VectorTileLoader answers with a working and a failing server. The first two
 * tests get their tiles from TileWith and vary only the tags and the geometry.
 */
#include <gtest/gtest.h>
#include <protozero/pbf_writer.hpp>

#include "platform/slippy_map/VectorTile.h"
#include "platform/slippy_map/VectorTileLoader.h"
#include "tests/support/TestMap.h"
#include "tests/support/TestServer.h"

namespace vusk::test {
namespace {

using Words = std::vector<std::uint32_t>;

/// One layer with one feature, the keys "name" and "rank" and the values "Zoo" and -3.
std::string TileWith(const Words& tags, const Words& geometry) {
    std::string bytes;
    protozero::pbf_writer tile(bytes);
    protozero::pbf_writer layer(tile, 3);
    layer.add_string(1, "poi_label");
    {
        // Closes the feature at the end of the block, as the layer may not be written to while a
        // writer nested in it is open.
        protozero::pbf_writer feature(layer, 2);
        feature.add_uint64(1, 77);
        feature.add_packed_uint32(2, tags.begin(), tags.end());
        feature.add_packed_uint32(4, geometry.begin(), geometry.end());
    }
    layer.add_string(3, "name");
    layer.add_string(3, "rank");
    protozero::pbf_writer(layer, 4).add_string(1, "Zoo");
    protozero::pbf_writer(layer, 4).add_sint64(6, -3);
    layer.add_uint32(5, 512);
    // The layer's length is filled in only when it is closed, which must happen before bytes is
    // returned.
    layer.commit();
    return bytes;
}

TEST(VectorTileTest, ReadsShapesAndProperties) {
    // The geometry is a list of commands, each count * 8 + kind, with zigzag offsets from the last
    // point. 9 moves once, by 6, 12, to {3, 6}; 18 draws two lines, by {5, 6} and {12, 22}; 15
    // closes the ring and repeats its start. The next move, by {-1, -1}, counts from {20, 34} and
    // not from the start, which gives {19, 33}.
    const auto tile =
        VectorTile::Decode({}, TileWith({0, 0, 1, 1}, {9, 6, 12, 18, 10, 12, 24, 44, 15, 9, 1, 1}));
    ASSERT_TRUE(tile);
    const VectorTile::Layer& layer = *tile->FindLayer("poi_label");
    EXPECT_EQ(layer.extent, 512);
    const VectorTile::Feature& feature = layer.features.at(0);
    EXPECT_EQ(feature.id, 77U);
    EXPECT_EQ(*feature.Find("name"), "Zoo");
    EXPECT_EQ(*feature.Find("rank"), "-3");
    const std::vector<std::vector<VectorTile::Point>> parts{{{3, 6}, {8, 12}, {20, 34}, {3, 6}},
                                                            {{19, 33}}};
    EXPECT_EQ(feature.geometry, parts);
}

TEST(VectorTileTest, RefusesBrokenTiles) {
    const std::string whole = TileWith({0, 0}, {9, 2, 2});
    // Tags are pairs of indices into two keys and two values, so 2 is out of range. 0xFFFFFFF9
    // announces 536870911 moves with words for only one.
    const std::pair<const char*, std::string> cases[] = {
        {"cut short", whole.substr(0, whole.size() - 4)},
        {"key out of range", TileWith({2, 0}, {9, 2, 2})},
        {"value out of range", TileWith({0, 2}, {9, 2, 2})},
        {"half a tag", TileWith({0}, {9, 2, 2})},
        {"more points than words", TileWith({}, {0xFFFFFFF9, 2, 2})},
        {"line without a start", TileWith({}, {10, 2, 2})},
        {"ring without a start", TileWith({}, {15})},
        {"bad gzip", "\x1F\x8B nonsense"},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(VectorTile::Decode({}, bytes)) << name;
}

TEST(VectorTileTest, LoadsTheLocalServersPlacesAndReportsFailures) {
    TestServer server;
    TestMap map([&](const HttpRequest& request) { return server->Handle(request); });
    const TilePoint middle = Mercator::ToTile(TestMap::Town, 15);
    const Owner owner;
    const auto load = [&] {
        // Stays empty if the callback never runs, and value() then throws, which tells a missing
        // answer from a null tile.
        std::optional<VectorTileLoader::Tile> answer;
        map.Get<VectorTileLoader>().Load(
            &owner, {15, static_cast<int>(middle.x), static_cast<int>(middle.y)},
            [&](VectorTileLoader::Tile tile) { answer = std::move(tile); });
        map.Step(2);
        return answer.value();
    };

    const auto tile = load();
    ASSERT_TRUE(tile && tile->FindLayer("poi_label"));
    EXPECT_TRUE(tile->FindLayer("poi_label")->features.at(0).Find("maki"));
    for (const Fault fault : {Fault::Offline, Fault::Garbage}) {
        // The same tile was loaded before, so a null answer also shows that the earlier one is not
        // handed out again.
        map.transport.Break(".vector.pbf", fault);
        EXPECT_EQ(load(), nullptr);
    }
}

}  // namespace
}  // namespace vusk::test
