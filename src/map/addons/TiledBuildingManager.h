#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/slippy_map/BuildingLayer.h"

namespace vusk {

class MapCamera;
class ProfileFiles;

/// An add-on for the map, in no scene of the game: it raises the buildings in view. Footprints are
/// requested one tile at a time, the nearest first, and each tile only once for a device.
class TiledBuildingManager final : public Behaviour {
public:
    /// The one that started last, or null.
    static TiledBuildingManager* Instance();

    /// The level of the tiles in which footprints are requested.
    int zoom = 16;
    /// Within the profile; made at the first write.
    std::string cachePath = "TileCache/Buildings/";
    float heightScale = 1;
    BuildingLayer buildings;

private:
    /// Both corners are included.
    struct TileRange {
        TileId topLeft;
        TileId bottomRight;

        bool Contains(TileId tile) const;
        bool operator==(const TileRange&) const = default;
    };

    /// A tile in view. Its request ends with it.
    struct BuildingTile : Owner {
        bool loaded = false;
    };

    void Start() override;
    void Update() override;

    void UpdateBuildings();
    std::optional<TileRange> FindRangeInView() const;
    void DropTilesOutOfRange();
    void LoadNearestTile();
    void Load(TileId id, BuildingTile& tile);
    bool Parse(TileId id, const std::string& data);

    Inject<MapCamera> camera;
    Inject<ProfileFiles> files;
    Inject<SlippyMap> map;

    std::optional<TileRange> range;
    std::map<TileId, BuildingTile> tiles;
    /// Not loaded yet, in the order in which they came into view.
    std::vector<TileId> newTiles;
    Handle<BuildingTile> activeTile;
};

}  // namespace vusk
