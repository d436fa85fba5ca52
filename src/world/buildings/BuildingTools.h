#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Event.h"
#include "state/economy/Costs.h"
#include "state/records/BuildingType.h"
#include "world/AbstractPlayerTools.h"

namespace vusk {

class AnimationCanvas;
class BuildingUpgradeTools;
class IGameSettings;
class IRewardsController;
class PopupHelper;
class SceneBuilding;
class SceneObjects;
class SceneUnit;
class ShopController;
class SpawnController;
class UnitTools;
struct BuildingCostsV2Data;
struct PlayerBuilding;
struct PlayerUnit;
struct UnplacedPurchase;

using PlayerBuildings = std::vector<std::shared_ptr<PlayerBuilding>>;
using LotsByBuilding = OrderedMap<std::shared_ptr<PlayerBuilding>, int>;

/// The places for units that some buildings offer. Those under construction offer none.
struct ParkingLots {
    /// A building that holds more units than it should lowers this.
    int free = 0;
    int total = 0;
    /// Only the buildings that have room.
    LotsByBuilding freeByBuilding;
};

/// The rules of buildings: how many there are and may be, what the next one costs, where one is
/// found, and (in "BuildingToolsRemoval.cpp") how one is relocated or sold. The "inventory" is what
/// waits among the unplaced purchases.
class BuildingTools final : public AbstractPlayerTools {
public:
    using Purchases = std::vector<std::shared_ptr<UnplacedPurchase>>;

    static std::string NewGuid();

    // Counts and limits.
    bool HasBuilding(BuildingType buildingType) const;
    bool HasBuilding(int playArea) const;
    bool HasBuilding(BuildingType buildingType, int playArea, bool includeInventory) const;
    /// Buildings that are being relocated always count; newly bought ones only when asked for.
    int GetTotalBuildingCount(int playArea, bool includePurchasedWithoutTimeOverride) const;
    int GetTotalBuildingCount(BuildingType buildingType, int playArea, bool includeInventory) const;
    bool HasMaxBuildingCount(int playArea, bool includeInventory) const;
    bool HasMaxBuildingPerTypeCount(int playArea, BuildingType buildingType,
                                    bool includeInventory) const;
    int GetMaxBuildingCount() const;

    // Prices and build times depend on the area and its number of buildings, never on the type.
    Costs GetNextBuildingCosts(BuildingType buildingType, int playArea,
                               int buildingCountOffset = 0) const;
    Costs FindCostsForFirstBuilding(int areaIndexBase0) const;
    /// In seconds.
    int GetNextBuildingDuration(BuildingType buildingType, int playArea) const;

    // Construction.
    static bool IsNewBuildingInProgress(const PlayerBuilding& playerBuilding);
    bool HasBuiltBuilding(BuildingType buildingType, std::optional<int> playArea = {}) const;
    /// Whether the selected building is under construction.
    static bool IsBuildingBuilding();

    // Parking.
    ParkingLots FreeParkingLots(const PlayerBuildings& buildings) const;
    int FreeParkingLotsInScene(BuildingType buildingType) const;
    ParkingLots FreeParkingLotsInScene(BuildingType buildingType, int playArea) const;

    // Lookups, in the save game's order. One that finds nothing answers null.
    PlayerBuildings FindBuildings(int playArea) const;
    PlayerBuildings FindBuildings(BuildingType buildingType, int playArea) const;
    std::shared_ptr<PlayerBuilding> FindPlayerBuilding(const std::string& playerBuildingGuid) const;
    /// The unit's home.
    std::shared_ptr<PlayerBuilding> FindPlayerBuilding(const PlayerUnit& playerUnit) const;
    std::shared_ptr<PlayerBuilding> FindPlayerBuilding(const SceneUnit* sceneUnit) const;
    SceneBuilding* FindSceneBuilding(const PlayerBuilding* playerBuilding) const;
    /// In all areas: the placed ones, then those in the inventory.
    std::vector<std::string> FindAllGuids(BuildingType buildingType) const;
    std::vector<std::string> FindAllBuildingGuids(std::optional<BuildingType> buildingType,
                                                  int playArea, bool includeInventory) const;
    /// How many of its area's buildings were first placed before it.
    int GetBuildingSpawnIndex0Based(const PlayerBuilding* playerBuilding) const;

    // Relocation. The caller takes the payment and saves.
    Costs GetRelocationCost(const PlayerBuilding* playerBuilding) const;
    /// Takes the building and its units off the map. They keep their GUIDs, times and level.
    void MoveToInventory(SceneBuilding& buildingToRemove);
    /// Which of the units that wait behind a relocated building move in once it is placed again.
    /// Those of a sold building wait in the same row, so type and capacity have to be checked.
    Purchases SelectUnitsToMoveIn(const PlayerBuilding& playerBuilding,
                                  const Purchases& linkedUnits) const;

    // Selling.
    /// Whether the area's other buildings of its type could take its units.
    bool HasEnoughLotsToSell(const SceneBuilding* sceneBuilding) const;
    /// Tells the player why not.
    bool CheckCanSell(const SceneBuilding* sceneBuilding) const;
    Costs GetSellRevenue(const SceneBuilding* sceneBuilding) const;
    /// Asks the player, and sells when they confirm.
    void RequestSell(SceneBuilding* sceneBuilding);
    /// Its units go to the inventory.
    void Sell(SceneBuilding* sceneBuilding);
    /// Removes the building and its units from the map and from the save game.
    void DestroyBuilding(SceneBuilding* sceneBuilding);

    Event<const std::shared_ptr<PlayerBuilding>&> OnBeforeBuildingRemoved;
    Event<const std::shared_ptr<PlayerBuilding>&> OnAfterBuildingRemoved;

private:
    void OnInitialize() override;
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) override;
    void OnBuildingSpawned(const std::shared_ptr<PlayerBuilding>& playerBuilding);

    // Without a type or an area, any will do.
    PlayerBuildings Placed(std::optional<BuildingType> type, std::optional<int> playArea) const;
    Purchases Unplaced(std::optional<BuildingType> type, std::optional<int> playArea) const;
    BuildingCostsV2Data FindBuildingData(int buildingCount, int areaIndexBase0) const;

    void MoveUnitsToInventory(const PlayerBuilding& playerBuilding);
    void SortBuildingSpawnIndices();

    Inject<AnimationCanvas> animationCanvas;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<IGameSettings> gameSettings;
    Inject<IRewardsController> rewardsController;
    Inject<PopupHelper> popupHelper;
    Inject<SceneObjects> sceneObjects;
    Inject<ShopController> shopController;
    Inject<SpawnController> spawnController;
    Inject<UnitTools> unitTools;

    mutable std::unordered_map<std::string, std::shared_ptr<PlayerBuilding>> guidToPlayerBuilding;
};

}  // namespace vusk
