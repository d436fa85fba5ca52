#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Inject.h"

namespace vusk {

class BuildingTools;
class BuildingUpgradeTools;
class GameConfig;
class GameController;
class IGameSettings;
class PlayAreasController;
class UnitTools;
struct OperationsData;
struct PlayerOperation;
struct UnitsData;
enum class BuildingType;

/// The side of `ProgressionOpsController` that says which unit the player should get next, which
/// operation calls for it, and how much of its price that operation pays back.
class ProgressionOpRules {
public:
    struct Choice {
        const OperationsData* row = nullptr;
        BuildingType buildingType{};
    };

    /// The first required unit that the player lacks; null when there is none, or no row.
    const UnitsData* FindProgressionUnit(const OperationsData* row) const;
    /// The least developed service first. `previous` is the row being replaced, or null.
    std::vector<BuildingType> FindBuildingPriority(const OperationsData* previous) const;
    /// The rows that one more unit of that service, within the player's reach, would solve.
    std::vector<const OperationsData*> FindCandidateRows(BuildingType buildingType) const;
    /// As large an operation as possible, and for another unit than `previous` called for.
    std::optional<Choice> FindPossibleOp(const OperationsData* previous) const;
    void ComputeReward(PlayerOperation& op) const;

private:
    std::vector<const UnitsData*> FindUnitsInReach(BuildingType buildingType) const;
    bool CanEveryAreaTake(BuildingType buildingType) const;

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<GameConfig> gameConfig;
    Inject<GameController> hub;
    Inject<IGameSettings> gameSettings;
    Inject<PlayAreasController> playAreasController;
    Inject<UnitTools> unitTools;
};

}  // namespace vusk
