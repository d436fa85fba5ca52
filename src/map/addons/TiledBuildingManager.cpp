/*
 * Follows the map's view and raises buildings for the tiles in it. Each move or zoom goes through
 * UpdateBuildings, which works out the range of tiles, drops those outside and queues the new
 * ones. Update then starts a load whenever the active tile is done, so the queue is worked off one
 * tile at a time. A load takes its data from the cache or from Overpass, and Parse adds the
 * buildings to the layer. Every id in newTiles must also be a key of tiles, because
 * LoadNearestTile looks it up there.
 */
#include "map/addons/TiledBuildingManager.h"

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/device/ProfileFiles.h"
#include "platform/slippy_map/GroundPainter.h"
#include "platform/slippy_map/Overpass.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {
namespace {

std::string BuildingsQuery(TileId tile) {
    // Tile rows count from north to south, so the southern edge is at y + 1. The corners are
    // written in Overpass's order of south, west, north, east, which makes x the latitude here.
    const Vector2d southWest = Mercator::ToCoords({tile.x + 0.0, tile.y + 1.0}, tile.zoom);
    const Vector2d northEast = Mercator::ToCoords({tile.x + 1.0, tile.y + 0.0}, tile.zoom);
    return fmt::format(
        "(way[{4}]({0:.7f},{1:.7f},{2:.7f},{3:.7f});relation[{4}]({0:.7f},{1:.7f},{2:.7f},{3:.7f});"
        ");"
        "out;>;out skel qt;",
        southWest.x, southWest.y, northEast.x, northEast.y, "'building'");
}

}  // namespace

bool TiledBuildingManager::TileRange::Contains(TileId tile) const {
    return tile.zoom == topLeft.zoom && tile.x >= topLeft.x && tile.x <= bottomRight.x &&
           tile.y >= topLeft.y && tile.y <= bottomRight.y;
}

TiledBuildingManager* TiledBuildingManager::Instance() {
    return PerGame<Handle<TiledBuildingManager>>();
}

void TiledBuildingManager::Start() {
    PerGame<Handle<TiledBuildingManager>>() = this;
    map->AddDrawing(buildings);
    map->OnChangePosition.Subscribe(this, &TiledBuildingManager::UpdateBuildings);
    map->OnChangeZoom.Subscribe(this, &TiledBuildingManager::UpdateBuildings);
    // The events report only changes, so the first view is handled here.
    UpdateBuildings();
}

void TiledBuildingManager::Update() {
    if (map->HeightScale() != heightScale) map->SetHeightScale(heightScale);
    if ((!activeTile || activeTile->loaded) && !newTiles.empty()) LoadNearestTile();
}

void TiledBuildingManager::UpdateBuildings() {
    const auto inView = FindRangeInView();
    // Movement within the same tiles ends here, which keeps this cheap enough for every change of
    // position.
    if (inView == range) return;
    range = inView;
    // Needs the new range to be set already. When the zoom is out of bounds the range is empty,
    // and this drops every tile.
    DropTilesOutOfRange();
    if (!range) return;
    for (int x = range->topLeft.x; x <= range->bottomRight.x; ++x) {
        // Only a tile that was not known yet is queued, so one that stays in view is neither
        // queued nor loaded again.
        for (int y = range->topLeft.y; y <= range->bottomRight.y; ++y)
            if (tiles.try_emplace({zoom, x, y}).second) newTiles.push_back({zoom, x, y});
    }
}

std::optional<TiledBuildingManager::TileRange> TiledBuildingManager::FindRangeInView() const {
    if (!buildings.zoomRange.Contains(map->Zoom())) return std::nullopt;
    const TilePoint center = map->TilePosition(zoom);
    const int tileCount = 1 << zoom;
    const double tileSize = map->WorldSize() / tileCount;
    const auto index = [tileCount](double position) {
        // Keeps the index on the map: at zoom 16 there are 65536 tiles to a side, so it runs from
        // 0 to 65535. A view beyond the edge is cut off, not wrapped round.
        return std::clamp(Math::FloorToInt(position), 0, tileCount - 1);
    };
    const auto tileAt = [&](double worldX, double worldZ) {
        // World z grows northwards but rows grow southwards, hence the minus: from row position
        // 100.5, a point two tiles north is at 98.5, in row 98. For the same reason the top left
        // corner takes the largest z.
        return TileId{zoom, index(center.x + worldX / tileSize),
                      index(center.y - worldZ / tileSize)};
    };
    const GroundRect ground = VisibleGround(*camera);
    return TileRange{tileAt(ground.minX, ground.maxZ), tileAt(ground.maxX, ground.minZ)};
}

void TiledBuildingManager::DropTilesOutOfRange() {
    const auto isUnused = [this](TileId id) { return !range || !range->Contains(id); };
    // Has to come before the tiles are erased, as it reads their loaded flags to find what the
    // layer holds.
    for (const auto& [id, tile] : tiles)
        if (tile.loaded && isUnused(id)) buildings.Remove(id);
    std::erase_if(newTiles, isUnused);
    std::erase_if(tiles, [&](const auto& entry) { return isUnused(entry.first); });
}

void TiledBuildingManager::LoadNearestTile() {
    const TilePoint center = map->TilePosition(zoom);
    const auto nearest = std::ranges::min_element(newTiles, {}, [center](TileId id) {
        // Measured to the middle of the tile, hence the 0.5. The queue must not be empty, which
        // Update checks before the call.
        return Vector2d{id.x + 0.5 - center.x, id.y + 0.5 - center.y}.Length();
    });
    const TileId id = *nearest;
    newTiles.erase(nearest);
    // Entries of a std::map stay in place while others come and go, so this reference holds until
    // the tile itself is dropped.
    activeTile = &tiles.at(id);
    Load(id, *activeTile);
}

void TiledBuildingManager::Load(TileId id, BuildingTile& tile) {
    const std::string path = fmt::format("{}{}x{}x{}.xml", cachePath, id.zoom, id.x, id.y);
    if (const auto cached = files->Read(path)) {
        Parse(id, *cached);
        tile.loaded = true;
        return;
    }
    Overpass::Query(&tile, BuildingsQuery(id), Guard(this, [this, id, path](const auto& data) {
        // Marked before the data is checked, so that a failed request does not hold up the queue.
        // Such a tile is not asked for again until it has left the range and come back.
        tiles.at(id).loaded = true;
        // The cache is trusted for ever, so an error page must not get into it.
        if (!data || !Parse(id, *data)) return;
        if (const auto written = files->Write(path, *data); !written)
            Log::Warning("Cannot cache the buildings of a tile: {}", written.Error());
    }));
}

bool TiledBuildingManager::Parse(TileId id, const std::string& data) {
    const auto document = OsmDocument::Parse(data);
    if (document) buildings.Add(id, *document);
    else Log::Warning("Cannot read the buildings of a tile: {}", document.Error());
    return static_cast<bool>(document);
}

}  // namespace vusk
