/*
 * Derives what a building can do from its level: how many units it holds, which unit tier is open,
 * and what the next upgrade costs and how long it takes. Levels come from the save game, prices
 * and durations from the config table. Levels start at 0, which is also the answer while no save
 * game is loaded. Questions about a type or area go through the highest level among its buildings.
 * UpgradeBuilding is where an upgrade starts, and it then tells the subscribers.
 */
#include "world/buildings/BuildingUpgradeTools.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "world/RowCosts.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

/// The building level that unlocks each tier.
constexpr std::pair<int, UnlockLevel> Unlocks[] = {
    {0, UnlockLevel::A}, {2, UnlockLevel::B}, {4, UnlockLevel::C}, {6, UnlockLevel::D}};

// The last entry not above the level wins, so `Unlocks` must stay sorted by level. Level 3 passes
// the entries for 0 and 2 and yields B; level 4 yields C.
UnlockLevel HighestTierAt(int buildingLevel) {
    UnlockLevel highest = UnlockLevel::A;
    for (const auto& [level, tier] : Unlocks)
        if (level <= buildingLevel) highest = tier;
    return highest;
}

}  // namespace

void BuildingUpgradeTools::BuildingConfig::MapJson(JsonFields& field) {
    field("buildingType", buildingType);
    field("level", level);
    field("unlockUnit", unlockUnit);
}

int BuildingUpgradeTools::GetBuildingLevel(const PlayerBuilding& playerBuilding) const {
    return GetBuildingLevel(playerBuilding.guid);
}

// Needs only the guid, so it also works for a building that is in the inventory and has no record
// on the map.
int BuildingUpgradeTools::GetBuildingLevel(const std::string& guid) const {
    return saveGame ? saveGame->GetBuildingLevel(guid) : 0;
}

int BuildingUpgradeTools::GetBuildingLevel(BuildingType buildingType) const {
    return saveGame ? saveGame->GetBuildingLevel(buildingType) : 0;
}

bool BuildingUpgradeTools::IsUpgradeInProgress(const PlayerBuilding* playerBuilding) const {
    return saveGame && playerBuilding && saveGame->IsBuildingUpgradeInProgress(*playerBuilding);
}

bool BuildingUpgradeTools::IsUpgradeInProgress(BuildingType buildingType) const {
    return saveGame && saveGame->IsBuildingUpgradeInProgress(buildingType);
}

std::shared_ptr<PlayerObjectUpgrade> BuildingUpgradeTools::GetUpgradeData(
    const PlayerBuilding& playerBuilding) const {
    return saveGame ? saveGame->GetBuildingUpgradeData(playerBuilding) : nullptr;
}

std::shared_ptr<PlayerObjectUpgrade> BuildingUpgradeTools::GetUpgradeData(
    BuildingType buildingType) const {
    return saveGame ? saveGame->GetBuildingUpgradeData(buildingType) : nullptr;
}

// Levels count from 0, so a configured count of 7 makes 6 the highest level.
int BuildingUpgradeTools::GetMaxBuildingUpgradeLevel() const {
    return gameConfig->MaxBuildingUpgrades() - 1;
}

bool BuildingUpgradeTools::HasMaxBuildingUpgradeLevel(const PlayerBuilding& playerBuilding) const {
    return GetBuildingLevel(playerBuilding) >= GetMaxBuildingUpgradeLevel();
}

// One building of the type at the highest level is enough.
bool BuildingUpgradeTools::HasMaxBuildingUpgradeLevel(BuildingType buildingType) const {
    return GetMaxBuildingLevel(buildingType) >= GetMaxBuildingUpgradeLevel();
}

// Looks only at buildings with an upgrade entry. If the type has none, the result is 0 and
// `building` stays null.
int BuildingUpgradeTools::GetMaxBuildingLevel(BuildingType buildingType,
                                              std::shared_ptr<PlayerBuilding>* building) const {
    // Cleared before the first return, so the caller never reads an old value.
    if (building) *building = nullptr;
    if (!saveGame) return 0;

    const auto guids = buildingTools->FindAllGuids(buildingType);
    const std::string* highestGuid = nullptr;
    int highest = 0;
    for (const auto& [guid, upgrade] : saveGame->buildingUpgradesIndividual) {
        if (std::ranges::find(guids, guid) == guids.end()) continue;
        const int level = GetBuildingLevel(guid);
        // The first match is taken even at level 0, as when its first upgrade is still running.
        // After that only a higher level replaces it: with levels 0, 2 and 2 the second entry wins
        // and the third is skipped.
        if (highestGuid && level <= highest) continue;
        highestGuid = &guid;
        highest = level;
    }
    if (building && highestGuid) *building = buildingTools->FindPlayerBuilding(*highestGuid);
    return highest;
}

int BuildingUpgradeTools::GetMaxBuildingLevel(BuildingType buildingType, int playArea) const {
    return GetHighestBuildingLevel(buildingType, playArea);
}

// Gives 0 both when there is no such building and when none has finished an upgrade.
int BuildingUpgradeTools::GetHighestBuildingLevel(BuildingType buildingType, int playArea) const {
    int highest = 0;
    for (const std::string& guid :
         buildingTools->FindAllBuildingGuids(buildingType, playArea, true))
        highest = std::max(highest, GetBuildingLevel(guid));
    return highest;
}

// Does not fall back to a lower level. If the placed building has level 1 and one in the inventory
// has level 3, no placed building matches and the result is null, so callers must check for it.
std::shared_ptr<PlayerBuilding> BuildingUpgradeTools::FindHighestLevelBuilding(
    int playArea, BuildingType buildingType) const {
    // The highest level may belong to a building that waits to be placed again.
    const int highest = GetHighestBuildingLevel(buildingType, playArea);
    for (const auto& building : buildingTools->FindBuildings(buildingType, playArea))
        if (GetBuildingLevel(*building) == highest) return building;
    Log::Warning("No placed building of type {} in area {} has level {}.", buildingType, playArea,
                 highest);
    return nullptr;
}

// Each level adds one lot to the first: level 0 holds one unit, level 3 holds four.
// UpgradingLotsInScene counts on this step of one.
int BuildingUpgradeTools::GetBuildingCapacity(const PlayerBuilding& playerBuilding) const {
    return GetBuildingLevel(playerBuilding) + 1;
}

int BuildingUpgradeTools::GetTotalBuildingCapacity() const {
    if (!saveGame) return 0;
    int capacity = 0;
    for (const auto& building : saveGame->buildings) capacity += GetBuildingCapacity(*building);
    return capacity;
}

// At level 2 the third unit fills the building. A count above the capacity is full as well.
bool BuildingUpgradeTools::FindIsBuildingFull(const PlayerBuilding& playerBuilding) const {
    return !playerBuilding.IsBuilt() ||
           std::ssize(gameController->FindAssignedUnits(&playerBuilding)) >=
               GetBuildingCapacity(playerBuilding);
}

// The comparison is strict: with two units waiting, two free lots are not enough, but three are.
bool BuildingUpgradeTools::HasFreeParking(BuildingType buildingType, int playArea) const {
    return unitTools->UnitsInInventory(buildingType, false, playArea) <
           buildingTools->FreeParkingLotsInScene(buildingType, playArea).free;
}

// Buildings without a running upgrade get no entry at all, rather than an entry of 0.
LotsByBuilding BuildingUpgradeTools::UpgradingLotsInScene(BuildingType buildingType,
                                                          int playArea) const {
    LotsByBuilding lots;
    for (const auto& building : buildingTools->FindBuildings(buildingType, playArea))
        if (IsUpgradeInProgress(building.get())) lots[building] = 1;
    return lots;
}

// Matches the level exactly, unlike HighestTierAt: level 4 gives C, but level 5 gives `None`.
UnlockLevel BuildingUpgradeTools::GetBuildingUnlockLevel(int buildingLevel) {
    for (const auto& [level, tier] : Unlocks)
        if (level == buildingLevel) return tier;
    return UnlockLevel::None;
}

UnlockLevel BuildingUpgradeTools::GetHighestBuildingUnlockLevel(BuildingType buildingType) const {
    return HighestTierAt(GetMaxBuildingLevel(buildingType));
}

UnlockLevel BuildingUpgradeTools::GetHighestBuildingUnlockLevel(BuildingType buildingType,
                                                                int playArea) const {
    return HighestTierAt(GetMaxBuildingLevel(buildingType, playArea));
}

// Searches upwards, so C gives 4. A tier that no level up to the maximum unlocks gives 0, the same
// as tier A.
int BuildingUpgradeTools::GetMinBuildingLevelForUnitUnlock(UnlockLevel unlockLevel) const {
    for (int level = 0; level <= GetMaxBuildingUpgradeLevel(); ++level)
        if (GetBuildingUnlockLevel(level) == unlockLevel) return level;
    return 0;
}

const BuildingUpgradesV2Data& BuildingUpgradeTools::FindUpgradeRow(
    const PlayerBuilding& playerBuilding, int currentLevel) const {
    // Areas that have merged can hold more buildings than an area has slots in the table.
    const int slot = std::min(buildingTools->GetBuildingSpawnIndex0Based(&playerBuilding),
                              gameConfig->MaxBuildingsPerArea() - 1);
    // Rows are keyed by the level that an upgrade leads to, hence the added 1: a building at level
    // 2 reads the row of level 3.
    return gameConfig->FindBuildingUpgradeData(
        playAreasController->GetAreaIndexBase0(playerBuilding.playArea), slot, currentLevel + 1);
}

Costs BuildingUpgradeTools::GetBuildingUpgradeCosts(const PlayerBuilding* playerBuilding) const {
    // For null the level does not matter, as the other overload logs the error and returns empty
    // costs.
    return GetBuildingUpgradeCosts(playerBuilding,
                                   playerBuilding ? GetBuildingLevel(*playerBuilding) : 0);
}

// `currentLevel` need not be the building's real level. The sale refund and the relocation cost
// use this to price upgrades that are already finished.
Costs BuildingUpgradeTools::GetBuildingUpgradeCosts(const PlayerBuilding* playerBuilding,
                                                    int currentLevel) const {
    if (!playerBuilding) {
        Log::Error("playerBuilding == null. Make sure that doesn't happen.");
        return {};
    }
    return saveGame ? RowCosts(FindUpgradeRow(*playerBuilding, currentLevel)) : Costs{};
}

int BuildingUpgradeTools::GetBuildingUpgradeDuration(const PlayerBuilding& playerBuilding) const {
    // Tests whether an override exists, not its value, so an override of 0 seconds would also
    // apply.
    if (const auto duration = DurationOverride()) return *duration;
    return FindUpgradeRow(playerBuilding, GetBuildingLevel(playerBuilding)).durationuntilcompleted;
}

// The duration is read for the level before the upgrade. The event follows the change to the save
// game, so subscribers already find the upgrade there.
void BuildingUpgradeTools::UpgradeBuilding(const PlayerBuilding& playerBuilding) {
    if (!saveGame) return Log::Error("saveGame == null");
    saveGame->UpgradeBuilding(playerBuilding, GetBuildingUpgradeDuration(playerBuilding));
    OnBuildingUpgrade();
}

}  // namespace vusk
