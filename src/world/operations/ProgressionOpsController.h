#pragma once

#include <cstdint>
#include <functional>

#include "world/operations/AbstractOpSpawnController.h"
#include "world/operations/ProgressionOpRules.h"

namespace vusk {

class OperationsController;
class PopupHelper;
class SpawnController;
struct GridCellData;
struct VuskLocation;

/// Keeps one progression operation on the map: an operation that needs exactly one unit more than
/// the player has, and pays back a share of what that unit costs. It has no time limit; the player
/// may exchange it for emeralds, and it moves when its ground is lost.
class ProgressionOpsController final : public AbstractOpSpawnController, public ProgressionOpRules {
public:
    void Initialize() override;

    /// Null when there is none.
    SceneOperation* CurrentProgressionOp() const;
    bool HasProgressionOp() const { return CurrentProgressionOp() != nullptr; }
    /// The unit that the player lacked when it spawned, or null.
    const UnitsData* CurrentProgressionOpUnitData() const;

    int RerollCounter() const;
    /// The first exchange is free, and then the price doubles each time.
    std::int64_t NextRerollEMCost() const;
    /// Asks first when the player could already solve the operation.
    void RerollCurrentOp();

private:
    struct Place {
        Vector2d coords;
        int playArea = 0;
    };
    using Cells = std::vector<std::shared_ptr<GridCellData>>;

    void OnAllScenesLoaded() override { isAllScenesLoaded = true; }
    void Update() override;

    bool IsValidForSpawning() const;
    /// With a `rerolledOp` the new operation takes its place.
    void SpawnNew(const PlayerOperation* rerolledOp);
    void SnapToRoad(Vector2d coords, std::function<void(const VuskLocation&)> callback);
    void Register(const std::shared_ptr<PlayerOperation>& op, const UnitsData& unit);
    void OnSpawnSuccess(const std::shared_ptr<PlayerOperation>& op, bool isReroll);

    Cells FindCells(int playArea) const;
    std::optional<Place> FindSpawnPosition(BuildingType buildingType) const;
    Place FindSpawnPosition(Cells spawnCells) const;

    void RequestMoveCheck();
    void MoveIfOffGrid();
    void DespawnCurrentProgOp();
    void PayForReroll(SceneOperation* sceneOp);

    Inject<BuildingTools> buildingTools;
    Inject<GameConfig> gameConfig;
    Inject<IGameSettings> gameSettings;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<SpawnController> spawnController;
    Inject<UnitTools> unitTools;

    double timeRealLastSpawnCheck = 0;
    /// Road snaps under way, for a spawn or a move.
    int pendingSnaps = 0;
    bool isAllScenesLoaded = false;
};

}  // namespace vusk
