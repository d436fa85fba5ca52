/*
 * Holds the values behind the popup and redraws through Change when one of them is set, so drawing
 * has to cope with values that are still missing.
 */
#pragma once

#include "screens/popups/PopupWithBuildTime.h"
#include "state/economy/Costs.h"

namespace vusk {

class BuildingStatDisplay;
class BuildingUpgradeTools;
struct PlayerBuilding;

/// Shows a building type, or one placed building and its construction.
class PopupInspectBuilding : public PopupWithBuildTime {
    Q_OBJECT
    QML_ELEMENT

public:
    // Leaves playerBuilding alone; the two are set separately and in either order.
    void SetBuildingType(BuildingType value) { Change(buildingType, value); }
    void SetPlayerBuilding(std::shared_ptr<PlayerBuilding> value) {
        Change(playerBuilding, std::move(value));
    }
    /// The opener's price, which is kept but not shown.
    const std::optional<Costs>& GetCosts() const { return costs; }
    void SetCosts(std::optional<Costs> value) { Change(costs, std::move(value)); }

    // Counts from 0, and is also 0 when no building is set.
    int GetLevel() const override;
    BuildingType GetBuildingType() const override { return buildingType; }

private:
    void UpdateUI() override;

    Inject<BuildingUpgradeTools> buildingUpgradeTools;

    TEMPLATE_FIELD(VuskText*, textName);
    TEMPLATE_FIELD(BuildingStatDisplay*, buildingStatsDisplay);
    TEMPLATE_LIST(QQuickItem, colorElements);

    BuildingType buildingType{};
    // Null means that a type is shown and not a placed building.
    std::shared_ptr<PlayerBuilding> playerBuilding;
    std::optional<Costs> costs;
};

}  // namespace vusk
