#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/tables/TableEnums.h"
#include "world/buildings/BuildingTools.h"

namespace vusk {

struct BuildingUpgradesV2Data;
struct PlayerObjectUpgrade;

/// The rules of building levels. A level decides how many units a building holds and which tier of
/// units its type unlocks; it counts from the moment its upgrade has finished.
class BuildingUpgradeTools final : public AbstractPlayerTools {
public:
    /// A building level and the unit that it unlocks, as a document can name them.
    struct BuildingConfig {
        BuildingType buildingType{};
        int level = 0;
        int unlockUnit = 0;

        void MapJson(JsonFields& field);
    };

    int GetBuildingLevel(const PlayerBuilding& playerBuilding) const;
    int GetBuildingLevel(const std::string& guid) const;
    bool IsUpgradeInProgress(const PlayerBuilding* playerBuilding) const;
    /// Null, with a warning, for a building that was never upgraded.
    std::shared_ptr<PlayerObjectUpgrade> GetUpgradeData(const PlayerBuilding& playerBuilding) const;

    // The same of older save games, which kept one level for each type.
    int GetBuildingLevel(BuildingType buildingType) const;
    bool IsUpgradeInProgress(BuildingType buildingType) const;
    std::shared_ptr<PlayerObjectUpgrade> GetUpgradeData(BuildingType buildingType) const;

    int GetMaxBuildingUpgradeLevel() const;
    bool HasMaxBuildingUpgradeLevel(const PlayerBuilding& playerBuilding) const;
    bool HasMaxBuildingUpgradeLevel(BuildingType buildingType) const;

    // The highest level of a type; buildings in the inventory count.
    /// `building` receives the first one that was upgraded to it, if that is on the map.
    int GetMaxBuildingLevel(BuildingType buildingType,
                            std::shared_ptr<PlayerBuilding>* building = nullptr) const;
    int GetMaxBuildingLevel(BuildingType buildingType, int playArea) const;
    int GetHighestBuildingLevel(BuildingType buildingType, int playArea) const;
    /// Among those on the map; null when there is none.
    std::shared_ptr<PlayerBuilding> FindHighestLevelBuilding(int playArea,
                                                             BuildingType buildingType) const;

    // Capacity.
    int GetBuildingCapacity(const PlayerBuilding& playerBuilding) const;
    /// Buildings under construction count too.
    int GetTotalBuildingCapacity() const;
    /// One under construction is.
    bool FindIsBuildingFull(const PlayerBuilding& playerBuilding) const;
    /// Whether a lot is left once the bought units that wait in the inventory have theirs.
    bool HasFreeParking(BuildingType buildingType, int playArea) const;
    /// The lots that running upgrades will add: one for each such building.
    LotsByBuilding UpgradingLotsInScene(BuildingType buildingType, int playArea) const;

    // Unit tiers.
    /// The tier that reaching exactly this level unlocks, or `None`.
    static UnlockLevel GetBuildingUnlockLevel(int buildingLevel);
    /// Tier A needs no building.
    UnlockLevel GetHighestBuildingUnlockLevel(BuildingType buildingType) const;
    UnlockLevel GetHighestBuildingUnlockLevel(BuildingType buildingType, int playArea) const;
    int GetMinBuildingLevelForUnitUnlock(UnlockLevel unlockLevel) const;

    // The next upgrade.
    Costs GetBuildingUpgradeCosts(const PlayerBuilding* playerBuilding) const;
    Costs GetBuildingUpgradeCosts(const PlayerBuilding* playerBuilding, int currentLevel) const;
    /// In seconds.
    int GetBuildingUpgradeDuration(const PlayerBuilding& playerBuilding) const;
    /// Starts it. The caller has taken the payment, and saves.
    void UpgradeBuilding(const PlayerBuilding& playerBuilding);

    Event<> OnBuildingUpgrade;

private:
    const BuildingUpgradesV2Data& FindUpgradeRow(const PlayerBuilding& playerBuilding,
                                                 int currentLevel) const;

    Inject<BuildingTools> buildingTools;
    Inject<UnitTools> unitTools;
};

}  // namespace vusk
