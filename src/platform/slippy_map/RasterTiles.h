#pragma once

#include <QImage>
#include <QThreadPool>
#include <map>
#include <span>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/Mercator.h"

namespace vusk {

class HttpClient;
class TileFileCache;

/// The map's pictures in memory. It fetches the wanted ones from the file cache or the service,
/// decodes them off the main thread, and forgets those that were not wanted for longest.
class RasterTiles : public Owner {
public:
    /// About 64 MB.
    static constexpr std::size_t Capacity = 256;

    RasterTiles();
    ~RasterTiles();

    /// Another style drops all tiles; another token only gives the failed ones a new chance.
    void SetSource(const std::string& urlPattern, QRgb background);
    /// The tiles needed now, the most urgent first. Call it every frame: it starts their loading.
    void Want(std::span<const TileId> wanted);
    /// Whether each wanted tile has arrived or failed.
    bool IsSettled() const { return isSettled; }
    /// Blocks until all reading and decoding is done; the next frame then delivers it.
    void WaitForWorkers() { workers.waitForDone(); }

    /// Always an opaque square of `Mercator::TilePixels`: the tile, or until it arrives a stand-in
    /// made of coarser and finer ones.
    QImage Picture(TileId id);
    /// Grows whenever `Picture` may give something else.
    int Revision() const { return revision; }

    Event<TileId> OnTileLoaded;
    Event<TileId> OnTileDisposed;

private:
    struct Tile {
        QImage picture;
        bool isLoading = false;
        double retryAt = 0;  // Real time.
        std::int64_t lastWanted = 0;
    };

    void Load(TileId id);
    void Download(TileId id, const std::string& url);
    void RunOnWorker(std::function<QImage()> job, std::function<void(QImage)> done);
    void Finish(TileId id, QImage picture);
    const QImage* Loaded(TileId id) const;
    QImage MakeStandIn(TileId id) const;
    void Evict();

    Inject<HttpClient> http;
    Inject<TileFileCache> fileCache;

    std::string urlPattern;
    QRgb background = 0;
    /// Replaced with the style, which ends all loading of the old one.
    std::unique_ptr<Owner> loads = std::make_unique<Owner>();
    std::map<TileId, Tile> tiles;
    std::map<TileId, QImage> standIns;
    int loadingCount = 0;
    std::int64_t round = 0;
    int revision = 0;
    bool isSettled = true;
    QThreadPool workers;
};

}  // namespace vusk
