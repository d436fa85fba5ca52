/*
 * Fetches a vector tile over HTTP, decodes it on another thread and delivers it through the
 * engine's inbox. A failed download or decoding is logged and gives the callback null.
 */
#include "platform/slippy_map/VectorTileLoader.h"

#include <future>

#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/net/HttpClient.h"

namespace vusk {
namespace {

constexpr double TimeoutSeconds = 20;

void LogFailure(TileId id, std::string_view reason) {
    Log::Warning("Cannot load the vector tile {}/{}/{}: {}", id.zoom, id.x, id.y, reason);
}

}  // namespace

void VectorTileLoader::Load(const Owner* owner, TileId id, std::function<void(Tile)> callback) {
    http->Send(this, {.url = service.VectorTileUrl(id), .timeoutSeconds = TimeoutSeconds},
               [this, id, callback = Guard(owner, std::move(callback))](HttpResponse response) {
                   if (response.IsSuccess()) return Decode(id, std::move(response.body), callback);
                   LogFailure(id, response.ErrorText());
                   callback(nullptr);
               });
}

void VectorTileLoader::Decode(TileId id, std::string bytes, std::function<void(Tile)> callback) {
    // Shared, because a `std::function` must be copyable and a future is not. `std::launch::async`
    // starts the work at once instead of leaving it to `get`.
    const auto decoding = std::make_shared<std::future<Result<VectorTile>>>(
        std::async(std::launch::async,
                   [id, bytes = std::move(bytes)] { return VectorTile::Decode(id, bytes); }));

    // Collected in the very next frame, ready or not: game rules hang on when places are found.
    Engine::Current().GetInbox()->Post(Guard(this, [this, id, decoding, callback] {
        // Waits here if the decoding is still running. The result can be taken only once.
        Result<VectorTile> decoded = decoding->get();
        if (!decoded) {
            LogFailure(id, decoded.Error());
            return callback(nullptr);
        }
        const Tile tile = std::make_shared<const VectorTile>(std::move(*decoded));
        // The requester gets the tile before the listeners of `OnTileLoaded`, which hear of
        // successes only.
        callback(tile);
        OnTileLoaded(tile);
    }));
}

}  // namespace vusk
