/*
 * Creates and removes roamers and picks the places they drive to. Creation goes through the spawn
 * controller, whose event comes back here so that a roamer still in its exit state can be cleared
 * away. The searches read the discovered grid cells and the saved buildings and change neither.
 */
#include "world/roamers/RoamersController.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RandomExtensions.h"
#include "map/grid/GridController.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

constexpr std::size_t MaxRoamers = 10;

}  // namespace

void RoamersController::Initialize() {
    spawnController->OnRoamerSpawned.Subscribe(this, &RoamersController::OnRoamerSpawned);
}

void RoamersController::Create(std::shared_ptr<PlayerRoamer> roamer) {
    // Counts the roamers already saved, so the tenth is still let in and the eleventh is refused,
    // without a horn.
    if (gameController->GetSaveGame()->roamers.size() >= MaxRoamers)
        return Log::Error("Too many roamers.");
    spawnController->Create(std::move(roamer));
    audioController->Play(Clips::CarHorn);
}

void RoamersController::DestroyRoamer(SceneRoamer* sceneRoamer) {
    // Null is accepted, so callers can pass on the result of a lookup unchecked.
    if (sceneRoamer) sceneObjects->RemoveFromScene(*sceneRoamer);
}

bool RoamersController::FindStartAndEndCoords(int playArea, Vector2d& start, Vector2d& end) const {
    std::vector<CellPosition> cellsInArea;
    for (const auto& cell : gridController->DiscoveredCells())
        if (cell->PlayArea() == playArea) cellsInArea.push_back(cell->cellPosition);
    // The searches for the outermost cells below need at least one cell.
    if (cellsInArea.empty()) {
        Log::Error("Failed to spawn ICT because cellsInArea.Count == 0.");
        start = end = vuskMap->Coords();
        return false;
    }

    // Of several cells equally far out the first one found counts, so start and end may lie in
    // different rows.
    const CellPosition east = std::ranges::max(cellsInArea, {}, &CellPosition::x);
    const CellPosition west = std::ranges::min(cellsInArea, {}, &CellPosition::x);
    start = gridController->CellPosToCoords(GetNeighbourIndex(east, CardinalDirection::East));
    end = gridController->CellPosToCoords(GetNeighbourIndex(west, CardinalDirection::West));
    return true;
}

std::shared_ptr<PlayerBuilding> RoamersController::FindRandomTargetBuilding(
    const SceneRoamer* sceneRoamer, const PlayerBuilding* excludedBuilding) const {
    if (!sceneRoamer) return nullptr;
    // A copy, so that filtering leaves the list of the save game as it is.
    auto buildingsInArea = gameController->GetSaveGame()->buildings;
    std::erase_if(buildingsInArea, [&](const auto& building) {
        // Leaving out the building just visited keeps a roamer from choosing it twice in a row. If
        // it is the only one in the area, no target remains.
        return building->playArea != sceneRoamer->playerRoamer->playArea ||
               building.get() == excludedBuilding;
    });
    if (buildingsInArea.empty())
        Log::Error(
            "buildingsInArea.Count == 0. Could not find random target building. Returning null.");
    return CommonExtensions::GetRandom(buildingsInArea);
}

void RoamersController::OnRoamerSpawned(const std::shared_ptr<PlayerRoamer>& roamer) {
    // A roamer stays in this state only when it has found no way out.
    if (roamer->state != PlayerRoamerState::ExitArea) return;
    // Holds on to the record and looks up its scene object only after the delay of two frames.
    const auto destroy = [this, roamer] {
        Log::Warning(
            "Roamer was in ExitArea state after app restart. Destroying Roamer instantly.");
        DestroyRoamer(gameController->FindSceneRoamer(roamer.get()));
    };
    CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, destroy, 2);
}

}  // namespace vusk
