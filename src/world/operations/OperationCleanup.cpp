/*
 * Reacts to units, buildings and land being taken away, once Listen has subscribed to the events.
 * Removals are handled in two halves: before one, the units concerned are released from their
 * operations; after it, the area's operations are checked against the units that remain. When the
 * grid shrinks, operations and patrols on cells that are no longer discovered are cleared instead.
 */
#include "world/operations/OperationCleanup.h"

#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "map/grid/GridController.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "world/buildings/BuildingTools.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/patrols/ScenePatrol.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {

void OperationCleanup::Listen() {
    using Building = std::shared_ptr<PlayerBuilding>;
    using Unit = std::shared_ptr<PlayerUnit>;

    unitTools->OnBeforeUnitRemoved.Subscribe(this, [this](const Unit& unit) { Release(*unit); });
    unitTools->OnAfterUnitRemoved.Subscribe(
        this, [this](const Unit& unit) { OnAfterUnitRemoved(*unit); });
    buildingTools->OnBeforeBuildingRemoved.Subscribe(this, [this](const Building& building) {
        for (SceneUnit* sceneUnit : gameController->FindAssignedUnits(building.get()))
            Release(*sceneUnit->playerUnit);
    });
    buildingTools->OnAfterBuildingRemoved.Subscribe(this, [this](const Building& building) {
        ReplaceUnsolvableOperations(building->playArea);
    });
    gridController->OnGridShrinked.Subscribe(this, [this](int playArea) {
        // Runs some frames later, when the handler has long returned, so the area is captured by
        // value.
        CommonExtensions::InvokeDelayedByFrames(
            *operations, [this, playArea] { ClearUndiscoveredLand(playArea); });
    });
}

// The operation is looked up through the unit's own assignment, so this has to come before
// Unassign. A unit without a known operation is left alone.
void OperationCleanup::Release(PlayerUnit& unit) const {
    PlayerOperation* op = operations->FindOperation(unit.assignedOperationGuid.value_or(""));
    if (!op) return;
    OperationsController::Unassign(unit);
    if (op->state == PlayerOperationState::Finished) return;  // Its reward is earned.
    // The whole operation starts over, even if other units are still assigned to it.
    op->state = PlayerOperationState::Idle;
    op->normalizedProgress = 0;
}

void OperationCleanup::OnAfterUnitRemoved(const PlayerUnit& unit) const {
    if (const auto home = buildingTools->FindPlayerBuilding(unit))
        ReplaceUnsolvableOperations(home->playArea);
    else Log::Warning("A removed unit has no home. Not checking the operations of its area.");
}

void OperationCleanup::ReplaceUnsolvableOperations(int playArea) const {
    OperationsController::PlayerUnits units;
    for (const SceneUnit* sceneUnit : unitTools->FindUnitsInArea(playArea, false))
        units.push_back(sceneUnit->playerUnit);

    for (SceneOperation* sceneOp : FindSceneOperations(playArea)) {
        // Surplus units are fine here, hence no exact match. Finished operations stay, since they
        // need no more units.
        if (sceneOp->IsFinished() ||
            OperationsController::IsAllRequiredUnits(*sceneOp->playerOperation, units, false))
            continue;
        operations->DestroyOperation(sceneOp);
        operations->SpawnNewOperation({}, SpawnRequirement::Default);
    }
}

void OperationCleanup::ClearUndiscoveredLand(int playArea) const {
    for (SceneOperation* sceneOp : FindSceneOperations(playArea)) {
        if (gridController->IsOnDiscoveredCell(sceneOp->Coords())) continue;
        // Must come first: the units are found through the operation, which the next call may
        // destroy along with the scene object.
        operations->SendUnitsBackToOrigin(*sceneOp->playerOperation);
        operations->CollectRewardIfFinishedAndDestroy(*sceneOp);
    }
    // Patrols are no operations, so the loop above does not reach their units.
    for (SceneUnit* sceneUnit : unitTools->FindUnitsInArea(playArea, false)) {
        const ScenePatrol* patrol = gameController->FindScenePatrol(*sceneUnit->playerUnit);
        if (!patrol || gridController->IsOnDiscoveredCell(patrol->Coords())) continue;
        Log::Info("Patrol for hotspot is in undiscovered land. Moving unit back to building.");
        sceneUnit->MoveToBuilding();
    }
}

// Returns a list of its own, so callers can destroy operations while walking it. Those already
// waiting for destruction are left out and thus not replaced or rewarded twice.
std::vector<SceneOperation*> OperationCleanup::FindSceneOperations(int playArea) const {
    std::vector<SceneOperation*> found;
    for (SceneOperation* sceneOp : sceneObjects->AllSceneOperations()) {
        const PlayerOperation& op = *sceneOp->playerOperation;
        if (op.playArea == playArea && !sceneOp->IsDestroyPending() &&
            !operations->IsProgressionOp(op))
            found.push_back(sceneOp);
    }
    return found;
}

}  // namespace vusk
