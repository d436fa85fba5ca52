/*
 * Declares the fleet tab, which holds its tiles, the submenu for one type, two requirement
 * overlays and the upgrade panel side by side, and switches between them as tiles are clicked.
 */
#pragma once

#include "platform/engine/AnimationCurve.h"
#include "screens/managers/AbstractManagerContent.h"

namespace vusk {

class AbstractMainViewCommands;
class BuildingTools;
class BuildingUpgradeCommands;
class BuildingUpgradeTools;
class FleetManagerUnit;
class ManagerContentUnitType;
class OverlayFleetManagerUnitRequirement;
class OverlayProgressionUnitRequirement;
class UnitTools;
struct UnitsData;

enum class FleetManagerUnitRequirement;

/// The manager's tab with a tile for every unit type. An open tile leads to the area's units of
/// that type; a locked one says what the area lacks for it.
class ManagerContentFleet : public AbstractManagerContent {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnTabMenuAwake() override;
    void OnEnter() override;
    void OnUpdateUIArea() override;

    // Stays true while the submenu's closing animation runs, since the submenu deactivates itself
    // only when that has ended.
    bool IsInSubmenu() const;
    // A null type gives BuyBuilding.
    FleetManagerUnitRequirement FindRequirement(const UnitsData* type) const;

private:
    void CreateTiles();
    void SetUpUpgradePanel();
    void OnBeforeSetActive(bool value, AbstractMainViewCommands& panel);
    void UpdateUI();
    void OnUnitTypeClick(FleetManagerUnit& tile);
    void ShowDetails(const UnitsData& type);
    QPointF GetOverlayPosition(const FleetManagerUnit& tile) const;

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<UnitTools> unitTools;
    TEMPLATE_FIELD(ManagerContentUnitType*, managerContentUnitType);
    TEMPLATE_FIELD(QQuickItem*, transformContentUnits);
    TEMPLATE_FIELD(QQmlComponent*, tileTemplate);
    TEMPLATE_FIELD(OverlayProgressionUnitRequirement*, overlayProgressionUnitRequirement);
    TEMPLATE_FIELD(OverlayFleetManagerUnitRequirement*, overlayFleetManagerUnitRequirement);
    TEMPLATE_FIELD(BuildingUpgradeCommands*, buildingUpgradeCommands);

    // In the order of the grid, from which a tile's column is computed. The tiles are children of
    // transformContentUnits.
    std::vector<FleetManagerUnit*> fleetUnitTypes;
    AnimationCurve defaultFadeCurve = AnimationCurve::EaseInOut();
    // Null until the first click. It outlasts the submenu and also remembers locked types, so it
    // doesn't tell whether a type is open.
    const UnitsData* lastSelectedUnit = nullptr;
};

}  // namespace vusk
