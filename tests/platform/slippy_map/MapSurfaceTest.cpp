/*
 * Draws the map from made-up tiles whose colour tells which tile they are, and compares grabbed
 * pixels with the tile that the projection places there. The fixture answers requests with such
 * tiles; its tests move the camera, break the transport or switch the style and then look at the
 * picture. Tiles load through workers, so a test that counts requests first lets the loading
 * finish. Two further tests cover the file cache by itself and the picture made from the test
 * server's tiles.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/base/Text.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/MapDrawing.h"
#include "platform/slippy_map/MapSurface.h"
#include "platform/slippy_map/RasterTiles.h"
#include "platform/slippy_map/TileFileCache.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/MapTiles.h"
#include "tests/support/TestMap.h"
#include "tests/support/TestServer.h"

namespace vusk::test {
namespace {

/// Tells a tile's level by its blue, and the tile from its neighbours by the rest.
QRgb ColorOf(TileId tile) {
    // Colours repeat every eight tiles, so tile 9 looks like tile 1. Blue stays within its byte up
    // to level 25.
    return qRgb(tile.x % 8 * 32, tile.y % 8 * 32, tile.zoom * 10);
}

// Takes level, x and y from the last three parts of the path, counted from the end, so whatever
// stands before them does not matter. PNG is lossless, which the exact comparison of colours
// relies on.
HttpResponse PlainTile(const HttpRequest& request) {
    const auto path = Text::Split(request.Path(), '/');
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(
        ColorOf({std::stoi(path.end()[-3]), std::stoi(path.end()[-2]), std::stoi(path.back())}));
    QBuffer buffer;
    tile.save(&buffer, "PNG");
    return {.status = 200, .body = buffer.data().toStdString()};
}

class MapSurfaceTest : public testing::Test, public TestMap {
protected:
    using TestMap::Run;

    MapSurfaceTest() : TestMap(PlainTile) {}

    QRgb ExpectedAt(QPoint pixel, int level) {
        // An image pixel spans two canvas units each way, so pixel (10, 20) has its centre at (21,
        // 41).
        const TilePoint point = Mercator::ToTile(CoordsAt(pixel * 2 + QPointF(1, 1)), level);
        return ColorOf({level, static_cast<int>(point.x), static_cast<int>(point.y)});
    }

    /// The share of the window that shows the very tile that lies there. Borders are blended.
    double ShareShowing(int level) {
        const QImage image = Grab();
        int right = 0;
        int count = 0;
        // A sample at every seventh pixel is enough for a share. Colours must match exactly, so
        // blended pixels count as wrong and callers ask for a little less than the whole.
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 20; x < image.width(); x += 7, ++count)
                right += image.pixel(x, y) == ExpectedAt({x, y}, level) ? 1 : 0;
        return static_cast<double>(right) / count;
    }
};

TEST_F(MapSurfaceTest, ShowsEachTileWhereTheCameraSeesIt) {
    // Zoom 17.4 is drawn with the tiles of level 17. The last centre lies 0.01 degrees from the
    // antimeridian, less than a quarter of a tile at level 13, so the view meets the place where
    // the columns start over.
    const struct {
        Vector2d center;
        float zoom;
        int level;
    } views[] = {
        {Town, 16, 16}, {Town, 17.4F, 17}, {{-33.9, 151.2}, 11, 11}, {{10, 179.99}, 13, 13}};
    for (const auto& view : views) {
        Map().SetCenter(view.center);
        Map().SetZoom(view.zoom);
        EXPECT_GT(ShareShowing(view.level), 0.98) << view.zoom;
    }
}

TEST_F(MapSurfaceTest, FetchesNothingUntilTheWindowIsShown) {
    Run(1);
    EXPECT_TRUE(transport.Sent().empty());

    GetStage().Window().show();
    Step();
    // The first step starts the loading; after the workers are done, another step is needed to
    // take up their results.
    Get<RasterTiles>().WaitForWorkers();
    Step();
    EXPECT_FALSE(transport.Sent("/tiles/styles/v1/").empty());
}

TEST_F(MapSurfaceTest, ACoarserTileStandsInUntilARetrySucceeds) {
    for (const Fault fault : {Fault::Garbage, Fault::ServerError}) {
        // Moves a degree away in both directions, so that each fault meets a place whose tiles
        // have not been loaded yet.
        Map().SetCenter(Map().Center() + Vector2d{1, 1});
        // Hits level 16 alone. Tiles of level 13 still arrive, and each covers eight by eight of
        // the missing ones.
        transport.Break("/256/16/", fault);
        EXPECT_GT(ShareShowing(13), 0.95);

        transport.ClearRules();
        // Clears the record, so that the check below sees just the requests made after the
        // failure. The service already works again, yet the map must keep its pause.
        transport.ForgetSent();
        LoadVisibleTiles(*this);
        EXPECT_TRUE(transport.Sent().empty()) << "It must not hammer a failing service.";
        // Long enough for the pause before the retry to pass.
        Run(11);
        EXPECT_GT(ShareShowing(16), 0.98);
    }
}

TEST_F(MapSurfaceTest, TilesSeenBeforeComeFromTheDisk) {
    LoadVisibleTiles(*this);
    UseStyle("dark");
    LoadVisibleTiles(*this);
    EXPECT_FALSE(transport.Sent("/dark/").empty());

    UseStyle("light");
    // The light tiles were loaded at the start, so with the line down they must come from what was
    // kept then.
    transport.Break("", Fault::Offline);
    EXPECT_GT(ShareShowing(16), 0.98);
}

TEST_F(MapSurfaceTest, KeepsABoundedNumberOfTilesInMemory) {
    // With files off, the size checked at the end must stay zero.
    Get<TileFileCache>().SetUsesFiles(false);
    const Owner listener;
    std::size_t loaded = 0;
    std::size_t disposed = 0;
    Get<RasterTiles>().OnTileLoaded.Subscribe(&listener, [&] { ++loaded; });
    Get<RasterTiles>().OnTileDisposed.Subscribe(&listener, [&] { ++disposed; });
    while (loaded < RasterTiles::Capacity + 30) {
        // At level 16 a tile is about 0.0055 degrees wide, so each move goes some 18 tiles east
        // and brings new ones into view.
        Map().SetCenter(Map().Center() + Vector2d{0, 0.1});
        LoadVisibleTiles(*this);
    }
    // Tiles loaded less tiles disposed are those still held. The loop goes 30 past the capacity,
    // so some must have been dropped by now.
    EXPECT_LE(loaded - disposed, RasterTiles::Capacity);
    EXPECT_EQ(Get<TileFileCache>().SizeBytes(), 0U);
}

TEST_F(MapSurfaceTest, ClipsHugeShapesAndErasesADestroyedDrawing) {
    // Held by pointer so that the test can destroy it while the map still knows it.
    auto shade = std::make_unique<MapDrawingHook>(DrawOrder::Grid, [](GroundPainter& painter) {
        painter.FillRect({0, -1e9, 1e9, 1e9}, {1, 0, 0});
        painter.DrawLine({-100, 0, -1e9}, {-100, 0, 1e9}, 10, {0, 1, 0});
    });
    Map().AddDrawing(*shade);
    const QImage image = Grab();
    // The rectangle begins at world x = 0, in the middle of the window at column 270: column 272
    // lies just inside it and 268 just outside. Coordinates of a billion must be clipped without
    // shifting that edge.
    EXPECT_EQ(image.pixel(539, 0), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(272, 959), qRgb(255, 0, 0));
    EXPECT_NE(image.pixel(268, 959), qRgb(255, 0, 0));
    // Halved because the canvas is twice as fine as the grabbed image.
    const QPointF onLine = CanvasPointOf(Map().WorldToCoords({-100, 0, 300})) / 2;
    EXPECT_EQ(image.pixel(onLine.toPoint()), qRgb(0, 255, 0));

    shade.reset();
    EXPECT_GT(ShareShowing(16), 0.98);
}

TEST_F(MapSurfaceTest, FogHidesTheDistanceOnlyAboveItsZoom) {
    Map().SetZoom(17.5F);
    Step();
    EXPECT_FALSE(Map().Fog().isEnabled);

    Map().SetZoom(19);
    Step();
    const QImage image = Grab();
    // Blue is 190 for a tile of level 19. Near the camera it is unchanged, while at the top of the
    // picture the fog makes it brighter.
    EXPECT_EQ(qBlue(image.pixel(270, 800)), 190);
    EXPECT_GT(qBlue(image.pixel(270, 0)), 210);
}

TEST(TileFileCacheTest, DropsTilesWhenFullAndIgnoresTokensAndPorts) {
    const TempFolder folder;
    TileFileCache cache(folder.Path(), 1);
    const std::string bytes(100'000, 'x');
    // Three million bytes against a limit of one megabyte, so older tiles have to go.
    for (int i = 0; i < 30; ++i) cache.Write(fmt::format("http://a:1/{}?token=old", i), bytes);
    EXPECT_LE(cache.SizeBytes(), 1U << 20U);
    // A second cache on the same folder finds the same size, so the count agrees with the files.
    EXPECT_EQ(TileFileCache(folder.Path()).SizeBytes(), cache.SizeBytes());

    cache.Write("http://a:1/last?token=old", "tile");
    // Port and token both differ from those written, yet the tile is found; another path is not.
    EXPECT_EQ(cache.Read("http://a:2/last?token=new"), "tile");
    EXPECT_EQ(cache.Read("http://a:1/other"), std::nullopt);
}

TEST(MapPictureTest, ShowsTheTownFromTheLocalServer) {
    TestServer server;
    // The handler refers to `server`, which therefore has to be declared before the map and
    // outlive it.
    TestMap map([&](const HttpRequest& request) { return server->Handle(request); });
    const std::pair<std::string, float> views[] = {
        {"light", 13}, {"light", 16}, {"dark", 16.9F}, {"light", 18}};
    for (const auto& [style, zoom] : views) {
        map.UseStyle(style);
        map.Map().SetZoom(zoom);
        map.Step();
        const QImage image = map.Screenshot(fmt::format("map-{}-{}", style, zoom));
        std::set<QRgb> colors;
        // One column of a real map crosses many colours; a blank or plain picture would stay far
        // below the limit.
        for (int y = 0; y < image.height(); ++y) colors.insert(image.pixel(300, y));
        EXPECT_GT(colors.size(), 30U) << style << zoom;
    }
}

}  // namespace
}  // namespace vusk::test
