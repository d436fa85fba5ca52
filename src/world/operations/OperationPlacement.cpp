/*
 * Looks for a place for a new operation by drawing random points and taking the first that keeps
 * its distance from operations, buildings and hotspots. Points come from a ring around the hotspot
 * or, without one, from discovered cells of the play area. The number of tries is limited, so a
 * crowded map ends with the first point drawn instead of an endless search.
 */
#include "world/operations/OperationPlacement.h"

#include "foundation/settings/IGameSettings.h"
#include "foundation/util/RandomExtensions.h"
#include "map/grid/GridController.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/operations/AbstractOpSpawnController.h"

namespace vusk {
namespace {

using Cells = decltype(std::declval<GridController>().FindDiscoveredPlayAreaCells());

constexpr std::size_t MaxTries = 15;
// Together with MaxTries this limits a nearest-first search to the five closest cells.
constexpr std::size_t TriesPerNearCell = 3;
constexpr float Percent = 0.01F;
/// A street near the rim of a hotspot still belongs to it.
constexpr float HotspotRangeTolerance = 1.05F;

// Falls back to the cells of all areas, so the result is empty just when no cell is discovered at
// all.
Cells FindCellsOf(const GridController& grid, int playArea) {
    const Cells all = grid.FindDiscoveredPlayAreaCells();
    Cells own = all;
    std::erase_if(own, [playArea](const auto& cell) { return cell->PlayArea() != playArea; });
    if (!own.empty()) return own;
    Log::Error("No cells left for spawning after filtering. Using all cells as fallback.");
    return all;
}

}  // namespace

Vector2d OperationPlacement::FindSpawnPositionForGenericOp(
    const PlayerHotspot* hotspot, int playArea, SpawnRequirement spawnRequirement) const {
    Cells cells = FindCellsOf(*gridController, playArea);
    const bool isNearestFirst =
        !hotspot && (spawnRequirement == SpawnRequirement::DefaultCloseToFirestation ||
                     spawnRequirement == SpawnRequirement::FireTruckAndAmbulance);

    // A hotspot needs no cells to draw from. With neither, there are no tries, which keeps
    // drawPoint from picking out of an empty list, and the default position is returned.
    std::size_t tries = hotspot || !cells.empty() ? MaxTries : 0;
    if (isNearestFirst) {
        // Keeps the index in drawPoint within the list. Two cells give 6 tries, and indexes 0 to 5
        // divided by 3 yield cells 0 and 1. Twenty cells give 15 tries, which reach cell 4 at
        // most.
        tries = std::min(tries, cells.size() * TriesPerNearCell);
        // Without a reference point the cells are still tried one after another, but in the grid's
        // order.
        if (const auto reference = FindReferencePoint(spawnRequirement))
            std::ranges::stable_sort(cells, {}, [&](const auto& cell) {
                return (cell->cellCoords - *reference).Length();
            });
    }

    const auto drawPoint = [&](std::size_t index) {
        if (hotspot)
            return gridController->GetRandomCoords(
                hotspot->coords,
                gameSettings->GetFloat("operationsMinSpawnDistanceToHotspots", 120, false),
                MaxDistanceToHotspots());
        const auto cell =
            isNearestFirst ? cells[index / TriesPerNearCell] : CommonExtensions::GetRandom(cells);
        return gridController->GetRandomCoords(
            *cell, gameSettings->GetFloat("operationsRelativeDistanceToBorder", 2) * Percent);
    };

    Vector2d fallback;
    for (std::size_t index = 0; index < tries; ++index) {
        const Vector2d point = drawPoint(index);
        // The ring around a hotspot can reach beyond the discovered land, so those points need a
        // check of their cell as well.
        if (MeetsPreSpawnDistanceChecks(point) &&
            (!hotspot || gridController->IsOnDiscoveredCell(point)))
            return point;
        // Kept although it failed the checks, so that the operation still gets a position. In a
        // nearest-first search it comes from the closest cell.
        if (index == 0) fallback = point;
    }
    Log::Error("Failed to find valid {}spawn point. Discovered cells: {}",
               hotspot ? "hotspot " : "", cells.size());
    Log::Error("Spawn Op On Fallback Position");
    return fallback;
}

std::optional<Vector2d> OperationPlacement::FindReferencePoint(
    SpawnRequirement spawnRequirement) const {
    const auto& buildings = saveGameManager->GetSaveGame()->buildings;
    if (buildings.empty()) {
        Log::Warning("No building in scene. Cannot spawn close to buildings thus.");
        return std::nullopt;
    }
    if (spawnRequirement == SpawnRequirement::DefaultCloseToFirestation) {
        for (const auto& building : buildings)
            if (building->buildingType == BuildingType::Firestation) return building->coords;
        Log::Warning("No fire station in scene. Cannot spawn close to one thus.");
        return std::nullopt;
    }
    // The mean of all buildings: (0, 0), (10, 0) and (20, 30) add up to (30, 30) and give (10,
    // 10). The check for an empty list above also prevents a division by zero.
    Vector2d sum;
    for (const auto& building : buildings) sum = sum + building->coords;
    return sum / static_cast<double>(buildings.size());
}

bool OperationPlacement::MeetsPreSpawnDistanceChecks(Vector2d spawnCoords) const {
    return IsClearOfOperations(spawnCoords) &&
           AbstractOpSpawnController::IsFarEnough(
               saveGameManager->GetSaveGame()->buildings, spawnCoords,
               gameSettings->GetFloat("operationsMinSpawnDistanceToOtherBuildings", 10)) &&
           IsClearOfHotspots(spawnCoords);
}

bool OperationPlacement::IsClearOfOperations(Vector2d coords) const {
    return AbstractOpSpawnController::IsFarEnough(
        saveGameManager->GetSaveGame()->operations, coords,
        gameSettings->GetFloat("operationsMinSpawnDistanceToOtherOperations", 10));
}

// Reads the same setting as the inner edge of the ring in drawPoint, but passes 10 where that
// passes 120.
bool OperationPlacement::IsClearOfHotspots(Vector2d coords) const {
    return AbstractOpSpawnController::IsFarEnough(
        saveGameManager->GetSaveGame()->hotspots, coords,
        gameSettings->GetFloat("operationsMinSpawnDistanceToHotspots", 10, false));
}

// Takes the first hotspot in the save game's order that is close enough, not the nearest. At a
// maximum of 360 the range ends at 378. The save game still owns the result.
const PlayerHotspot* OperationPlacement::FindHotspotInRange(Vector2d coords) const {
    for (const auto& hotspot : saveGameManager->GetSaveGame()->hotspots)
        if (MapMath::Distance(hotspot->coords, coords) <=
            HotspotRangeTolerance * MaxDistanceToHotspots())
            return hotspot.get();
    return nullptr;
}

// Shared by the drawing and by FindHotspotInRange, so that both agree on how far a hotspot
// reaches.
float OperationPlacement::MaxDistanceToHotspots() const {
    return gameSettings->GetFloat("operationsMaxSpawnDistanceToHotspots", 360, false);
}

}  // namespace vusk
