#pragma once

#include "ui/views/VuskSubView.h"

namespace vusk {

class BuildingTools;
class BuildingUpgradeTools;
class FleetManagerUnitDetail;
class FleetUnitStateBubble;
class FleetUnitStateDisplay;
class IVuskMap;
class PlayAreasController;
class PopupHelper;
class ShopItemUnit;
class UnitCommands;
class UnitTools;
class UnitUpgradeTools;
class VuskText;
struct PlayerBuilding;
struct UnitsData;

/// A sub-view that is inactive once it has slid away, such as the details of a selected unit.
class ManagerContentUnitDetails : public VuskSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnDismissAnimationFinished() override;
};

/// The selected area's units of one type and the lots that could take more, under the shop's row
/// for that type. A tap on a unit opens its panel here.
class ManagerContentUnitType : public VuskSubView {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null says that the area has no such units.
    void SetUnitsData(const UnitsData* value);
    /// Selects that area everywhere, and no unit.
    void SetPlayArea(int playArea, bool forceRedraw);
    bool IsUnitSelected() const { return selectedUnit != nullptr; }

    void OnDismissAnimationFinished() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnShow() override;

    int SelectedPlayArea() const;
    void Initialize();
    FleetManagerUnitDetail* AddTile();
    void AddUnits();
    /// Answers how many.
    int AddParkingLots();
    void Select(FleetManagerUnitDetail* tile);
    void OnUnitClick(FleetManagerUnitDetail& tile);
    void OnButtonBack();
    void OnButtonJumpToUnit();

    Inject<BuildingTools> buildingTools;
    Inject<BuildingUpgradeTools> buildingUpgradeTools;
    Inject<IVuskMap> map;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;
    TEMPLATE_FIELD(QQuickItem*, transformContentUnits);
    TEMPLATE_FIELD(QQmlComponent*, tileTemplate);
    TEMPLATE_FIELD(ShopItemUnit*, shopItemUnit);
    TEMPLATE_FIELD(UnitCommands*, unitCommands);
    TEMPLATE_FIELD(VuskButton*, buttonJumpToUnit);
    TEMPLATE_FIELD(QQuickItem*, goNoUnitInArea);
    TEMPLATE_FIELD(VuskText*, textUnitName);
    TEMPLATE_FIELD(FleetUnitStateDisplay*, selectedUnitStateDisplay);
    TEMPLATE_FIELD(FleetUnitStateBubble*, selectedUnitStateBubble);
    TEMPLATE_FIELD(ManagerContentUnitDetails*, unitDetailsContainer);

    const UnitsData* unitsData = nullptr;
    std::vector<FleetManagerUnitDetail*> fleetUnits;
    FleetManagerUnitDetail* selectedUnit = nullptr;
};

}  // namespace vusk
