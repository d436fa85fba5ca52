#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;
class ISaveGameManager;
class PlayAreasController;
class SceneOperation;
class SceneUnit;
struct OperationsData;
struct PlayerOperation;
struct PlayerUnit;
struct UnitsData;
enum class BuildingType;

/// The side of `OperationsController` that ties units to operations: who is sent where, and whether
/// they are the ones needed.
class OperationAssignments {
public:
    using PlayerUnits = std::vector<std::shared_ptr<PlayerUnit>>;

    /// Also sends the unit on its way.
    static void Assign(SceneOperation& selectedOperation, SceneUnit& selectedUnit);
    static void Unassign(SceneUnit& sceneUnit);
    static void Unassign(PlayerUnit& playerUnit);

    // In the save game's order. Each walks all units, so ask only for operations that are shown.
    PlayerUnits FindAssignedUnits(const PlayerOperation& op,
                                  const std::function<bool(const PlayerUnit&)>& filter = {}) const;
    PlayerUnits FindAssignedIdleUnits(const PlayerOperation& op) const;
    PlayerUnits FindAssignedWorkingUnits(const PlayerOperation& op) const;
    PlayerUnits FindAssignedWorkingOrWaitingUnits(const PlayerOperation& op) const;
    PlayerUnits FindAssignedMoveToUnits(const PlayerOperation& op) const;

    /// The built units whose home lies in the area or in one merged with it.
    PlayerUnits FindUnitsInPlayArea(int playArea) const;

    /// Each unit stands for one of the required names. An exact match leaves no unit over.
    static bool IsAllRequiredUnits(const PlayerOperation& playerOperation,
                                   const PlayerUnits& playerUnits, bool isExactMatch);
    static bool IsAllRequiredUnits(const OperationsData& operationData,
                                   const std::vector<const UnitsData*>& unitsData,
                                   bool isExactMatch);
    bool CanSolveOperation(const PlayerUnit* unit, const PlayerOperation* op,
                           bool includeFinishedOps) const;
    bool IsBuildingTypeRequired(const PlayerOperation& op, BuildingType buildingType) const;

    /// The saved operation with that GUID, or null. Cheap enough for every unit in every step.
    PlayerOperation* FindOperation(const std::string& guid) const;
    bool ExistsOp(const std::string& guid) const { return FindOperation(guid) != nullptr; }

private:
    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayAreasController> playAreasController;

    /// Where in the save game's list each operation was last seen. A position is checked before it
    /// is trusted, so those who change the list need not say so.
    mutable std::unordered_map<std::string, std::size_t> lastPositions;
};

}  // namespace vusk
