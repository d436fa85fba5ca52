/*
 * Takes an order through the same stages: outdate a route still on its way, find a new one, store
 * and measure it, restart the simulation clock and set the state for the drive. Moves to an
 * operation, to a building in the home area and to a patrol's start meet in the private MoveTo,
 * where flying units set off at once in a straight line and ground units wait for the map. A late
 * route is recognised by the number lastOrder had when it was requested. What happens on arrival
 * is kept in the record, so an order cut short can be given again.
 */
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/lines/VuskPathRenderer.h"
#include "map/lines/VuskPatrolRenderer.h"
#include "map/view/AbstractMapController.h"
#include "platform/base/Log.h"
#include "progression/profile/PlayerStatsController.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerOperation.h"
#include "tutorial/Tutorial3Controller.h"
#include "world/buildings/BuildingTools.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/units/PathsController.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

using enum PlayerUnitState;

/// The first tutorial's unit begins no more than this many metres from its operation.
constexpr double TutorialPathStartDistance = 400;
/// A unit that has waited more seconds than this while the game was away needs no way back.
constexpr double FinishWorkIdleTimeThreshold = 30;
constexpr double SecondsBetweenLeaving = 0.75;

// Work falls to the default and gives MoveToOp. The drive to a patrol's start already counts as
// Patrol, so that state alone does not tell whether the unit has reached its patrol route.
PlayerUnitState MovingStateFor(PlayerUnitState stateOnTargetReached) {
    switch (stateOnTargetReached) {
    case IdleAtBuilding: return MoveAwayFromOp;
    case PatrolEndReached: return Patrol;
    case PauseForTutorial: return MoveToTutorialOp;
    default: return MoveToOp;
    }
}

}  // namespace

void SceneUnit::MoveTo(const SceneOperation& sceneOperation) {
    MoveTo(sceneOperation.Coords(), Work);
}

void SceneUnit::MoveTo(const PlayerBuilding* building) {
    if (!building) return Log::Error("building == null. Cannot move unit to building");
    OperationsController::Unassign(*this);

    // A unit without a home takes the Restation branch too, and is given this building as its home
    // there.
    const auto home = buildingTools->FindPlayerBuilding(this);
    if (home && playAreasController->IsSamePlayArea(home->playArea, building->playArea))
        MoveTo(building->coords, IdleAtBuilding);
    else Restation(*building);
    gameController->DestroyPatrol(*playerUnit);
}

void SceneUnit::MoveToBuilding() {
    if (unitTools->IsUnitActivelyWorking(this))
        return Log::Warning("Unit is actively working. Not moving to building.");
    MoveTo(buildingTools->FindPlayerBuilding(this).get());
}

void SceneUnit::Restation(const PlayerBuilding& building) {
    // No route is requested here, so the count goes up by hand; otherwise a route still on its way
    // could replace this move.
    ++lastOrder;
    playerUnit->stateOnTargetReached = IdleAtBuilding;
    SetPath({Coords(), building.coords});
    ResetSimulation();
    SetState(RestationNewArea);
    playerUnit->playerBuildingGuid = building.guid;
}

void SceneUnit::MoveToTutorial(const PlayerOperation& operation) {
    // SetPath puts the progress at 0, so this has to run after it. On a route of 1000 m it sets
    // (1000 - 400) / 1000 = 0.6, which leaves 400 m to drive.
    const auto moveCloser = [this](int order) {
        const double length = playerUnit->pathLengthMeters;
        if (order != lastOrder || length <= TutorialPathStartDistance) return;
        playerUnit->normalizedPathProgress = (length - TutorialPathStartDistance) / length;
        Log::Info(
            "pathLengthMeters: {}, Setting tutorial unit closer to op. "
            "PlayerUnit.NormalizedPathProgress: {}",
            length, playerUnit->normalizedPathProgress);
    };
    SetState(MoveToTutorialOp);
    MoveTo(operation.coords, PauseForTutorial, [this, moveCloser] {
        CommonExtensions::InvokeDelayedByFrames(*this, std::bind_front(moveCloser, lastOrder));
    });
}

void SceneUnit::MoveAwayFromTutorial(Vector2d target) {
    SetState(MoveAwayFromTutorialOp);
    MoveTo(target, PauseForTutorial);
}

void SceneUnit::MoveTo(Vector2d targetCoords, PlayerUnitState stateOnTargetReached,
                       std::function<void()> onPathStarted) {
    playerUnit->stateOnTargetReached = stateOnTargetReached;
    const Path waypoints{Coords(), targetCoords};
    // The lambda keeps the number of its own order. If a newer order has raised lastOrder while
    // the route was being computed, the late route is dropped.
    const auto setOff = [this, order = ++lastOrder, current = Coords(), targetCoords,
                         state = MovingStateFor(stateOnTargetReached),
                         onPathStarted = std::move(onPathStarted)](Path path) {
        if (order != lastOrder || IsDestroyPending()) return;
        MoveToInternal(state, current, targetCoords, std::move(path));
        CommonExtensions::InvokeSafe(onPathStarted);
    };
    if (IsAirUnit() || !MapController()) return setOff(waypoints);

    // Set before the request, so that it cannot overwrite the state from setOff should the route
    // come back at once.
    SetState(ComputePath);
    mapController->GetPathAsync(waypoints, Guard(this, setOff));
}

void SceneUnit::MoveToInternal(PlayerUnitState unitState, Vector2d current, Vector2d target,
                               Path path) {
    if (path.size() < 2) {
        Log::Error("path.Count ({}) < 2", path.size());
        path = {current, target};
    }
    SetPath(std::move(path));
    // Without this, the time spent waiting for the route would count as driving time.
    ResetSimulation();
    SetState(unitState);
}

/// The request for a route does not survive the game being closed.
void SceneUnit::RepeatInterruptedOrder() {
    // lastOrder starts at 0 with the scene object. Any other value means that an order was given
    // since, whose own route is still to come.
    if (playerUnit->state != ComputePath || lastOrder != 0 || IsDestroyPending()) return;
    const PlayerUnitState target = playerUnit->stateOnTargetReached;
    if (target == IdleAtBuilding) return MoveToBuilding();
    if (target == PatrolEndReached) return StartPatrol(true);
    if (target != Work) return;

    const std::string guid = playerUnit->assignedOperationGuid.value_or("");
    if (const PlayerOperation* operation = operationsController->FindOperation(guid))
        MoveTo(operation->coords, Work);
    else ResumeAfterWork();
}

void SceneUnit::FinishWork(int leaveIndex) {
    if (!IsWorking()) return Log::Warning("Unit wasn't working or moving to work");
    if (playerUnit->idleTime > FinishWorkIdleTimeThreshold) {
        if (!HasPatrol()) PlaceAtHome();
        else if (!PatrolPath().empty()) PlaceAt(PatrolPath().front());
        leaveIndex = 0;
    }
    playerUnit->state = WorkFinishedWait;
    // Index 3 is due 3 * 0.75 = 2.25 seconds from now, cut down to a tenth of a second; index 0 is
    // due at once.
    playerUnit->workLeaveTimeUtc = VuskExtensions::TruncateToTenthSecond(
        VuskDateTime::UtcNow().AddSeconds(leaveIndex * SecondsBetweenLeaving));
}

void SceneUnit::ResumeAfterWork() {
    OperationsController::Unassign(*this);
    if (HasPatrol()) StartPatrol(true);
    else if (IsTutorialStepFinished(Tutorial3Task::_4_TapOnSecondOp)) MoveToBuilding();
}

void SceneUnit::Patrol(Vector2d point) {
    OperationsController::Unassign(*this);
    if (!unitsData || !MapController()) return;
    // Both counters take the same number. If this is order 5 and a move to an operation makes
    // lastOrder 6, the late route still matches lastPatrolOrder and is stored, but the unit is not
    // sent off. A newer patrol order raises both, and the older route is dropped.
    lastPatrolOrder = ++lastOrder;
    mapController->GetPatrolPathAsync(*unitsData, point,
                                      Guard(this, [this, order = lastOrder](Path route) {
                                          if (order != lastPatrolOrder || IsDestroyPending())
                                              return;
                                          // A unit that was sent to an operation meanwhile needs
                                          // the route when that is done.
                                          const bool isStillOrdered = order == lastOrder;
                                          if (isStillOrdered || HasPatrol())
                                              StartPatrolInternal(std::move(route), isStillOrdered);
                                      }));
}

void SceneUnit::StartPatrolInternal(Path waypoints, bool isStillOrdered) {
    if (waypoints.size() < 2)
        return Log::Error("Path has less than 2 waypoints. Cannot start patrol");
    pathsController->Set(playerUnit.get(), PathType::Patrol, std::move(waypoints));
    if (isStillOrdered) StartPatrol(true);
}

void SceneUnit::StartPatrol(bool moveToStart) {
    ResetSimulation();
    // A copy, because SetPath writes to the same controller that the reference comes from.
    Path route = PatrolPath();
    if (route.size() < 2) {
        Log::Warning("patrolPath.Count < 2. Set unit as idle.");
        return SetState(IdleAtBuilding);
    }
    // Two equal points leave nothing to drive. A longer route may end where it began, as a round
    // trip.
    if (route.size() == 2 && VuskExtensions::Approximately(route.front(), route.back())) {
        Log::Warning("Path Start And Finish is same. Set unit as idle.");
        return SetState(IdleAtBuilding);
    }
    if (moveToStart) return MoveTo(route.front(), PatrolEndReached);

    playerUnit->stateOnTargetReached = PatrolEndReached;
    SetPath(std::move(route));
    SetState(PlayerUnitState::Patrol);
}

// Keeps the stored points, the measured length and both lines in step. A caller that wants a start
// other than progress 0 must set it afterwards.
void SceneUnit::SetPath(Path path) {
    pathsController->Set(playerUnit.get(), PathType::Normal, path);
    playerPath = MeasuredPath(std::move(path), *vuskMap);
    playerUnit->pathLengthMeters = playerPath.LengthMeters();
    playerUnit->normalizedPathProgress = 0;
    playerStatsController->IncrementDistance(playerUnit->pathLengthMeters, IsAirUnit(),
                                             *playerUnit);
    pathRenderer->SetPath(playerPath.Points());
    patrolRenderer->ComputeSubpaths(playerPath.Points());
}

void SceneUnit::ResetSimulation() {
    playerUnit->lastSimulationUtc = VuskExtensions::TruncateToMillisecond(VuskDateTime::UtcNow());
    playerUnit->idleTime = 0;
}

bool SceneUnit::HasPatrol() const {
    return gameController->FindPatrol(*playerUnit) != nullptr;
}

const SceneUnit::Path& SceneUnit::PatrolPath() const {
    return pathsController->Get(playerUnit.get(), PathType::Patrol);
}

// Searched for again as long as it is missing. Callers must expect null: MoveTo then uses the
// straight line, and Patrol gives up.
AbstractMapController* SceneUnit::MapController() {
    if (!mapController) mapController = FindInScene<AbstractMapController>(Inactive::Include);
    return mapController;
}

}  // namespace vusk
