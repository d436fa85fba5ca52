#pragma once

#include "screens/popups/PopupWithBuildTime.h"
#include "state/economy/Costs.h"

namespace vusk {

class UnitStatDisplay;
class UnitUpgradeTools;
struct PlayerUnit;
struct UnitsData;

/// Shows a unit type in a play area, or one bought unit and its construction.
class PopupInspectUnit : public PopupWithBuildTime {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetUnitsData(const UnitsData* value) { Change(unitsData, value); }
    void SetPlayArea(int value) { Change(playArea, value); }
    void SetPlayerUnit(std::shared_ptr<PlayerUnit> value) { Change(playerUnit, std::move(value)); }
    /// The opener's price, which is kept but not shown.
    const std::optional<Costs>& GetCosts() const { return costs; }
    void SetCosts(std::optional<Costs> value) { Change(costs, std::move(value)); }

    int GetLevel() const override;
    BuildingType GetBuildingType() const override;

protected:
    void UpdateUI() override;
    virtual bool IsUpgradeUI() const { return false; }

    Inject<UnitUpgradeTools> unitUpgradeTools;

    TEMPLATE_FIELD(UnitStatDisplay*, unitStatsDisplay);

    const UnitsData* unitsData = nullptr;
    int playArea = 0;

private:
    TEMPLATE_OPTION(VuskText*, textUnitName);

    std::shared_ptr<PlayerUnit> playerUnit;
    std::optional<Costs> costs;
};

}  // namespace vusk
