/*
 * Reads a unit type's level in a play area from the save game, takes the price and duration of the
 * next level from the config tables, and starts the upgrade. No level is kept here, so an answer
 * follows the save game as it is at the call. While none is loaded, levels are 0, costs are empty
 * and no upgrade is in progress.
 */
#include "world/units/UnitUpgradeTools.h"

#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "progression/achievements/AchievementController.h"
#include "state/SaveGame.h"
#include "world/RowCosts.h"
#include "world/buildings/BuildingUpgradeTools.h"

namespace vusk {

int UnitUpgradeTools::GetUnitLevel(const UnitsData& data, int playArea) const {
    return saveGame ? saveGame->GetUnitLevel(data.unitname, playArea) : 0;
}

int UnitUpgradeTools::GetHighestUnitLevel(const UnitsData& data) const {
    return saveGame ? saveGame->GetHighestUnitLevel(data.unitname, false) : 0;
}

int UnitUpgradeTools::GetMaxUnitUpgradeLevel() const {
    // With MaxUnitUpgrades() at 5, level 4 is the highest.
    return gameConfig->MaxUnitUpgrades() - 1;
}

bool UnitUpgradeTools::HasMaxUnitUpgradeLevel(const UnitsData& data, int playArea) const {
    // A saved level above the configured limit counts as the maximum too.
    return GetUnitLevel(data, playArea) >= GetMaxUnitUpgradeLevel();
}

int UnitUpgradeTools::GetMinBuildingLevelForUnit(const UnitsData& data) const {
    return buildingUpgradeTools->GetMinBuildingLevelForUnitUnlock(data.unlocklevel);
}

bool UnitUpgradeTools::IsUnitUpgradeInProgress(const UnitsData* data,
                                               std::optional<int> playArea) const {
    return data && saveGame && saveGame->IsUnitUpgradeInProgress(data->unitname, playArea);
}

std::shared_ptr<PlayerObjectUpgrade> UnitUpgradeTools::GetPlayerUnitUpgrade(
    const UnitsData& data, std::optional<int> playArea) const {
    // Also covers a missing save game, so the dereference below needs no check.
    if (!IsUnitUpgradeInProgress(&data, playArea)) return nullptr;
    return saveGame->GetUnitUpgradeData(data.unitname, playArea);
}

const UnitUpgradesV2Data& UnitUpgradeTools::FindNextUpgradeRow(const UnitsData& data,
                                                               int playArea) const {
    // The row is that of the level to be reached: a type at level 2 gets row 3.
    return gameConfig->FindUnitUpgradesData(playAreasController->GetAreaIndexBase0(playArea),
                                            static_cast<int>(data.unlocklevel),
                                            GetUnitLevel(data, playArea) + 1);
}

Costs UnitUpgradeTools::GetUnitUpgradeCosts(const UnitsData& data, int playArea) const {
    return saveGame ? RowCosts(FindNextUpgradeRow(data, playArea)) : Costs{};
}

int UnitUpgradeTools::GetUnitUpgradeDuration(const UnitsData& data, int playArea) const {
    // An override replaces the table's duration for any type and area, and no row is looked up.
    if (const auto duration = DurationOverride()) return *duration;
    return FindNextUpgradeRow(data, playArea).durationuntilcompleted;
}

void UnitUpgradeTools::UpgradeUnit(const UnitsData& data, int playArea) {
    if (!saveGame) return Log::Error("saveGame == null");
    // Listeners run while the save game does not yet hold the upgrade.
    OnBeforeUpgradeUnit(data);
    saveGame->UpgradeUnit(data.unitname, GetUnitUpgradeDuration(data, playArea), playArea);
    achievementController->Increment(AchievementTask::UpgradeXVehicles, 1);
    OnAfterUpgradeUnit(data);
}

}  // namespace vusk
