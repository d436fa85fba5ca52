/*
 * Answers questions about buildings from two lists in the save game: the placed buildings and the
 * unplaced purchases. Placed and Unplaced filter these by type and area, and the counts, limits,
 * prices and GUID lists build on them. Lookups by GUID go through a cache that is rebuilt with
 * each loaded save game. Separate building states remember the order in which buildings were first
 * spawned, from which a building's position within its area is worked out.
 */
#include "world/buildings/BuildingTools.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CollectionExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "state/SaveGame.h"
#include "ui/VuskSelection.h"
#include "world/RowCosts.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

// Passed in place of a type or an area to leave that filter out.
constexpr auto Any = std::nullopt;

std::vector<std::string> GuidsOf(const PlayerBuildings& placed,
                                 const BuildingTools::Purchases& unplaced) {
    std::vector<std::string> guids;
    for (const auto& building : placed) guids.push_back(building->guid);
    for (const auto& purchase : unplaced) guids.push_back(purchase->guid);
    return guids;
}

}  // namespace

void BuildingTools::OnInitialize() {
    spawnController->OnBuildingSpawned.Subscribe(this, &BuildingTools::OnBuildingSpawned);
}

void BuildingTools::OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) {
    AbstractPlayerTools::OnSaveGameLoaded(loaded);
    // Entries of the previous save game would otherwise still be found and lead to buildings that
    // don't belong to this one. If a GUID occurs twice, emplace keeps the first building, as
    // FindCached does.
    guidToPlayerBuilding.clear();
    for (const auto& building : saveGame->buildings)
        if (!building->guid.empty()) guidToPlayerBuilding.emplace(building->guid, building);
}

// A GUID that already has a state keeps its index, so spawning the same building again, as after a
// load, doesn't change its place in the order.
void BuildingTools::OnBuildingSpawned(const std::shared_ptr<PlayerBuilding>& playerBuilding) {
    if (!saveGame || saveGame->buildingStates.contains(playerBuilding->guid)) return;
    // The size has to be read before the next line adds the entry. With three states present, the
    // new one gets index 3.
    const int spawnIndex = static_cast<int>(saveGame->buildingStates.size());
    saveGame->buildingStates[playerBuilding->guid].spawnIndex = spawnIndex;
}

std::string BuildingTools::NewGuid() {
    return Random::NewGuid();
}

// Returns a list of its own, so callers can change the save game's list while they go through the
// result. Empty without a save game, which is why the counts are then 0.
PlayerBuildings BuildingTools::Placed(std::optional<BuildingType> type,
                                      std::optional<int> playArea) const {
    PlayerBuildings found;
    if (!saveGame) return found;
    for (const auto& building : saveGame->buildings)
        if ((!type || building->buildingType == type) &&
            (!playArea || IsSameArea(building->playArea, *playArea)))
            found.push_back(building);
    return found;
}

BuildingTools::Purchases BuildingTools::Unplaced(std::optional<BuildingType> type,
                                                 std::optional<int> playArea) const {
    Purchases found;
    if (!saveGame) return found;
    // The list also holds purchases other than buildings. The category is checked first, so that
    // only buildings are asked for their building type.
    for (const auto& purchase : saveGame->unplacedPurchases)
        if (purchase->itemCategory == ShopItemCategory::Buildings &&
            (!type || purchase->GetBuildingType() == type) &&
            (!playArea || IsSameArea(purchase->playArea, *playArea)))
            found.push_back(purchase);
    return found;
}

bool BuildingTools::HasBuilding(BuildingType buildingType) const {
    return !Placed(buildingType, Any).empty();
}

bool BuildingTools::HasBuilding(int playArea) const {
    return !Placed(Any, playArea).empty();
}

bool BuildingTools::HasBuilding(BuildingType buildingType, int playArea,
                                bool includeInventory) const {
    return GetTotalBuildingCount(buildingType, playArea, includeInventory) > 0;
}

int BuildingTools::GetTotalBuildingCount(int playArea,
                                         bool includePurchasedWithoutTimeOverride) const {
    int count = static_cast<int>(Placed(Any, playArea).size());
    // A time override marks a building that is being relocated. With three placed, one relocated
    // and one newly bought, the count is 5 with the flag and 4 without it.
    for (const auto& purchase : Unplaced(Any, playArea))
        if (includePurchasedWithoutTimeOverride || purchase->purchaseTimeOverride) ++count;
    return count;
}

// Unlike the count over all types, this one leaves out relocated buildings too when the inventory
// isn't included.
int BuildingTools::GetTotalBuildingCount(BuildingType buildingType, int playArea,
                                         bool includeInventory) const {
    const std::size_t waiting = includeInventory ? Unplaced(buildingType, playArea).size() : 0;
    return static_cast<int>(Placed(buildingType, playArea).size() + waiting);
}

// Even without the inventory, buildings under relocation use up the limit, because the count over
// all types includes them.
bool BuildingTools::HasMaxBuildingCount(int playArea, bool includeInventory) const {
    return GetTotalBuildingCount(playArea, includeInventory) >= gameConfig->MaxBuildingsPerArea();
}

bool BuildingTools::HasMaxBuildingPerTypeCount(int playArea, BuildingType buildingType,
                                               bool includeInventory) const {
    return GetTotalBuildingCount(buildingType, playArea, includeInventory) >=
           gameConfig->MaxBuildingsPerTypePerArea();
}

int BuildingTools::GetMaxBuildingCount() const {
    return gameSettings->GetInt("maxBuildingsCount", 48);
}

BuildingCostsV2Data BuildingTools::FindBuildingData(int buildingCount, int areaIndexBase0) const {
    const auto* row = VuskExtensions::FindOrLast(
        gameConfig->buildingCostsV2.dataArray, [&](const BuildingCostsV2Data& candidate) {
            // The table numbers its areas from 1, so index 0 looks for area 1.
            return candidate.buildingcount == buildingCount && candidate.area == areaIndexBase0 + 1;
        });
    // A lookup without a row gives an empty record, so callers needn't check for null.
    return row ? *row : BuildingCostsV2Data{};
}

// Counts the inventory as well, so buying several before placing any doesn't repeat the same
// price. With two placed and one waiting, the row for 3 applies; an offset of 1 takes the row for
// 4.
Costs BuildingTools::GetNextBuildingCosts(BuildingType /*buildingType*/, int playArea,
                                          int buildingCountOffset) const {
    return RowCosts(FindBuildingData(GetTotalBuildingCount(playArea, true) + buildingCountOffset,
                                     playAreasController->GetAreaIndexBase0(playArea)));
}

Costs BuildingTools::FindCostsForFirstBuilding(int areaIndexBase0) const {
    return RowCosts(FindBuildingData(0, areaIndexBase0));
}

int BuildingTools::GetNextBuildingDuration(BuildingType /*buildingType*/, int playArea) const {
    if (const auto duration = DurationOverride()) return *duration;
    // New purchases are left out here, since the building about to be placed may still be one of
    // them. With two placed and this one waiting, the count stays 2, the same row that gave its
    // price when it was bought.
    return FindBuildingData(GetTotalBuildingCount(playArea, false),
                            playAreasController->GetAreaIndexBase0(playArea))
        .durationuntilcompleted;
}

bool BuildingTools::IsNewBuildingInProgress(const PlayerBuilding& playerBuilding) {
    return !playerBuilding.IsBuilt();
}

bool BuildingTools::HasBuiltBuilding(BuildingType buildingType, std::optional<int> playArea) const {
    return std::ranges::any_of(Placed(buildingType, playArea), &PlayerBuilding::IsBuilt);
}

bool BuildingTools::IsBuildingBuilding() {
    const SceneBuilding* selected = VuskSelection::Current().selectedBuilding;
    return selected && IsNewBuildingInProgress(*selected->playerBuilding);
}

// A building with 4 places and 1 unit and another with 2 places and 3 units give a total of 6 and
// 2 free, as 3 and -1 are added. The map lists just the first, with 3, so its sum can be higher
// than the free count.
ParkingLots BuildingTools::FreeParkingLots(const PlayerBuildings& buildings) const {
    ParkingLots lots;
    for (const auto& building : buildings) {
        if (!building->IsBuilt()) continue;
        const int capacity = buildingUpgradeTools->GetBuildingCapacity(*building);
        const int free =
            capacity - static_cast<int>(gameController->FindAssignedUnits(building.get()).size());
        lots.total += capacity;
        lots.free += free;
        if (free > 0) lots.freeByBuilding[building] = free;
    }
    return lots;
}

int BuildingTools::FreeParkingLotsInScene(BuildingType buildingType) const {
    return FreeParkingLots(Placed(buildingType, Any)).free;
}

ParkingLots BuildingTools::FreeParkingLotsInScene(BuildingType buildingType, int playArea) const {
    return FreeParkingLots(Placed(buildingType, playArea));
}

PlayerBuildings BuildingTools::FindBuildings(int playArea) const {
    return Placed(Any, playArea);
}

PlayerBuildings BuildingTools::FindBuildings(BuildingType buildingType, int playArea) const {
    return Placed(buildingType, playArea);
}

std::shared_ptr<PlayerBuilding> BuildingTools::FindPlayerBuilding(
    const std::string& playerBuildingGuid) const {
    if (playerBuildingGuid.empty()) {
        Log::Warning("playerBuildingGuid is null or empty.");
        return nullptr;
    }
    // A hit in the cache is returned without checking that the building is still in the save game.
    // A GUID that isn't found is not remembered, so asking for it again searches the whole list
    // again.
    return saveGame ? FindCached(guidToPlayerBuilding, saveGame->buildings, playerBuildingGuid)
                    : nullptr;
}

std::shared_ptr<PlayerBuilding> BuildingTools::FindPlayerBuilding(
    const PlayerUnit& playerUnit) const {
    return FindPlayerBuilding(playerUnit.playerBuildingGuid);
}

// A null unit gives null without the warning that an empty GUID causes.
std::shared_ptr<PlayerBuilding> BuildingTools::FindPlayerBuilding(
    const SceneUnit* sceneUnit) const {
    return sceneUnit ? FindPlayerBuilding(*sceneUnit->playerUnit) : nullptr;
}

// Compares the address of the record, not its GUID, so a copy of the record finds nothing.
SceneBuilding* BuildingTools::FindSceneBuilding(const PlayerBuilding* playerBuilding) const {
    for (SceneBuilding* sceneBuilding : sceneObjects->AllSceneBuildings())
        if (sceneBuilding->playerBuilding.get() == playerBuilding) return sceneBuilding;
    return nullptr;
}

std::vector<std::string> BuildingTools::FindAllGuids(BuildingType buildingType) const {
    return GuidsOf(Placed(buildingType, Any), Unplaced(buildingType, Any));
}

std::vector<std::string> BuildingTools::FindAllBuildingGuids(
    std::optional<BuildingType> buildingType, int playArea, bool includeInventory) const {
    return GuidsOf(Placed(buildingType, playArea),
                   includeInventory ? Unplaced(buildingType, playArea) : Purchases{});
}

// Spawn indices run across all areas, so within one area they have gaps. Sorting those of the area
// turns them into positions: with 2, 5 and 9, the building with index 5 is at position 1.
int BuildingTools::GetBuildingSpawnIndex0Based(const PlayerBuilding* playerBuilding) const {
    if (!saveGame) return 0;
    if (!playerBuilding) {
        Log::Warning("playerBuilding == null. Returning 0 for GetBuildingSpawnIndex0Based()");
        return 0;
    }
    const int ownIndex = saveGame->buildingStates[playerBuilding->guid].spawnIndex;
    std::vector<int> indices;
    // Includes the inventory, so that a relocated building still holds its position. Purchases
    // that were never placed have no state and are skipped.
    for (const std::string& guid : FindAllBuildingGuids(Any, playerBuilding->playArea, true))
        if (const PlayerBuildingState* state = saveGame->buildingStates.Find(guid))
            indices.push_back(state->spawnIndex);

    std::ranges::sort(indices);
    const auto position = std::ranges::find(indices, ownIndex);
    // Also 0 when the building's own index isn't among those of its area, for instance because it
    // is in neither list.
    return position == indices.end() ? 0 : static_cast<int>(position - indices.begin());
}

}  // namespace vusk
