#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/config/tables/TableEnums.h"
#include "platform/engine/Event.h"
#include "state/economy/Costs.h"
#include "state/records/BuildingType.h"
#include "world/AbstractPlayerTools.h"

namespace vusk {

class BuildingTools;
class BuildingUpgradeTools;
class IGameSettings;
class IRewardsController;
class OperationsController;
class PopupHelper;
class SceneObjects;
class SceneUnit;
struct OperationsData;
struct PlayerUnit;
struct UnitCostsV2Data;
struct UnitsData;

/// The rules of units: how many there are and may be, which types are unlocked, what the next one
/// costs, and how one is sold. A placed unit belongs to the play area of its home.
class UnitTools final : public AbstractPlayerTools {
public:
    /// The order in which unit types are shown.
    static constexpr std::array BuildingTypesOrder{
        BuildingType::Firestation, BuildingType::Hospital, BuildingType::Policestation,
        BuildingType::Workshop};

    static std::string NewGuid();

    // Counts and limits. Units that wait among the unplaced purchases count.
    bool HasUnit(const UnitsData& data) const;
    bool HasUnit(const UnitsData& data, int playArea) const;
    int GetTotalUnitCount() const;
    bool HasAllUnits() const;
    bool HasMaxUnitCount(const UnitsData& data, int playArea) const;
    int UnitsInInventory(BuildingType buildingType, bool includeRelocateUnits, int playArea) const;

    // The units on the map.
    /// Building by building.
    std::vector<SceneUnit*> FindUnitsInArea(int playArea, bool includeMergedAreas) const;
    bool HasUnitTypeInArea(std::string_view unitName, int playArea) const;
    bool HasAllRequiredUnits(const OperationsData& operationData) const;
    bool HasAllRequiredUnitsBuilt(const OperationsData& operationData) const;

    // Unit types.
    bool IsUnlocked(const UnitsData& data) const;
    bool IsUnlocked(const UnitsData& data, int playArea) const;
    int TotalUnlockedUnitsCount() const;
    UnlockLevel FindUnlockLevel(std::string_view unitName) const;
    /// What an operation pays for needing one of this type.
    int FindCoinReward(std::string_view unitName) const;
    /// The place of its building type in `BuildingTypesOrder`, or -1.
    int BuildingTypeOrder(std::string_view unitName) const;
    std::vector<std::string> FindSortedUnitNames(std::vector<std::string> unitNames) const;

    // The next unit. Only placed ones raise its price. There is no price without a save game.
    std::optional<Costs> GetNewUnitCosts(const UnitsData& data, int playArea) const;
    std::optional<Costs> GetNewUnitCosts(const UnitsData& data, int unitCountOffset,
                                         int playArea) const;
    /// In seconds.
    int GetNextUnitDuration(const UnitsData& data, int playArea) const;
    static bool IsNewUnitInProgress(const PlayerUnit* playerUnit);

    // Lookups. One that finds nothing answers null, or area 0.
    std::shared_ptr<PlayerUnit> FindByGuid(const std::string& guid) const;
    int FindPlayArea(const PlayerUnit* playerUnit) const;
    /// Also of a unit that waits to be placed.
    int FindPlayAreaByGuid(const std::string& guid) const;
    SceneUnit* FindSceneUnit(const PlayerUnit& playerUnit) const;

    /// It is at an operation whose work has begun; then it can be neither sold nor sent home.
    bool IsUnitActivelyWorking(const SceneUnit* sceneUnit) const;
    Costs GetSellRevenue(const SceneUnit* sceneUnit) const;
    /// Asks the player, and sells when they confirm.
    void RequestSell(SceneUnit* sceneUnit);
    void Sell(SceneUnit* sceneUnit);
    /// Removes it from the map and from the save game.
    void DestroyUnit(SceneUnit* sceneUnit);

    Event<const std::shared_ptr<PlayerUnit>&> OnBeforeUnitRemoved;
    Event<const std::shared_ptr<PlayerUnit>&> OnAfterUnitRemoved;

private:
    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) override;

    int GetUnitCount(const UnitsData& data, bool includePurchased,
                     std::optional<int> playArea = {}) const;
    int GetMaxUnitTypeCount() const;
    bool CanServe(const OperationsData& operationData, bool onlyBuilt) const;
    const UnitCostsV2Data& FindCostsData(const UnitsData& data, int playArea, int offset) const;
    bool CheckCanSell(const SceneUnit* sceneUnit) const;

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<IGameSettings> gameSettings;
    Inject<IRewardsController> rewardsController;
    Inject<OperationsController> operationsController;
    Inject<PopupHelper> popupHelper;
    Inject<SceneObjects> sceneObjects;

    mutable std::unordered_map<std::string, std::shared_ptr<PlayerUnit>> guidToPlayerUnits;
};

}  // namespace vusk
