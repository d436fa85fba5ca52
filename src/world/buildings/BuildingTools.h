#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Random.h"
#include "state/records/PlayerBuilding.h"

namespace vusk {

class Costs;
class GameConfig;
class ISaveGameManager;
class PlayAreasController;
struct PlayerUnit;

/// The rules of buildings.
/// Placeholder: it knows next to none yet.
class BuildingTools {
public:
    static std::string NewGuid() { return Random::NewGuid(); }
    bool IsNewBuildingInProgress(const PlayerBuilding& playerBuilding) const {
        return !playerBuilding.IsBuilt();
    }
    std::vector<std::shared_ptr<PlayerBuilding>> FindBuildings(int playArea) const;
    std::shared_ptr<PlayerBuilding> FindPlayerBuilding(const PlayerUnit& unit) const;
    Costs FindCostsForFirstBuilding(int areaIndexBase0) const;

    Event<const std::shared_ptr<PlayerBuilding>&> OnBeforeBuildingRemoved;
    Event<const std::shared_ptr<PlayerBuilding>&> OnAfterBuildingRemoved;

private:
    Inject<GameConfig> gameConfig;
    Inject<ISaveGameManager> saveGameManager;
    Inject<PlayAreasController> playAreasController;
};

}  // namespace vusk
