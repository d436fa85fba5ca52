#pragma once

#include <map>
#include <queue>
#include <string>
#include <vector>

#include "map/poi/IPOIService.h"
#include "map/poi/POIType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "platform/slippy_map/VectorTile.h"

namespace vusk {

class GameConfig;
class GridController;
class ITitleData;
class IVuskMap;
class VectorTileLoader;

/// Reads points of interest from the map's vector tiles. One tile downloads while another is read,
/// a few features a frame. Tiles are kept, so that a newly discovered cell costs no download.
class VectorTilePOIService final : public Behaviour, public IPOIService {
public:
    /// Asks for the four tiles around the nearest tile corner, once for each place.
    void Fetch(Vector2d coords) override;

    /// The title data decides. Until it says yes, requests only queue up.
    bool IsServiceEnabled();
    /// Whether the centre of a play area's cell lies in the circle around the tile.
    bool IsCloseEnoughDistance(TileId tile) const;
    void PrintDistinctPOIs() const;

    int zoom = 15;
    /// For a developer who surveys which kinds of place a region has; the game counts nothing.
    std::map<std::string, int> typeAndMakiCount;

private:
    using Tile = std::shared_ptr<const VectorTile>;

    void Update() override;

    Routine RequestTile(TileId tile);
    void FetchNextTile();
    void OnTileLoaded(const Tile& tile);
    Routine LoadTile(Tile tile);
    Routine ReportPOIs(const VectorTile::Layer* layer, TileId tile);
    /// Null for a feature that is none, or that lies off the discovered cells.
    std::shared_ptr<PlayerPOI> ReadPOI(const VectorTile::Feature& feature, int extent, TileId tile);
    POIType Classify(const std::string& type, const std::string& maki);

    Inject<GameConfig> gameConfig;
    Inject<GridController> gridController;
    Inject<ITitleData> titleData;
    Inject<IVuskMap> vuskMap;
    Inject<VectorTileLoader> tileLoader;

    std::vector<Vector2d> debugRequestedCoords;
    std::queue<TileId> fetchQueue;
    std::queue<Tile> loadTileQueue;
    std::map<TileId, Tile> cachedTiles;
    std::map<std::pair<std::string, std::string>, POIType> poiTypeCache;
    bool isFetching = false;
    bool isLoading = false;
    bool printServiceDisabledWarning = true;
};

}  // namespace vusk
