/*
 * Collects the points of interest around discovered cells and ranks those that share a cell, so
 * that one of them can be shown. A loaded game or an uncovered cell starts a fetch; `AddPOI` files
 * each reported place as shown or hidden, and `OnPOIsLoaded` ranks the shown ones and rebuilds the
 * lookup by play area. `poiSorting` and `poiGridPositions` hold raw pointers to records in
 * `cachedPOIs`, so a record must stay in that list once it is ranked.
 */
#include "map/poi/POIController.h"

#include <algorithm>

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/geo/MapMath.h"
#include "map/grid/GridController.h"
#include "map/poi/IPOIService.h"
#include "map/poi/ScenePOI.h"
#include "platform/toolkit/KeyShortcut.h"
#include "state/SaveGame.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerHotspot.h"
#include "state/records/PlayerOperation.h"
#include "state/saving/CacheToDisk.h"
#include "state/saving/ISaveGameManager.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

constexpr std::string_view POICacheFilename = "POIs.json";
constexpr std::size_t POICountForWarning = 200;
/// A place makes way for whatever stands nearer than this.
constexpr double ClearanceMeters = 50;
/// Safely more latitude than the clearance; it spares most of the measuring.
constexpr double ClearanceDegrees = 0.001;

// Compares places by position, because the service may report a known place again as a new record.
// Of two at the same spot in one list, the first stays.
bool Exists(const PlayerPOI& poi, const POIController::POIList& list) {
    return std::ranges::any_of(list, [&poi](const auto& known) {
        return VuskExtensions::Approximately(known->coords, poi.coords);
    });
}

// A degree of latitude is about 111 km, so a record 0.002 degrees north is rejected without
// measuring, while one 0.0004 degrees north, about 44 m, is near. Longitude gets no such test, as
// its degrees shrink towards the poles.
bool IsAnyNear(const auto& records, Vector2d coords) {
    return std::ranges::any_of(records, [coords](const auto& record) {
        return std::abs(record->coords.x - coords.x) < ClearanceDegrees &&
               MapMath::Distance(record->coords, coords) < ClearanceMeters;
    });
}

// Looks for the record itself, not for an equal position. `NotInCell` must differ from every
// index.
int IndexOf(const PlayerPOI& poi, const std::vector<const PlayerPOI*>& list) {
    const auto found = std::ranges::find(list, &poi);
    return found == list.end() ? POIController::NotInCell : static_cast<int>(found - list.begin());
}

}  // namespace

POIController::POIController() = default;
POIController::~POIController() = default;

void POIController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &POIController::OnSaveGameLoaded);
    poiService->OnPOILoaded.Subscribe(this, &POIController::AddPOI);
    poiService->OnPOIsLoaded.Subscribe(this, &POIController::OnPOIsLoaded);
    spawnController->OnBuildingSpawned.Subscribe(this, &POIController::UpdateVisibility);
    spawnController->OnOperationSpawned.Subscribe(this, &POIController::UpdateVisibility);
    spawnController->OnHotspotSpawned.Subscribe(this, &POIController::UpdateVisibility);
    LoadCache();
    gameController->OnBeforeSave.Subscribe(
        this, [this] { CacheToDisk::Save(cachedPOIs, POICacheFilename); });
    fetchShortcut = std::make_unique<KeyShortcut>(*stage, Qt::ALT | Qt::Key_P);
}

void POIController::Tick() {
    if (fetchShortcut->TakePress()) FetchFromDiscovered();
}

void POIController::LoadCache() {
    cachedPOIs = CacheToDisk::LoadList<std::shared_ptr<PlayerPOI>>(POICacheFilename);
    Log::Info("Loaded {} pois from disk", cachedPOIs.size());
    if (cachedPOIs.size() <= POICountForWarning) return;
    Log::Warning("cachedPOIs?.Count > {} has grown very large and might impact app loading time.",
                 POICountForWarning);
    // Drops the oldest, since new places are appended: of 230 the first 30 go. The return above
    // also guards this line, because `end() - 200` needs that many elements.
    cachedPOIs.erase(cachedPOIs.begin(), cachedPOIs.end() - POICountForWarning);
}

void POIController::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    saveGame = loaded;
    FetchFromDiscovered();
    // A second load would otherwise subscribe again and fetch each uncovered cell twice.
    gridController->OnGridCellUncovered.Unsubscribe(this);
    gridController->OnGridCellUncovered.Subscribe(
        this, [this](const GridCellData& cell) { poiService->Fetch(cell.cellCoords); });
    // Ranks the places from the cache even if no batch arrives to do it.
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, [this] { UpdateSorting(); });
}

void POIController::FetchFromDiscovered() {
    for (const auto& cell : gridController->FindDiscoveredPlayAreaCells())
        poiService->Fetch(cell->cellCoords);
}

void POIController::AddPOI(const std::shared_ptr<PlayerPOI>& poi) {
    const bool isShown = IsVisiblePOIType(poi->poiType);
    POIList& list = isShown ? cachedPOIs : hiddenPois;
    if (Exists(*poi, list)) return;
    list.push_back(poi);
    if (isShown) spawnController->Create(poi);
}

bool POIController::IsVisiblePOIType(POIType poiType) const {
    const POI* config = gameConfig->poiConfig.Find(poiType);
    return config && config->isVisiblePOI;
}

void POIController::OnPOIsLoaded() {
    UpdateSorting();
    // Built anew, because appending to the old lists would repeat the earlier places with each
    // batch.
    poiLookupMap.clear();
    AddToLookupMap(hiddenPois);
    AddToLookupMap(cachedPOIs);
}

void POIController::AddToLookupMap(const POIList& pois) {
    std::map<int, int> sanitizedAreas;  // Each is worked out from the whole save game.
    for (const auto& poi : pois) {
        int playArea = 0;
        if (!gridController->IsOnDiscoveredCell(poi->coords, playArea)) continue;
        // `try_emplace` reports a new entry only for the first place of an area, so three places
        // on one area cost one calculation. Areas with the same sanitized number share a list.
        const auto [sanitized, isNew] = sanitizedAreas.try_emplace(playArea);
        if (isNew) sanitized->second = playAreasController->GetSanitizedPlayArea(playArea);
        poiLookupMap[sanitized->second].push_back(poi);
    }
}

// Sanitizes the number just as the keys were. The caller gets a copy, which the next rebuild
// leaves alone.
POIController::POIList POIController::FindPOIsForLocationOps(int playArea) const {
    const auto found = poiLookupMap.find(playAreasController->GetSanitizedPlayArea(playArea));
    return found == poiLookupMap.end() ? POIList() : found->second;
}

void POIController::UpdateSorting() {
    for (const auto& poi : cachedPOIs) AddToItsCell(*poi);
    for (auto& [cell, pois] : poiSorting) {
        // Stable, so that a cell does not swap its place for an equal one with every tile.
        std::ranges::stable_sort(pois, {}, [this](const auto* poi) { return GetPriority(*poi); });
    }
    // Only after all cells are sorted, so that a place asking for its rank gets the final one.
    for (const auto& poi : cachedPOIs) poi->NotifySortingUpdate();
    SortLabels();
}

void POIController::AddToItsCell(const PlayerPOI& poi) {
    // A second entry would list the place twice in its cell. One off the discovered cells gets no
    // entry and is tried again at the next sorting.
    if (poiGridPositions.contains(&poi)) return;
    int playArea = 0;
    const auto cell = gridController->FindDiscoveredCellPositionOnPlayArea(poi.coords, playArea);
    if (!cell) return;
    poiGridPositions[&poi] = *cell;
    poiSorting[*cell].push_back(&poi);
}

int POIController::GetPriority(const PlayerPOI& poi) const {
    // The cache may hold a kind that a newer version has dropped.
    const POI* config = gameConfig->poiConfig.Find(poi.poiType);
    return config ? config->sortingPriority : std::numeric_limits<int>::max();
}

void POIController::SortLabels() const {
    // From south to north. One that was made in this frame has no world position yet.
    std::vector<ScenePOI*> scenePOIs = sceneObjects->AllScenePOIs();
    std::ranges::stable_sort(scenePOIs, {}, [](const ScenePOI* poi) { return poi->Coords().x; });
    // Each call puts its label after the earlier ones, so with latitudes 48.1, 47.9 and 48.0 the
    // one at 48.1 ends up last.
    for (ScenePOI* scenePOI : scenePOIs) scenePOI->SetLabelAsLastSibling();
}

void POIController::UpdateVisibility() {
    if (!saveGame) return;
    for (const auto& poi : cachedPOIs) {
        poi->isVisible = !IsAnyNear(saveGame->operations, poi->coords) &&
                         !IsAnyNear(saveGame->hotspots, poi->coords) &&
                         !IsAnyNear(saveGame->buildings, poi->coords);
    }
}

CellPosition POIController::FindGridCellPosition(const PlayerPOI& poi) const {
    const auto found = poiGridPositions.find(&poi);
    // An unranked place gets the default cell. If that cell has places, `IndexOf` does not find
    // this one among them and gives `NotInCell`.
    return found == poiGridPositions.end() ? CellPosition() : found->second;
}

const POIController::CellPOIs* POIController::FindCellPOIs(const PlayerPOI& poi) const {
    const auto found = poiSorting.find(FindGridCellPosition(poi));
    return found == poiSorting.end() ? nullptr : &found->second;
}

int POIController::FindSortingPriority(const PlayerPOI& poi) const {
    const CellPOIs* pois = FindCellPOIs(poi);
    return pois ? IndexOf(poi, *pois) : CellNotSorted;
}

int POIController::FindSortingPriorityExcludeNonVisible(const PlayerPOI& poi) const {
    const CellPOIs* pois = FindCellPOIs(poi);
    if (!pois) return NotInCell;
    CellPOIs uncovered;
    // With A, B and C in a cell and only A not visible, B has index 0, C has 1 and A gets
    // `NotInCell`.
    std::ranges::copy_if(*pois, std::back_inserter(uncovered), &PlayerPOI::isVisible);
    return IndexOf(poi, uncovered);
}

// At most one place of a cell passes: the first in rank whose `isVisible` is set, provided its
// kind is shown.
bool POIController::IsVisible(const PlayerPOI& poi) const {
    return IsVisiblePOIType(poi.poiType) && FindSortingPriorityExcludeNonVisible(poi) == 0;
}

}  // namespace vusk
