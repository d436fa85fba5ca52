#include "world/buildings/BuildingTools.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

std::vector<std::shared_ptr<PlayerBuilding>> BuildingTools::FindBuildings(int playArea) const {
    auto buildings = saveGameManager->GetSaveGame()->buildings;
    std::erase_if(buildings, [&](const auto& building) {
        return !playAreasController->IsSamePlayArea(building->playArea, playArea);
    });
    return buildings;
}

std::shared_ptr<PlayerBuilding> BuildingTools::FindPlayerBuilding(const PlayerUnit& unit) const {
    const auto& buildings = saveGameManager->GetSaveGame()->buildings;
    const auto found = std::ranges::find(buildings, unit.playerBuildingGuid, &PlayerBuilding::guid);
    return found == buildings.end() ? nullptr : *found;
}

Costs BuildingTools::FindCostsForFirstBuilding(int areaIndexBase0) const {
    const auto& rows = gameConfig->buildingCostsV2.dataArray;
    const auto found = std::ranges::find_if(rows, [&](const BuildingCostsV2Data& row) {
        return row.buildingcount == 0 && row.area == areaIndexBase0 + 1;
    });
    const BuildingCostsV2Data& row = found == rows.end() ? rows.back() : *found;
    return GameController::ToCosts(row.coins, row.ticketst1, row.ticketst2, row.ticketst3,
                                   row.ticketst4);
}

}  // namespace vusk
