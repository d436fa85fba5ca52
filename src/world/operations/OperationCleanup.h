#pragma once

#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class BuildingTools;
class GameController;
class GridController;
class OperationsController;
class SceneObjects;
class SceneOperation;
class UnitTools;
struct PlayerBuilding;
struct PlayerUnit;

/// Keeps the operations of `OperationsController` playable when units, buildings or cells are taken
/// away: work stops, what can no longer be solved is replaced, and what lies outside goes.
class OperationCleanup : public Owner {
public:
    void Listen();

private:
    void Release(PlayerUnit& unit) const;
    void OnAfterUnitRemoved(const PlayerUnit& unit) const;
    void ReplaceUnsolvableOperations(int playArea) const;
    void ClearUndiscoveredLand(int playArea) const;
    /// Of exactly this area, and without the progression operation.
    std::vector<SceneOperation*> FindSceneOperations(int playArea) const;

    Inject<BuildingTools> buildingTools;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<OperationsController> operations;
    Inject<SceneObjects> sceneObjects;
    Inject<UnitTools> unitTools;
};

}  // namespace vusk
