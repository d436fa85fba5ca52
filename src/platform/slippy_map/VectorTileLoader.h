#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/TileService.h"
#include "platform/slippy_map/VectorTile.h"

namespace vusk {

class HttpClient;

/// Downloads vector tiles and decodes them off the main thread. It works whether or not the map is
/// shown.
class VectorTileLoader : public Owner {
public:
    using Tile = std::shared_ptr<const VectorTile>;

    /// The callback gets null when the download fails or the tile is broken, which is logged.
    void Load(const Owner* owner, TileId id, std::function<void(Tile)> callback);

    /// Any tile that arrived whole, whoever asked for it.
    Event<const Tile&> OnTileLoaded;

private:
    void Decode(TileId id, std::string bytes, std::function<void(Tile)> callback);

    Inject<HttpClient> http;
    TileService service;
};

}  // namespace vusk
