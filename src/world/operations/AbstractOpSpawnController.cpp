/*
 * Holds what operation spawners share: it listens for the loaded save game, removes operations,
 * and finds the units and operations that belong together. Initialize must run first, since the
 * save game pointer is filled only by the event it subscribes to.
 */
#include "world/operations/AbstractOpSpawnController.h"

#include "core/hub/GameController.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {

void AbstractOpSpawnController::Initialize() {
    gameController->OnAllScenesLoaded.Subscribe(this,
                                                &AbstractOpSpawnController::OnAllScenesLoaded);
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &AbstractOpSpawnController::OnSaveGameLoaded);
}

void AbstractOpSpawnController::DestroyOperation(SceneOperation* sceneOp) {
    if (!sceneOp || sceneOp->IsDestroyPending()) return;
    // The object stays whole until the frame ends, and a listener that calls back finds it marked.
    sceneOp->Destroy();
    OnDestroyOperation(sceneOp->playerOperation);
    std::erase(saveGame->operations, sceneOp->playerOperation);
}

void AbstractOpSpawnController::SendUnitsBackToOrigin(
    const PlayerOperation& playerOperation) const {
    // The units are gathered into a list first, so a unit that drops its assignment on resuming
    // does not disturb the loop.
    for (SceneUnit* sceneUnit : FindAssignedSceneUnits(playerOperation))
        sceneUnit->ResumeAfterWork();
}

std::vector<SceneUnit*> AbstractOpSpawnController::FindAssignedSceneUnits(
    const PlayerOperation& op) const {
    std::vector<SceneUnit*> assigned;
    // The link is stored on the unit, so all units on the map are searched for the operation's
    // guid.
    for (SceneUnit* sceneUnit : sceneObjects->AllSceneUnits())
        if (sceneUnit->playerUnit->assignedOperationGuid == op.guid) assigned.push_back(sceneUnit);
    return assigned;
}

bool AbstractOpSpawnController::IsProgressionOp(const PlayerOperation& playerOperation) const {
    return saveGame && saveGame->currentProgOpGUID == playerOperation.guid;
}

std::vector<std::shared_ptr<PlayerOperation>> AbstractOpSpawnController::FindAllOperations(
    bool includeProgOps) const {
    if (!saveGame) return {};
    // This copies the list but shares the records: filtering leaves the save game's list intact,
    // while a change to a record shows there too.
    auto operations = saveGame->operations;
    if (!includeProgOps)
        std::erase_if(operations, [this](const auto& op) { return IsProgressionOp(*op); });
    return operations;
}

}  // namespace vusk
