/*
 * Turns places around a requested position into events for the map. `Fetch` puts nearby tiles into
 * `fetchQueue`; `Update` takes one at a time from there, by download or from `cachedTiles`, and
 * hands it to `loadTileQueue`, from which a routine reads it. Each place found raises
 * `OnPOILoaded`, and a tile that gave at least one ends with `OnPOIsLoaded`. The flags
 * `isFetching` and `isLoading` keep each of the two stages to one tile at a time.
 */
#include "map/poi/VectorTilePOIService.h"

#include <algorithm>

#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/NumberExtensions.h"
#include "foundation/util/TextExtensions.h"
#include "map/grid/GridController.h"
#include "map/poi/PlayerPOI.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/slippy_map/FeatureAnchor.h"
#include "platform/slippy_map/VectorTileLoader.h"

namespace vusk {
namespace {

constexpr int FeaturesPerFrame = 25;
constexpr int POIsPerFrame = 10;
constexpr double HalfDiagonalPerSide = 1.4142 * 0.5;

template <class T>
T TakeFront(std::queue<T>& queue) {
    // Moved out before `pop` destroys the element. The queue must not be empty, which `Update`
    // checks beforehand.
    T front = std::move(queue.front());
    queue.pop();
    return front;
}

}  // namespace

void VectorTilePOIService::Fetch(Vector2d coords) {
    const auto isSame = [coords](Vector2d other) {
        return VuskExtensions::Approximately(coords, other);
    };
    if (std::ranges::any_of(debugRequestedCoords, isSame)) return;
    debugRequestedCoords.push_back(coords);

    const TilePoint point = Mercator::ToTile(coords, zoom);
    // Rounding gives the nearest tile corner, so the four tiles reach at least half a tile in
    // every direction. A point at (10.3, 20.7) gives the corner (10, 21) and the tiles (10, 21),
    // (9, 21), (9, 20) and (10, 20); it lies in the last.
    const int x = Math::RoundToInt(point.x);
    const int y = Math::RoundToInt(point.y);
    StartRoutine(RequestTile({zoom, x, y}));
    StartRoutine(RequestTile({zoom, x - 1, y}));
    StartRoutine(RequestTile({zoom, x - 1, y - 1}));
    StartRoutine(RequestTile({zoom, x, y - 1}));
}

Routine VectorTilePOIService::RequestTile(TileId tile) {
    co_await Frames{1};  // The grid may be in the middle of a rebuild.
    if (IsCloseEnoughDistance(tile)) fetchQueue.push(tile);
}

bool VectorTilePOIService::IsCloseEnoughDistance(TileId tile) const {
    const auto corner = [&](double offset) {
        return vuskMap->GeoToWorldPosition(
            Mercator::ToCoords({tile.x + offset, tile.y + offset}, tile.zoom));
    };
    const Vector3 northWest = corner(0);
    const Vector3 southEast = corner(1);
    const Vector3 center = (northWest + southEast) / 2;
    // The tile counts as a square, so its width is enough: one 100 wide reaches 70.71 from its
    // centre, just to its corners.
    const double reach = std::abs(southEast.x - northWest.x) * HalfDiagonalPerSide;
    return std::ranges::any_of(gridController->DiscoveredCells(), [&](const auto& cell) {
        return cell->isOnPlayArea &&
               (vuskMap->GeoToWorldPosition(cell->cellCoords) - center).Length() < reach;
    });
}

bool VectorTilePOIService::IsServiceEnabled() {
    if (!titleData->IsLoaded()) return false;
    if (titleData->GetBool("EnableVectorTileAPI", false)) return true;
    // The exchange lets the warning through once, though `Update` asks again on each call.
    if (std::exchange(printServiceDisabledWarning, false)) Log::Warning("VectorTileAPI disabled.");
    return false;
}

void VectorTilePOIService::Update() {
    if (!IsServiceEnabled()) return;
    if (!isFetching && !fetchQueue.empty()) FetchNextTile();
    if (!isLoading && !loadTileQueue.empty()) StartRoutine(LoadTile(TakeFront(loadTileQueue)));
}

void VectorTilePOIService::FetchNextTile() {
    // Set before the tile is sought, because a cached one reaches `OnTileLoaded` within this very
    // call, and that clears the flag.
    isFetching = true;
    const TileId id = TakeFront(fetchQueue);
    if (const auto cached = cachedTiles.find(id); cached != cachedTiles.end())
        OnTileLoaded(cached->second);
    else tileLoader->Load(this, id, [this](const Tile& tile) { OnTileLoaded(tile); });
}

void VectorTilePOIService::OnTileLoaded(const Tile& tile) {
    // Cleared before the null check, so that a failed download does not hold up the tiles behind
    // it.
    isFetching = false;
    if (!tile) return;
    // Kept at once: the queue names it again and again while it waits to be read.
    cachedTiles[tile->id] = tile;
    loadTileQueue.push(tile);
}

// Holds its own share of the tile: `ReportPOIs` keeps a bare pointer to a layer inside it while
// frames pass.
Routine VectorTilePOIService::LoadTile(Tile tile) {
    isLoading = true;
    if (const auto* layer = tile->FindLayer("poi_label")) co_await ReportPOIs(layer, tile->id);
    isLoading = false;
}

Routine VectorTilePOIService::ReportPOIs(const VectorTile::Layer* layer, TileId tile) {
    int examined = 0;
    int reported = 0;
    for (const VectorTile::Feature& feature : layer->features) {
        // Skipped features count here too, so a tile full of unsuitable ones is also spread over
        // frames. With 60 features and 12 places there are three pauses: at the 25th and 50th
        // feature and after the 10th place.
        if (++examined % FeaturesPerFrame == 0) co_await Frames{1};
        const auto poi = ReadPOI(feature, layer->extent, tile);
        if (!poi) continue;
        OnPOILoaded(poi);
        if (++reported % POIsPerFrame == 0) co_await Frames{1};
    }
    if (reported > 0) OnPOIsLoaded();
}

std::shared_ptr<PlayerPOI> VectorTilePOIService::ReadPOI(const VectorTile::Feature& feature,
                                                         int extent, TileId tile) {
    const std::string* name = feature.Find("name");
    const std::string* type = feature.Find("type");
    const std::string* maki = feature.Find("maki");
    if (!name || !type || !maki) return nullptr;

    const POIType poiType = Classify(*type, *maki);
    const auto anchor = FeatureAnchor::Of(feature, extent);
    if (poiType == POIType::Undefined || !anchor) return nullptr;
    const Vector2d coords = anchor->CoordsIn(tile);
    // A tile can reach beyond the discovered cells. What is dropped here can still be reported
    // when the cached tile is read again after a discovery.
    if (!gridController->IsOnDiscoveredCell(coords)) return nullptr;

    auto poi = std::make_shared<PlayerPOI>();
    poi->poiType = poiType;
    poi->coords = coords;
    poi->name = VuskExtensions::ClampLength(*name, PlayerPOI::MaxPOINameLength);
    return poi;
}

POIType VectorTilePOIService::Classify(const std::string& type, const std::string& maki) {
    const auto [entry, isNew] = poiTypeCache.try_emplace({type, maki});
    // The config is asked once for each pair; an answer of `Undefined` is kept as well.
    if (isNew) entry->second = gameConfig->FindPOIType(type, maki);
    return entry->second;
}

void VectorTilePOIService::PrintDistinctPOIs() const {
    std::vector<std::pair<std::string, int>> counts(typeAndMakiCount.begin(),
                                                    typeAndMakiCount.end());
    // Highest count first; equal counts stay in the map's alphabetical order.
    std::ranges::stable_sort(counts, std::greater(), [](const auto& kind) { return kind.second; });
    std::string lines;
    for (const auto& [kind, count] : counts) lines += fmt::format("{}: {}\n", kind, count);
    Log::Info("Types&Makis With Count:\n{}", lines);
}

}  // namespace vusk
