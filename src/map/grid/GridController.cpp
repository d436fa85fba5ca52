/*
 * Works out which cells are discovered, which areas are merged and which cells are locked. Changes
 * to the save game, buildings, areas and spawn modes arrive through the events subscribed in
 * `Initialize` and lead to `BuildGrid`, mostly by way of `Rebuild`. `discoveredCells` owns the
 * cells while `cellsByPosition` holds plain pointers to them, so both must be changed together.
 * Locks have to be in place before a rebuild, because `UncoverRange` passes over locked cells.
 */
#include "map/grid/GridController.h"

#include "core/hub/GameController.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/BoolMatrices.h"
#include "map/grid/GridDrawing.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "platform/slippy_map/Mercator.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/VuskSelection.h"
#include "world/buildings/BuildingTools.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

/// The play area around a building or an area's centre.
constexpr BoolMatrix UncoverRangeMatrix = BoolMatrices::Diamond5x5;
/// Where a further building of the area may stand.
constexpr BoolMatrix SpawnBuildingRangeMatrix = BoolMatrices::Diamond11x11;
/// Kept free around a building of the same type.
constexpr BoolMatrix LockRangeMatrix = BoolMatrices::Diamond7x7;
/// Kept free around other areas.
constexpr BoolMatrix AreaLockRangeMatrix = BoolMatrices::CreateDiamond(19);

/// Half the side of the square from which a cell's random places are drawn.
constexpr double RandomSquareHalfWidthKm = CellGrid::CellSize.x * 0.00025;
constexpr int RandomSquareZoom = 20;
constexpr double BearingEast = 90;

}  // namespace

// The drawing receives a reference to a controller that is still under construction, so its
// constructor may store it but not call it.
GridController::GridController() : drawing(std::make_unique<GridDrawing>(*this)) {}

// Defined here because `GridDrawing` is only declared in the header, and `unique_ptr` needs the
// complete type to delete it.
GridController::~GridController() = default;

void GridController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this, [this](const auto& loaded) {
        saveGame = loaded;
        BuildGrid();
    });
    // `BuildGrid` does nothing while the save game has no tutorial operation, so the arrival of
    // that operation is a moment when the grid can first appear.
    spawnController->OnOperationSpawned.Subscribe(this, [this](const auto& operation) {
        if (operation->isTutorialOp) BuildGrid();
    });
    spawnController->OnBuildingSpawned.Subscribe(this, &GridController::Rebuild);
    // The rebuild comes first, so that listeners to `OnGridShrinked` find the cells as they are
    // afterwards.
    buildingTools->OnAfterBuildingRemoved.Subscribe(this, [this](const auto& building) {
        Rebuild();
        OnGridShrinked(building->playArea);
    });
    gameController->OnAllScenesLoaded.Subscribe(this, &GridController::OnAllScenesLoaded);
    gameController->OnBuildingSpawnModeChanged.Subscribe(
        this, &GridController::OnBuildingSpawnModeChanged);
    playAreasController->OnAreaAdded.Subscribe(this, &GridController::Rebuild);
    playAreasController->OnAreaSpawnModeChanged.Subscribe(this,
                                                          &GridController::UpdateLockedAreaCells);
    drawing->Initialize();
}

void GridController::OnAllScenesLoaded() {
    const auto refresh = [this] { UpdateGridPositionAndScale(true); };
    map->OnChangePosition.Subscribe(this, refresh);
    map->OnChangeZoom.Subscribe(this, refresh);

    MainView* mainView = gameController->GetMainView();
    // Without a main view the map subscriptions above still stand; just the previews and the area
    // locks stay unconnected.
    if (!mainView) return;
    mainView->OnSpawnBuildingPreview.Subscribe(drawing.get(), &GridDrawing::OnSpawnBuildingPreview);
    mainView->OnClearBuildingPreview.Subscribe(drawing.get(), &GridDrawing::ClearSpawnPreview);
    mainView->OnAreaCoordsChanged.Subscribe(this, &GridController::UpdateLockedAreaCells);
}

// Keeps the selected play area in step with the cell under the map's position. Ground without a
// play area cell selects `NoArea`, whereas a cell that itself carries `NoArea` leaves the
// selection alone. The setter is called on a change, not on every update.
void GridController::Update() {
    if (!saveGame) return;
    const MainView* mainView = gameController->GetMainView();
    if (mainView && mainView->IsInSubmenu()) return;

    const GridCellData* cell = FindPlayAreaCell(map->Coords());
    if (cell && cell->PlayArea() == PlayAreasController::NoArea) return;
    const int area = cell ? cell->PlayArea() : PlayAreasController::NoArea;
    if (area != playAreasController->CurrentSelectedPlayArea())
        playAreasController->SetCurrentSelectedPlayArea(area);
}

// Cells and places

CellCenter GridController::ComputeCellCenterPosition(Vector2d coords) const {
    const CellPosition position = ToCellPosition(coords);
    return {position, CellPosToCoords(position)};
}

Vector2d GridController::GetRandomCoords(const GridCellData& cellData, float inset) {
    // At 0.5 both ranges shrink to a single value and the result is the middle of the square; a
    // larger inset would turn the ranges round. An inset of 0.1 draws from 0.1 to 0.9.
    inset = std::clamp(inset, 0.0F, 0.5F);
    const double u = Random::Range(inset, 1 - inset);
    const double v = Random::Range(inset, 1 - inset);

    // The square is laid out in Mercator tile units, where east and north have the same local
    // scale, so one half-width serves both axes.
    const TilePoint center = Mercator::ToTile(cellData.cellCoords, RandomSquareZoom);
    // Measured on the prime meridian, where the step east cannot cross the date line.
    const Vector2d start{cellData.cellCoords.x, 0};
    // The step is taken at the cell's own latitude, because Mercator stretches distances towards
    // the poles. A fixed half-width in tile units would cover less ground the further the cell
    // lies from the equator.
    const Vector2d east = Mercator::Destination(start, RandomSquareHalfWidthKm, BearingEast);
    const double half =
        Mercator::ToTile(east, RandomSquareZoom).x - Mercator::ToTile(start, RandomSquareZoom).x;
    const auto northWest = Mercator::ToCoords({center.x - half, center.y - half}, RandomSquareZoom);
    const auto southEast = Mercator::ToCoords({center.x + half, center.y + half}, RandomSquareZoom);
    return {std::lerp(northWest.x, southEast.x, u), std::lerp(northWest.y, southEast.y, v)};
}

Vector2d GridController::GetRandomCoords(Vector2d center, float radiusMetersMin,
                                         float radiusMetersMax) {
    // The distance, not the surface, is drawn evenly, so places crowd towards the inner radius.
    // `Destination` takes kilometres, hence the division.
    const double bearing = Random::Range(0.0F, 360.0F);
    const double meters = Random::Range(radiusMetersMin, radiusMetersMax);
    return Mercator::Destination(center, meters / 1000, bearing);
}

// What lies at a place

const GridCellData* GridController::FindDiscoveredCell(CellPosition cellPos) const {
    // The pointer is borrowed from `discoveredCells` and must not be kept across a rebuild, which
    // may delete the cell.
    const auto found = cellsByPosition.find(cellPos);
    return found == cellsByPosition.end() ? nullptr : found->second;
}

const GridCellData* GridController::FindPlayAreaCell(Vector2d coords) const {
    const GridCellData* cell = FindDiscoveredCell(ToCellPosition(coords));
    // Cells of the wider building ring are discovered too, but count as nothing here.
    return cell && cell->isOnPlayArea ? cell : nullptr;
}

bool GridController::IsOnDiscoveredCell(Vector2d coords, int& playArea,
                                        bool includeBuildingSpawnArea) const {
    const GridCellData* cell = includeBuildingSpawnArea ? FindDiscoveredCell(ToCellPosition(coords))
                                                        : FindPlayAreaCell(coords);
    // Area 0 is also given to the cells around the first tutorial operation, so the return value,
    // not `playArea`, tells whether a cell was found.
    playArea = cell ? cell->PlayArea() : 0;
    return cell != nullptr;
}

bool GridController::IsOnDiscoveredCellOrCloseEnoughForBuilding(Vector2d coords,
                                                                int& playArea) const {
    if (IsOnDiscoveredCell(coords, playArea)) return true;
    if (!saveGame) return false;

    const CellPosition cell = ToCellPosition(coords);
    // Takes the first building in saved order that is near enough, which need not be the nearest.
    // The diamond of 11 by 11 reaches 5 steps, so a place 3 cells east and 2 north of a building
    // still counts, and one more step does not.
    const auto near = std::ranges::find_if(saveGame->buildings, [&](const auto& building) {
        return GetCellDistance(cell, ToCellPosition(building->coords)) <=
               SpawnBuildingRangeMatrix.Radius();
    });
    if (near == saveGame->buildings.end()) return false;
    playArea = (*near)->playArea;
    return true;
}

std::optional<CellPosition> GridController::FindDiscoveredCellPositionOnPlayArea(
    Vector2d coords, int& playArea) const {
    if (!IsOnDiscoveredCell(coords, playArea)) return std::nullopt;
    return ToCellPosition(coords);
}

bool GridController::IsOnLockedCell(Vector2d coords) const {
    return lockedCells.contains(ToCellPosition(coords));
}

int GridController::GetMinCellDistanceToBuildingType(Vector2d coords, BuildingType buildingType,
                                                     bool& hasBuildingType) const {
    // Set before the early return, so the caller gets a defined value without a save game as well.
    hasBuildingType = false;
    int nearest = GridCellData::NoDistance;
    if (!saveGame) return nearest;

    const CellPosition cell = ToCellPosition(coords);
    for (const auto& building : saveGame->buildings) {
        if (building->buildingType != buildingType) continue;
        hasBuildingType = true;
        nearest = std::min(nearest, GetCellDistance(cell, ToCellPosition(building->coords)));
    }
    return nearest;
}

// The play areas' cells

GridController::Cells GridController::FindDiscoveredPlayAreaCells() const {
    Cells cells;
    // Copies the shared pointers, so the result keeps its cells alive after a rebuild drops them,
    // though a later build can still change their fields.
    std::ranges::copy_if(discoveredCells, std::back_inserter(cells), &GridCellData::isOnPlayArea);
    return cells;
}

double GridController::FindPlayAreaSize() const {
    const auto count = std::ranges::count_if(discoveredCells, &GridCellData::isOnPlayArea);
    return CellGrid::CellSize.x * CellGrid::CellSize.x * static_cast<double>(count);
}

int GridController::FindPlayAreaCellCount(int playArea) const {
    return static_cast<int>(std::ranges::count_if(discoveredCells, [&](const auto& cell) {
        // An area counts as merged with itself, so its own cells are included.
        return cell->isOnPlayArea && AreMergedAreas(cell->PlayArea(), playArea);
    }));
}

CellsExtent GridController::GetCellsExtent(int playArea) const {
    std::vector<CellPosition> positions;
    Vector2d sum;
    for (const auto& cell : discoveredCells) {
        if (!cell->isOnPlayArea || cell->PlayArea() != playArea) continue;
        positions.push_back(cell->cellPosition);
        sum = sum + cell->cellCoords;
    }
    // `minmax` must not be given an empty range and the mean would divide by zero, so an area
    // without cells gets a box of size 0.
    if (positions.empty()) return {};

    const auto [west, east] = std::ranges::minmax(positions, {}, &CellPosition::x);
    const auto [south, north] = std::ranges::minmax(positions, {}, &CellPosition::z);
    // Both ends belong to the box: cells from x = 3 to x = 5 make a width of 3.
    return {east.x - west.x + 1, north.z - south.z + 1,
            sum / static_cast<double>(positions.size())};
}

// Discovery

bool GridController::HasBuilding(int playArea) const {
    // Not asked of `BuildingTools`, which hears of a loaded save game only after the grid.
    return std::ranges::any_of(saveGame->buildings, [&](const auto& building) {
        // During a build these are the pairs of the build before, since `BuildNeighbours` renews
        // them near the end.
        return AreMergedAreas(building->playArea, playArea);
    });
}

// Builds twice. The first pass finds the cells that nothing reaches any more; the second restores
// the neighbour links, borders and merged pairs without them.
void GridController::Rebuild() {
    CheckForRemovedTiles();
    BuildGrid();
}

// Marks every cell, lets `BuildGrid` clear the mark on those it reaches again, and removes the
// rest. Surviving cells stay the same objects, so `OnGridCellUncovered` is not raised for them
// again.
void GridController::CheckForRemovedTiles() {
    for (const auto& cell : discoveredCells) cell->isMarkedForDestroy = true;
    BuildGrid();
    // The map goes first: its test reads through plain pointers to cells that the next statement
    // may delete.
    std::erase_if(cellsByPosition,
                  [](const auto& entry) { return entry.second->isMarkedForDestroy; });
    std::erase_if(discoveredCells, [](const auto& cell) { return cell->isMarkedForDestroy; });
    // Links to deleted cells would dangle. `BuildNeighbours` adds links but does not take any
    // away, so they are emptied here and filled by the second build.
    for (const auto& cell : discoveredCells) cell->gridCell.neighbours.clear();
}

void GridController::BuildGrid() {
    if (!saveGame) {
        return Log::Error(
            "Savegame not yet loaded. Investigate call order when this hits. May reveal a "
            "problem!");
    }
    if (!saveGame->tutorialOp) return;

    // `Uncover` can only switch `isOnPlayArea` on and lower the distance, so both start afresh or
    // they would keep values from buildings that are gone.
    for (const auto& cell : discoveredCells) {
        cell->isOnPlayArea = false;
        cell->minCellDistanceToBuilding = GridCellData::NoDistance;
    }
    // This order settles disputed new cells: areas without a building claim theirs first, then the
    // buildings in saved order.
    UncoverAreasWithoutBuilding();
    for (const auto& building : saveGame->buildings)
        UncoverRange(building->coords, building->playArea);

    UpdateGridPositionAndScale(true);
    drawing->RebuildBorderTiles();
    BuildNeighbours();
    // Set before the event, so that listeners already see the grid as built.
    isGridBuilt = true;
    OnAfterBuildGrid();
}

// Before the first building of the tutorial, just the surroundings of the first operation are
// opened, under area 0, and the areas are left out. Later, each area without a building of its own
// or of a merged area is opened around its centre.
void GridController::UncoverAreasWithoutBuilding() {
    const bool isFirstTutorialBuilding = !saveGame->HasBuilding() && !saveGame->isTutorial3Finished;
    if (isFirstTutorialBuilding) {
        if (!saveGame->operations.empty()) UncoverRange(saveGame->operations.front()->coords, 0);
        return;
    }
    for (const auto& area : saveGame->areas)
        if (!HasBuilding(area->playArea)) UncoverRange(area->coords, area->playArea);
}

// While a building is being placed for a purchase, areas not merged with the purchase's area are
// skipped. During a relocation of the home base nothing is uncovered, so a rebuild then clears the
// ground.
void GridController::UncoverRange(Vector2d coords, int playArea) {
    const bool isSpawnMode = gameController->IsBuildingSpawnMode();
    const auto& purchase = VuskSelection::Current().spawnPurchase;
    if (isSpawnMode && purchase && !AreMergedAreas(purchase->playArea, playArea)) return;
    if (playAreasController->IsHomebaseRelocationMode()) return;

    const CellPosition center = ToCellPosition(coords);
    // The wide range needs a building to extend from; an area without one keeps the small diamond
    // even in spawn mode.
    const BoolMatrix& range =
        isSpawnMode && HasBuilding(playArea) ? SpawnBuildingRangeMatrix : UncoverRangeMatrix;
    for (const CellPosition cell : range.CellsAround(center)) {
        if (lockedCells.contains(cell)) continue;
        const int distance = GetCellDistance(cell, center);
        // The small diamond reaches 2 steps. In spawn mode a cell 2 east and 1 north of a building
        // is 3 steps away: discovered, but not on the play area.
        Uncover(cell, playArea, distance <= UncoverRangeMatrix.Radius(), distance);
    }
}

void GridController::Uncover(CellPosition cellPos, int playArea, bool isOnPlayArea,
                             int cellDistanceToCenter) {
    // Looking up an unknown position inserts a null pointer, which marks the cell as new. Because
    // of the reference, the assignment below also fills the map's entry.
    GridCellData*& cell = cellsByPosition[cellPos];
    const bool isNew = cell == nullptr;
    if (isNew) {
        cell = discoveredCells.emplace_back(std::make_shared<GridCellData>()).get();
        cell->gridCell.playArea = playArea;
        cell->gridCell.cellPos = cellPos;
        cell->cellPosition = cellPos;
        cell->cellCoords = CellPosToCoords(cellPos);
    }
    // Ranges overlap, so the nearest centre wins whatever the order: reached at 3 steps and then
    // at 1, a cell keeps 1. The centre of an area without a building counts as well.
    cell->minCellDistanceToBuilding =
        std::min(cell->minCellDistanceToBuilding, cellDistanceToCenter);
    cell->isMarkedForDestroy = false;
    if (isOnPlayArea) cell->isOnPlayArea = true;
    // Raised last, when position, area and distance are filled in. Neighbours and borders follow
    // later, in `BuildNeighbours`.
    if (isNew) OnGridCellUncovered(*cell);
}

// Merging

void GridController::BuildNeighbours() {
    mergedAreas.clear();
    const bool mayMerge = !gameController->IsBuildingSpawnMode();
    for (const auto& cell : discoveredCells) {
        DiscoveredGridTile& tile = cell->gridCell;
        for (const CardinalDirection direction : CardinalDirections) {
            const auto found = cellsByPosition.find(GetNeighbourIndex(tile.cellPos, direction));
            if (found != cellsByPosition.end()) {
                DiscoveredGridTile& neighbour = found->second->gridCell;
                tile.neighbours[direction] = &neighbour;
                // The test ignores the order of a pair, so an edge met again from its other side
                // adds no second entry.
                if (mayMerge && !AreMergedAreas(tile.playArea, neighbour.playArea)) {
                    mergedAreas.emplace_back(tile.playArea, neighbour.playArea);
                    Log::Info("Merging areas {} and {}", tile.playArea, neighbour.playArea);
                }
            }
            // A border marks the end of the discovered ground, not of an area: where two areas
            // touch, both cells have a neighbour and the side stays open.
            tile.SetBorderActive(direction, !tile.HasNeighbour(direction));
        }
    }
}

bool GridController::AreMergedAreas(const AreaPairs& pairs, int area1, int area2) {
    return area1 == area2 || std::ranges::any_of(pairs, [&](const auto& pair) {
               return pair == std::pair{area1, area2} || pair == std::pair{area2, area1};
           });
}

void GridController::PrintMergedAreas() const {
    std::vector<std::string> pairs;
    for (const auto& [first, second] : mergedAreas)
        pairs.push_back(fmt::format("{}&{}", first, second));
    Log::Info("mergedAreas: {}", Text::Join(pairs, ", "));
}

// Locks

void GridController::OnBuildingSpawnModeChanged(bool value,
                                                std::optional<BuildingType> buildingType) {
    if (!saveGame) return;
    for (const auto& cell : discoveredCells) cell->gridCell.isLockedByBuilding = false;
    lockedCells.clear();

    const bool hasChanged = std::exchange(wasBuildingSpawnMode, value) != value;
    // Locks precede the rebuild because `UncoverRange` skips them, and because a rebuild in spawn
    // mode empties the merged pairs that decide which areas are foreign.
    if (value) LockCellsForBuilding(buildingType);
    if (hasChanged) Rebuild();
    if (!value) return;

    // If just the building type changed there was no rebuild, and cells discovered earlier may now
    // be locked; they are flagged instead of removed.
    for (const auto& cell : discoveredCells) {
        cell->gridCell.isLockedByBuilding = lockedCells.contains(cell->cellPosition);
        cell->gridCell.isBuildingArea = !cell->gridCell.isLockedByBuilding;
    }
}

// Without a purchase the area is `NoArea`, and buildings of other areas all get the wide lock. The
// diamond of 19 locks up to 9 steps away, so the tenth is the first free one; for the same type
// within the area it is the fourth.
void GridController::LockCellsForBuilding(std::optional<BuildingType> buildingType) {
    const auto& purchase = VuskSelection::Current().spawnPurchase;
    const int area = purchase ? purchase->playArea : PlayAreasController::NoArea;
    // Other areas come first, because a cell keeps the look of its first lock.
    for (const auto& building : saveGame->buildings) {
        if (!AreMergedAreas(building->playArea, area))
            CreateLockedCells(building->coords, AreaLockRangeMatrix, true);
    }
    for (const auto& building : saveGame->buildings) {
        // An empty `buildingType` equals no building's type, so this pass then locks nothing.
        if (AreMergedAreas(building->playArea, area) && building->buildingType == buildingType)
            CreateLockedCells(building->coords, LockRangeMatrix, false);
    }
}

// Replaces all locks, including those laid for a building, since both modes share `lockedCells`.
// Outside area spawn mode none remain.
void GridController::UpdateLockedAreaCells() {
    if (!saveGame) return;
    lockedCells.clear();

    const bool isAreaSpawnMode = playAreasController->IsAreaSpawnMode();
    if (const MainView* mainView = gameController->GetMainView(); mainView && isAreaSpawnMode) {
        for (const VuskLocationWithFeatures& location : mainView->AreaLocations())
            CreateLockedCells(location.Coords(), AreaLockRangeMatrix, true);
    }
    // While the home base is being moved, existing buildings do not block the new place.
    if (isAreaSpawnMode && !playAreasController->IsHomebaseRelocationMode()) {
        for (const auto& building : saveGame->buildings)
            CreateLockedCells(building->coords, AreaLockRangeMatrix, true);
    }
    drawing->SetIsBorderEnabled(!isAreaSpawnMode);
    Rebuild();
}

void GridController::CreateLockedCells(Vector2d coords, const BoolMatrix& rangeMatrix,
                                       bool isOtherArea) {
    for (const CellPosition cell : rangeMatrix.CellsAround(ToCellPosition(coords))) {
        // An existing entry is left untouched, so where ranges overlap the first caller decides
        // the look.
        const auto [entry, isNew] = lockedCells.try_emplace(cell);
        if (!isNew) continue;
        entry->second.cellPos = cell;
        entry->second.SetIsOtherArea(isOtherArea);
    }
}

// The look

float GridController::Alpha() const {
    return drawing->Alpha();
}

void GridController::SetAlpha(float value) {
    drawing->SetAlpha(value);
}

void GridController::SetBorderAlpha(float value) {
    drawing->SetBorderAlpha(value);
}

void GridController::SetBorderStripesAlpha(float value) {
    drawing->SetBorderStripesAlpha(value);
}

bool GridController::IsGridEnabled() const {
    return drawing->IsGridEnabled();
}

void GridController::SetIsGridEnabled(bool value) {
    drawing->SetIsGridEnabled(value);
}

void GridController::UpdateGridPositionAndScale(bool forceUpdate) {
    // The drawing measures the distance to home from the save game, so there is nothing to update
    // before one is loaded.
    if (saveGame) drawing->UpdateGridPositionAndScale(*saveGame, forceUpdate);
}

}  // namespace vusk
