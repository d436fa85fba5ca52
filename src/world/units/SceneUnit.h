#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "state/records/PlayerUnit.h"
#include "world/spawning/SceneObject.h"
#include "world/units/MeasuredPath.h"

namespace vusk {

class AbstractMapController;
class BuildingTools;
class OperationsController;
class PathsController;
class PlayAreasController;
class PlayerStatsController;
class SceneOperation;
class UnitTools;
class VuskPathRenderer;
class VuskPatrolRenderer;
struct PlayerOperation;
enum class Tutorial3Task;

/// Which of its two lines a unit shows. A patrol that goes nowhere shows neither.
enum class LineRenderMode { Disabled, Path, Patrol, StaticPatrol };

/// The map object of a `PlayerUnit`. It takes orders ("SceneUnitOrders.cpp") and carries them out.
/// Every step is worked out from the trusted time since the last one, so units travel on while the
/// game is closed. A unit on the ground waits in `ComputePath` for its route; one that flies does
/// not.
class SceneUnit : public SceneObject {
public:
    using Path = std::vector<Vector2d>;

    explicit SceneUnit(std::shared_ptr<PlayerUnit> record) : playerUnit(std::move(record)) {}

    // These two measure the whole route. What moves every frame keeps a `MeasuredPath`.
    static double GetPathWorldLengthInMeters(const IVuskMap& map, const Path& path);
    /// The place that many metres along. Beyond the end it is the fallback, or else the last point.
    static Vector2d GetGeoPositionFromPathProgress(const Path& path, const IVuskMap& map,
                                                   double absoluteProgress,
                                                   std::optional<Vector2d> fallbackCoords = {});

    Vector2d Coords() const override { return playerUnit->coords; }
    void SetCoords(Vector2d value) override { playerUnit->coords = value; }
    void SetIsSelectable(bool value) override;
    void SetTransparent(bool value, bool instantly) override;
    std::string ToString() const { return playerUnit->ToString(); }

    std::string UnitName() const;
    const std::string& UnitId() const { return playerUnit->dataId; }
    bool IsAirUnit() const;
    bool IsWorking() const { return playerUnit->state == PlayerUnitState::Work; }
    bool IsPatrolling() const;
    /// That of its home; 0 without one, and during the main tutorial.
    int PlayArea() const;
    LineRenderMode RenderMode() const { return lineRenderMode; }

    // Orders. A newer one cancels one that still waits for its route.
    /// The unit is already assigned to it.
    void MoveTo(const SceneOperation& sceneOperation);
    /// Ends its operation and its patrol. A building in another area becomes its home at once;
    /// within the area that is the caller's to set, afterwards.
    void MoveTo(const PlayerBuilding* building);
    /// Sends it home, unless it is actively working.
    void MoveToBuilding();
    /// The caller creates the `PlayerPatrol`.
    void Patrol(Vector2d point);
    /// The units of one operation leave one after another, by their index.
    void FinishWork(int leaveIndex);
    /// Back to its patrol, or home.
    void ResumeAfterWork();
    // After these two it holds still on its route until it is sent on.
    void MoveToTutorial(const PlayerOperation& operation);
    void MoveAwayFromTutorial(Vector2d target);

    const std::shared_ptr<PlayerUnit> playerUnit;
    /// It has driven home; moving to another area does not count.
    Event<SceneUnit&> OnUnitBackAtBuilding;

private:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

    // States.
    void SetState(PlayerUnitState state, bool isBehaviourStart = false);
    void ShowLines(PlayerUnitState state, bool isBehaviourStart);
    void SetRenderMode(LineRenderMode mode);
    void UpdateIdle();
    void UpdateMovement();
    void UpdateWork();
    double MetersPerSecond() const;
    void SetTargetReached(double idleTime);
    void PlaceAt(Vector2d coords);
    void PlaceAtHome();
    bool HasLostOperation() const;
    bool IsTutorialStepFinished(Tutorial3Task task) const;

    // Orders.
    void MoveTo(Vector2d targetCoords, PlayerUnitState stateOnTargetReached,
                std::function<void()> onPathStarted = {});
    void MoveToInternal(PlayerUnitState unitState, Vector2d current, Vector2d target, Path path);
    void RepeatInterruptedOrder();
    void Restation(const PlayerBuilding& building);
    void StartPatrolInternal(Path waypoints, bool isStillOrdered);
    void StartPatrol(bool moveToStart);
    void SetPath(Path path);
    void ResetSimulation();
    bool HasPatrol() const;
    const Path& PatrolPath() const;
    AbstractMapController* MapController();

    Inject<BuildingTools> buildingTools;
    Inject<OperationsController> operationsController;
    Inject<PathsController> pathsController;
    Inject<PlayAreasController> playAreasController;
    Inject<PlayerStatsController> playerStatsController;
    Inject<UnitTools> unitTools;

    /// Null when its type is no longer in the table.
    const UnitsData* unitsData = nullptr;
    /// The stored route, measured.
    MeasuredPath playerPath;
    Handle<AbstractMapController> mapController;
    Handle<VuskPathRenderer> pathRenderer;
    Handle<VuskPatrolRenderer> patrolRenderer;
    LineRenderMode lineRenderMode = LineRenderMode::Disabled;
    std::optional<PlayerUnitState> stateLastFrame;
    /// They count up, so that a route can tell on arrival whether it is still wanted.
    int lastOrder = 0;
    int lastPatrolOrder = 0;
};

}  // namespace vusk
