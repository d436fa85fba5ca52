#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Event.h"
#include "state/economy/Costs.h"
#include "world/AbstractPlayerTools.h"

namespace vusk {

class AchievementController;
class BuildingUpgradeTools;
struct PlayerObjectUpgrade;
struct UnitsData;
struct UnitUpgradesV2Data;

/// The rules of unit levels. A level belongs to a unit type in a play area and holds for all its
/// units there. A query without an area looks at the one table that older save games had.
class UnitUpgradeTools final : public AbstractPlayerTools {
public:
    int GetUnitLevel(const UnitsData& data, int playArea) const;
    /// Over all areas.
    int GetHighestUnitLevel(const UnitsData& data) const;
    bool HasMaxUnitUpgradeLevel(const UnitsData& data, int playArea) const;
    int GetMinBuildingLevelForUnit(const UnitsData& data) const;

    bool IsUnitUpgradeInProgress(const UnitsData* data, std::optional<int> playArea = {}) const;
    /// Null unless an upgrade is running.
    std::shared_ptr<PlayerObjectUpgrade> GetPlayerUnitUpgrade(
        const UnitsData& data, std::optional<int> playArea = {}) const;

    // The next upgrade.
    Costs GetUnitUpgradeCosts(const UnitsData& data, int playArea) const;
    /// In seconds.
    int GetUnitUpgradeDuration(const UnitsData& data, int playArea) const;
    /// Starts it. The caller has taken the payment, and saves.
    void UpgradeUnit(const UnitsData& data, int playArea);

    Event<const UnitsData&> OnBeforeUpgradeUnit;
    Event<const UnitsData&> OnAfterUpgradeUnit;

private:
    int GetMaxUnitUpgradeLevel() const;
    const UnitUpgradesV2Data& FindNextUpgradeRow(const UnitsData& data, int playArea) const;

    Inject<AchievementController> achievementController;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
};

}  // namespace vusk
