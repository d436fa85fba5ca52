/*
 * Keeps the map's tile pictures, driven by a call of `Want` in each frame. A missing tile goes
 * through `Load`, where a worker tries the file cache, then if need be through `Download`, and
 * ends in `Finish`. Workers only read, decode and write files; their results come back through the
 * engine's inbox, so the maps and counters here need no lock. All callbacks hang on `loads`, and
 * replacing it cuts off the loads under way.
 */
#include "platform/slippy_map/RasterTiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/slippy_map/TileFileCache.h"
#include "platform/slippy_map/TileService.h"

namespace vusk {
namespace {

using Mercator::TilePixels;

constexpr int WorkerCount = 2;
constexpr int MostLoadsAtOnce = 8;
constexpr double TimeoutSeconds = 15;
constexpr double RetrySeconds = 10;
constexpr int LargestSide = 1024;
/// Beyond this a coarser tile has less than a few pixels to give.
constexpr int CoarsestStandIn = 6;

/// A null image for anything that is no tile.
QImage DecodeTile(const std::string& bytes) {
    // The size comes from the picture's header, so an oversized picture is turned down before
    // memory is spent on its pixels. Unreadable data gives an invalid size, which counts as empty.
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(bytes));
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > LargestSide || size.height() > LargestSide) return {};

    const QImage picture = reader.read();
    if (picture.isNull()) return {};
    return picture.scaled(TilePixels, TilePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

std::string_view WithoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

// The zoom test comes first, since a finer tile has no ancestor at a negative distance. An outer
// tile at zoom 3 covers an inner one at zoom 5 if the inner one's ancestor two levels up is that
// tile.
bool Covers(TileId outer, TileId inner) {
    return outer.zoom <= inner.zoom && inner.Ancestor(inner.zoom - outer.zoom) == outer;
}

}  // namespace

RasterTiles::RasterTiles() {
    workers.setMaxThreadCount(WorkerCount);
}

RasterTiles::~RasterTiles() {
    // Drops the jobs that have not begun. Running ones are waited for by the pool's own
    // destructor, which comes before that of the other members because `workers` is declared last.
    workers.clear();
}

void RasterTiles::SetSource(const std::string& newPattern, QRgb newBackground) {
    if (newPattern == urlPattern && newBackground == background) return;
    const bool isSameStyle = WithoutQuery(newPattern) == WithoutQuery(urlPattern);
    urlPattern = newPattern;
    background = newBackground;
    standIns.clear();
    ++revision;
    for (auto& [id, tile] : tiles) tile.retryAt = 0;
    if (isSameStyle) return;

    // The callbacks of the old loads will not come to lower the count, so it starts again from
    // zero.
    loads = std::make_unique<Owner>();
    loadingCount = 0;
    // The map is emptied before the events go out, so a handler that asks for a tile no longer
    // finds the old one. Tiles without a picture were never announced and are not disposed of
    // either.
    for (const auto& [id, tile] : std::exchange(tiles, {}))
        if (!tile.picture.isNull()) OnTileDisposed(id);
}

// A failed tile counts as settled until its `retryAt` has passed. Wanted tiles beyond the limit of
// loads stay unsettled and get their turn in a later frame, in the order given.
void RasterTiles::Want(std::span<const TileId> wanted) {
    isSettled = true;
    if (urlPattern.empty()) return;

    ++round;
    for (const TileId id : wanted) {
        Tile& tile = tiles[id];
        tile.lastWanted = round;
        if (!tile.picture.isNull() || Time::Real() < tile.retryAt) continue;
        isSettled = false;
        if (!tile.isLoading && loadingCount < MostLoadsAtOnce) Load(id);
    }
    std::erase_if(standIns, [this](const auto& standIn) {
        const auto tile = tiles.find(standIn.first);
        return tile == tiles.end() || tile->second.lastWanted != round;
    });
    Evict();
}

void RasterTiles::Load(TileId id) {
    tiles[id].isLoading = true;
    ++loadingCount;
    const std::string url = TileService::UrlOf(urlPattern, id);
    // A file that is missing or does not decode gives a null picture, which leads on to the
    // download.
    RunOnWorker([&files = *fileCache, url] { return DecodeTile(files.Read(url).value_or("")); },
                [this, id, url](const QImage& picture) {
                    if (picture.isNull()) Download(id, url);
                    else Finish(id, picture);
                });
}

void RasterTiles::Download(TileId id, const std::string& url) {
    const auto receive = [this, id, url](HttpResponse response) {
        if (!response.IsSuccess()) return Finish(id, {});
        // Only bytes that decode are written, so an error page sent with a successful status does
        // not enter the file cache.
        const auto decodeAndKeep = [&files = *fileCache, url, bytes = std::move(response.body)] {
            QImage picture = DecodeTile(bytes);
            if (!picture.isNull()) files.Write(url, bytes);
            return picture;
        };
        RunOnWorker(decodeAndKeep, [this, id](const QImage& picture) { Finish(id, picture); });
    };
    http->Send(loads.get(), {.url = url, .timeoutSeconds = TimeoutSeconds}, receive);
}

// The guard is made here, on the caller's side, and binds `done` to the present `loads`. The
// worker runs `job` and posts its result.
void RasterTiles::RunOnWorker(std::function<QImage()> job, std::function<void(QImage)> done) {
    workers.start([job = std::move(job), done = Guard(loads.get(), std::move(done)),
                   inbox = Engine::Current().GetInbox()] {
        inbox->Post([done, picture = job()] { done(picture); });
    });
}

void RasterTiles::Finish(TileId id, QImage picture) {
    // The entry is still there, because `Evict` passes over loading tiles.
    Tile& tile = tiles[id];
    tile.isLoading = false;
    --loadingCount;
    if (picture.isNull()) {
        tile.retryAt = Time::Real() + RetrySeconds;
        return;
    }

    tile.picture = std::move(picture);
    std::erase_if(standIns, [id](const auto& standIn) { return Covers(id, standIn.first); });
    ++revision;
    OnTileLoaded(id);
}

const QImage* RasterTiles::Loaded(TileId id) const {
    const auto found = tiles.find(id);
    return found == tiles.end() || found->second.picture.isNull() ? nullptr
                                                                  : &found->second.picture;
}

QImage RasterTiles::Picture(TileId id) {
    if (const QImage* picture = Loaded(id)) return *picture;
    QImage& standIn = standIns[id];
    if (standIn.isNull()) standIn = MakeStandIn(id);
    return standIn;
}

QImage RasterTiles::MakeStandIn(TileId id) const {
    QImage standIn(TilePixels, TilePixels, QImage::Format_RGB32);
    standIn.fill(background);
    QPainter painter(&standIn);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The nearest loaded ancestor wins. For x = 13 two levels up, `across` is 4 and 13 % 4 = 1, so
    // the second quarter of the ancestor's width is enlarged.
    for (int levels = 1; levels <= std::min(id.zoom, CoarsestStandIn); ++levels) {
        const QImage* coarser = Loaded(id.Ancestor(levels));
        if (!coarser) continue;
        const int side = TilePixels >> levels;
        const int across = 1 << levels;
        painter.drawImage(standIn.rect(), *coarser,
                          QRect(id.x % across * side, id.y % across * side, side, side));
        break;
    }

    // Finer tiles are painted last, over the coarse picture, because they are sharper. Each fills
    // one quadrant.
    constexpr int Half = TilePixels / 2;
    for (const int down : {0, 1})
        for (const int right : {0, 1})
            if (const QImage* finer = Loaded({id.zoom + 1, id.x * 2 + right, id.y * 2 + down}))
                painter.drawImage(QRect(right * Half, down * Half, Half, Half), *finer);
    return standIn;
}

// Tiles of this round and those still loading are spared, so the map may stay above `Capacity`. A
// multimap is needed because many tiles share the round in which they were last wanted.
void RasterTiles::Evict() {
    if (tiles.size() <= Capacity) return;
    std::multimap<std::int64_t, TileId> oldestFirst;
    for (const auto& [id, tile] : tiles)
        if (!tile.isLoading && tile.lastWanted != round) oldestFirst.emplace(tile.lastWanted, id);

    for (const auto& [lastWanted, id] : oldestFirst) {
        if (tiles.size() <= Capacity) break;
        if (!tiles.extract(id).mapped().picture.isNull()) OnTileDisposed(id);
    }
}

}  // namespace vusk
