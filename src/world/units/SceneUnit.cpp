/*
 * Drives one unit on the map from the state in its record. Update moves it by the time that has
 * passed since the last simulation, so a drive also goes on while the game is away, and arrival
 * switches to the state that the record holds for it. FixedUpdate handles what can go wrong or run
 * out meanwhile: a lost operation, or the end of the wait after work. SetState is where the
 * record, the drawn lines and the report of the change come together. Awake must run first, since
 * it measures the route and creates the line renderers.
 */
#include "world/units/SceneUnit.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "map/lines/VuskPathRenderer.h"
#include "map/lines/VuskPatrolRenderer.h"
#include "platform/base/Log.h"
#include "state/records/PlayerBuilding.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/UnitLabel.h"
#include "world/buildings/BuildingTools.h"
#include "world/operations/OperationsController.h"
#include "world/units/PathsController.h"
#include "world/units/UnitSpeeds.h"

namespace vusk {
namespace {

using enum PlayerUnitState;

// Used for both progress and coordinates. On a route of 10,000 m, one step of progress is 1 mm.
constexpr int StoredDecimals = 7;
// 1000 m over 3600 s: 72 km/h are 20 m/s.
constexpr double MetersPerSecondPerKmh = 0.2777777777777778;
constexpr double PatrolSpeedFactor = 0.5;
/// The first tutorial's unit stops this many metres short, where it does not hide the operation.
constexpr double TutorialPathStopDistance = 100;
/// A step of more seconds than this is time that the game was away.
constexpr double UpdateIdleTimeThreshold = 1;
constexpr double RepeatOrderDelay = 0.5;
constexpr std::size_t StaticPatrolWaypoints = 3;

/// These states advance along the route and show it.
bool IsUnderWay(PlayerUnitState state) {
    return state == MoveToOp || state == MoveAwayFromOp || state == Patrol ||
           state == RestationNewArea;
}

LineRenderMode RenderModeFor(PlayerUnitState state, const SceneUnit::Path& path) {
    if (!IsUnderWay(state)) return LineRenderMode::Disabled;
    if (state != Patrol) return LineRenderMode::Path;
    // Static means three waypoints that are all the same place. The size is tested first, so
    // `front` is not reached on an empty route.
    const bool isStatic = path.size() == StaticPatrolWaypoints &&
                          std::ranges::count(path, path.front()) == std::ssize(path);
    return isStatic ? LineRenderMode::StaticPatrol : LineRenderMode::Patrol;
}

}  // namespace

double SceneUnit::GetPathWorldLengthInMeters(const IVuskMap& map, const Path& path) {
    return MeasuredPath(path, map).LengthMeters();
}

// `absoluteProgress` is in metres, not a fraction. At or past the end the answer is the fallback,
// else the last point, else the zero vector for an empty route.
Vector2d SceneUnit::GetGeoPositionFromPathProgress(const Path& path, const IVuskMap& map,
                                                   double absoluteProgress,
                                                   std::optional<Vector2d> fallbackCoords) {
    const Vector2d beyond = fallbackCoords.value_or(path.empty() ? Vector2d{} : path.back());
    return MeasuredPath(path, map).PointAt(absoluteProgress).value_or(beyond);
}

void SceneUnit::Awake() {
    // An order may come before the start, and needs all of this.
    unitsData = playerUnit->GetData();
    playerPath = MeasuredPath(pathsController->Get(playerUnit.get(), PathType::Normal), *vuskMap);
    pathRenderer = &Spawn<VuskPathRenderer>();
    patrolRenderer = &Spawn<VuskPatrolRenderer>();
    pathRenderer->SetSceneUnit(this);
    patrolRenderer->SetSceneUnit(this);
    // Needs both renderers, so it comes after they are spawned and attached.
    SetRenderMode(LineRenderMode::Disabled);
}

void SceneUnit::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerUnit));
    SetIsSelected(false);
    // Enters the stored state once more as a fresh start, which hands the route to the renderers
    // and reports the state.
    SetState(playerUnit->state, true);
    CommonExtensions::InvokeDelayedBySeconds(
        *this, [this] { RepeatInterruptedOrder(); }, RepeatOrderDelay);
}

void SceneUnit::OnDestroy() {
    SceneObject::OnDestroy();
    if (pathRenderer) pathRenderer->Destroy();
    if (patrolRenderer) patrolRenderer->Destroy();
}

// Needs the renderers, so it may be called only after Awake.
void SceneUnit::SetIsSelectable(bool value) {
    SceneObject::SetIsSelectable(value);
    pathRenderer->EvaluateTransparency();
    patrolRenderer->EvaluateTransparency();
}

void SceneUnit::SetTransparent(bool value, bool instantly) {
    SceneObject::SetTransparent(value, instantly);
    pathRenderer->SetTransparent(value);
    patrolRenderer->SetTransparent(value);
}

std::string SceneUnit::UnitName() const {
    return unitsData ? unitsData->unitname : "";
}

bool SceneUnit::IsAirUnit() const {
    return unitsData && unitsData->movementtype == MovementType::Air;
}

bool SceneUnit::IsPatrolling() const {
    return playerUnit->state == PlayerUnitState::Patrol || playerUnit->state == PatrolEndReached;
}

// Area 0 holds until the main tutorial is finished, and for a unit without a home.
int SceneUnit::PlayArea() const {
    if (!gameController->IsMainTutorialFinished()) return 0;
    const auto home = buildingTools->FindPlayerBuilding(this);
    return home ? home->playArea : 0;
}

// Once the main tutorial is finished, every step counts as done. Before that, a missing tutorial
// controller means not done.
bool SceneUnit::IsTutorialStepFinished(Tutorial3Task task) const {
    if (gameController->IsMainTutorialFinished()) return true;
    const auto* tutorial = Tutorial3Controller::Instance();
    return tutorial && tutorial->IsStepFinished(task);
}

void SceneUnit::SetState(PlayerUnitState state, bool isBehaviourStart) {
    // The next round starts some frames later, not from within this change. By then an order may
    // have sent the unit elsewhere, so the state is checked again.
    if (state == PatrolEndReached) {
        CommonExtensions::InvokeDelayedByFrames(*this, [this] {
            if (playerUnit->state == PatrolEndReached && !IsDestroyPending()) StartPatrol(false);
        });
    }
    // Written before the report, so a listener that reads the record finds the new state.
    playerUnit->state = state;
    ShowLines(state, isBehaviourStart);
    gameController->ReportUnitStateChanged(*this, state);
}

void SceneUnit::ShowLines(PlayerUnitState state, bool isBehaviourStart) {
    pathRenderer->CheckUnitState();
    SetRenderMode(RenderModeFor(state, playerPath.Points()));
    // A mere change of state switches the lines on or off; the route is passed on only when a
    // behaviour starts.
    if (!isBehaviourStart) return;
    if (lineRenderMode == LineRenderMode::Path) pathRenderer->SetPath(playerPath.Points());
    if (lineRenderMode == LineRenderMode::Patrol)
        patrolRenderer->ComputeSubpaths(playerPath.Points());
}

// A static patrol turns both renderers off.
void SceneUnit::SetRenderMode(LineRenderMode mode) {
    lineRenderMode = mode;
    pathRenderer->SetIsEnabled(mode == LineRenderMode::Path &&
                               IsTutorialStepFinished(Tutorial3Task::_1_Welcome2));
    patrolRenderer->SetIsEnabled(mode == LineRenderMode::Patrol);
}

// Each check reads the state afresh, because the one before may have changed it.
void SceneUnit::FixedUpdate() {
    if (IsDestroyPending()) return;
    if (playerUnit->state == MoveToOp && HasLostOperation()) {
        Log::Warning(
            "Found unit moving to op that doesn't exist anymore. Return to previous State.");
        ResumeAfterWork();
    }
    if (playerUnit->state == Work && HasLostOperation()) {
        Log::Warning("Found unit working at op that doesn't exist anymore. Finishing its work.");
        FinishWork(0);
    }
    if (playerUnit->state == WorkFinishedWait &&
        VuskDateTime::UtcNow() > playerUnit->workLeaveTimeUtc)
        ResumeAfterWork();
}

// A unit without an assigned operation has not lost one.
bool SceneUnit::HasLostOperation() const {
    const auto& guid = playerUnit->assignedOperationGuid;
    return guid && !guid->empty() && !operationsController->ExistsOp(*guid);
}

void SceneUnit::Update() {
    if (IsDestroyPending()) return;
    const PlayerUnitState state = playerUnit->state;
    if (state == IdleAtBuilding) UpdateIdle();
    else if (IsUnderWay(state)) UpdateMovement();
    else if (state == Work) UpdateWork();
    // Stores the state from before the updates. If the unit arrives home during UpdateMovement,
    // the next frame still sees MoveAwayFromOp as the last state, and UpdateIdle can react to the
    // change.
    stateLastFrame = state;
}

void SceneUnit::UpdateIdle() {
    // Acts only on the change to idle. With no last frame the unit has just spawned at rest, so no
    // sound is due.
    if (!stateLastFrame || stateLastFrame == IdleAtBuilding) return;
    audioController->Play(Clips::CarToGarage);
    PlaceAtHome();
    if (stateLastFrame == MoveAwayFromOp) OnUnitBackAtBuilding(*this);
}

double SceneUnit::MetersPerSecond() const {
    // Restationing has one speed for all units, by default 200 km/h or about 55.6 m/s, whatever
    // the unit's data say.
    if (playerUnit->state == RestationNewArea)
        return gameSettings->GetDouble("unitRestationSpeed", 200) * MetersPerSecondPerKmh;
    if (!unitsData) return 0;
    const double speed = UnitSpeeds::Current().Of(*unitsData, PlayArea()) * MetersPerSecondPerKmh;
    return playerUnit->state == PlayerUnitState::Patrol ? speed * PatrolSpeedFactor : speed;
}

void SceneUnit::UpdateMovement() {
    PlayerUnit& unit = *playerUnit;
    const DateTime now = VuskDateTime::UtcNow();
    const double speed = MetersPerSecond();
    const double length = unit.pathLengthMeters;
    const double covered = length > 0 ? length * unit.normalizedPathProgress : 0;
    // Halfway along 1000 m at 20 m/s, 2 s lead to 540 m and progress 0.54. After 60 s away it is
    // 1700 m and progress 1.7, which counts as arrived.
    const double meters = covered + speed * (now - unit.lastSimulationUtc).TotalSeconds();
    // A route without length counts as finished at once and is never divided by.
    const double progress = length > 0 ? Math::Round(meters / length, StoredDecimals) : 1;
    unit.normalizedPathProgress = progress;

    // On 1000 m this holds from progress 0.9 on, and takes precedence over a regular arrival.
    const bool stopsShort = length - length * progress <= TutorialPathStopDistance &&
                            !IsTutorialStepFinished(Tutorial3Task::_3_SelectUnitForFirstOpInMap);
    if (!stopsShort && progress >= 1) {
        // Turns the overshoot into seconds since arrival: 700 m too far at 20 m/s means 35 s.
        SetTargetReached(speed > 0 ? (meters - length) / speed : 0);
    } else {
        if (stopsShort) SetState(unit.stateOnTargetReached);
        // Past the end there is no such point, and the unit stays where it is.
        PlaceAt(playerPath.PointAt(meters).value_or(Coords()));
    }
    unit.lastSimulationUtc = VuskExtensions::TruncateToMillisecond(now);
}

void SceneUnit::SetTargetReached(double idleTime) {
    // Shorter waits are ordinary frame steps and leave the stored idle time untouched.
    if (idleTime > UpdateIdleTimeThreshold) playerUnit->idleTime = idleTime;
    // Placed first: whoever hears of the arrival may send it on, which replaces the route.
    if (!playerPath.Points().empty()) PlaceAt(playerPath.Points().back());
    SetState(playerUnit->stateOnTargetReached);
}

// Only notes the time away and does not end the work. A gap of 0.02 s is ignored, one of 40 s is
// stored as idle time.
void SceneUnit::UpdateWork() {
    const DateTime now = VuskDateTime::UtcNow();
    const double gap = (now - playerUnit->lastSimulationUtc).TotalSeconds();
    if (gap > UpdateIdleTimeThreshold) playerUnit->idleTime = gap;
    playerUnit->lastSimulationUtc = VuskExtensions::TruncateToMillisecond(now);
}

void SceneUnit::PlaceAt(Vector2d coords) {
    SetCoords(VuskExtensions::ToLowerPrecision(coords, StoredDecimals));
}

// Without a home building the unit keeps its place.
void SceneUnit::PlaceAtHome() {
    if (const auto home = buildingTools->FindPlayerBuilding(this)) PlaceAt(home->coords);
}

}  // namespace vusk
