/*
 * Keeps a grid with a tile for each unit type and decides which are open in the selected area. The
 * tiles are created once, when the tab wakes, and UpdateUI then only changes their locks. A click
 * stores lastSelectedUnit and either opens the submenu for that type or shows a bubble with the
 * requirement that FindRequirement works out. When the area changes, the locks are renewed first,
 * since an open submenu depends on them.
 */
#include "screens/managers/fleet/ManagerContentFleet.h"

#include <algorithm>

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "screens/managers/UnitTypeOrder.h"
#include "screens/managers/fleet/FleetManagerUnit.h"
#include "screens/managers/fleet/ManagerContentUnitType.h"
#include "screens/managers/fleet/OverlayFleetManagerUnitRequirement.h"
#include "screens/panels/building/BuildingUpgradeCommands.h"
#include "screens/panels/operation/OverlayProgressionUnitRequirement.h"
#include "ui/kit/VUSKScrollRect.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/UnitTools.h"

namespace vusk {

void ManagerContentFleet::OnTabMenuAwake() {
    AbstractManagerContent::OnTabMenuAwake();
    managerContentUnitType->Dismiss(SubviewAnimationMode::Instantly);
    CreateTiles();
    scrollRect->OnAfterBeginDrag.Subscribe(
        this, [this] { overlayProgressionUnitRequirement->Dismiss(); });
    // A wait that ends may have been an upgrade that opens a type, so the locks are checked again
    // if the tab is active.
    gameController->OnFinishWaitTime.Subscribe(this, [this] {
        if (IsActive()) UpdateUI();
    });
    SetUpUpgradePanel();
}

// Must run once only: fleetUnitTypes is added to but not cleared, so a second run would keep
// pointers to the tiles that DestroyChildren removes.
void ManagerContentFleet::CreateTiles() {
    overlayProgressionUnitRequirement->shopReason = HowShopWasEntered::FleetManagerLockedUnitClick;
    DestroyChildren(*transformContentUnits);
    for (const UnitsData* type : UnitTypesByService()) {
        auto* tile = Stage::Create<FleetManagerUnit>(*tileTemplate, *transformContentUnits);
        // A tile that couldn't be created is left out of the list too, so list positions still
        // match places in the grid, which GetOverlayPosition relies on.
        if (!tile) continue;
        tile->SetUnitsData(type);
        tile->OnClick.Subscribe(this, &ManagerContentFleet::OnUnitTypeClick);
        tile->SetIsLocked(true);
        fleetUnitTypes.push_back(tile);
    }
}

void ManagerContentFleet::SetUpUpgradePanel() {
    buildingUpgradeCommands->setVisible(false);
    buildingUpgradeCommands->OnButtonClose.Subscribe(this, [this] {
        buildingUpgradeCommands->SetActive(false);
        UpdateUI();  // It also closes when the upgrade has ended by itself.
    });
    buildingUpgradeCommands->Initialize();
    buildingUpgradeCommands->OnBeforeSetActive.Subscribe(this,
                                                         &ManagerContentFleet::OnBeforeSetActive);
    overlayFleetManagerUnitRequirement->OnButtonSpeedUp.Subscribe(
        this, [this] { buildingUpgradeCommands->SetActive(true); });
}

void ManagerContentFleet::OnBeforeSetActive(bool value, AbstractMainViewCommands& panel) {
    panel.SlideTo(value, defaultFadeCurve);
}

void ManagerContentFleet::OnEnter() {
    AbstractManagerContent::OnEnter();
    overlayProgressionUnitRequirement->Dismiss();
}

void ManagerContentFleet::UpdateUI() {
    if (!gameController->IsPlaySessionValid()) return;
    const int area = SelectedPlayArea();
    for (FleetManagerUnit* tile : fleetUnitTypes) {
        const UnitsData& type = *tile->GetUnitsData();
        // A tile opens only if the type is unlocked and its building stands in this same area.
        tile->SetIsLocked(!unitTools->IsUnlocked(type, area) ||
                          !buildingTools->HasBuiltBuilding(type.buildingtype, area));
    }
}

void ManagerContentFleet::OnUpdateUIArea() {
    AbstractManagerContent::OnUpdateUIArea();
    UpdateUI();
    if (!IsInSubmenu()) return;
    const auto tile =
        std::ranges::find(fleetUnitTypes, lastSelectedUnit, &FleetManagerUnit::GetUnitsData);
    // The type shown may be locked in the new area. The submenu then gets null and says that there
    // is no such unit here, but lastSelectedUnit is kept, so going back to the first area brings
    // the type up again.
    const bool isOpen = tile != fleetUnitTypes.end() && !(*tile)->IsLocked();
    managerContentUnitType->SetUnitsData(isOpen ? lastSelectedUnit : nullptr);
    // Comes after SetUnitsData because the forced redraw builds the tiles from the type set there.
    managerContentUnitType->SetPlayArea(SelectedPlayArea(), true);
}

bool ManagerContentFleet::IsInSubmenu() const {
    return managerContentUnitType->IsActiveSelf();
}

void ManagerContentFleet::OnUnitTypeClick(FleetManagerUnit& tile) {
    lastSelectedUnit = tile.GetUnitsData();
    if (!tile.IsLocked()) return ShowDetails(*lastSelectedUnit);

    // A bubble that is still open would be closed by the lift of this very finger.
    overlayProgressionUnitRequirement->Dismiss();
    overlayProgressionUnitRequirement->SetUnitData(lastSelectedUnit);
    overlayProgressionUnitRequirement->SetActive(true);
    overlayProgressionUnitRequirement->SetPosition(GetOverlayPosition(tile));
    overlayFleetManagerUnitRequirement->SetRequirement(FindRequirement(lastSelectedUnit));
}

void ManagerContentFleet::ShowDetails(const UnitsData& type) {
    // No redraw is forced here: the submenu still holds the previous type at this point, and its
    // OnShow builds the tiles.
    managerContentUnitType->SetPlayArea(SelectedPlayArea(), false);
    managerContentUnitType->SetUnitsData(&type);
    managerContentUnitType->Show(SubviewAnimationMode::Animated);
}

QPointF ManagerContentFleet::GetOverlayPosition(const FleetManagerUnit& tile) const {
    constexpr QPointF Inwards(50, 0);
    // Bubbles at the grid's edges are moved 50 inwards. With 4 tiles to a row, index 4 is in
    // column 0 and moves right, index 7 is in column 3 and moves left, and index 5 stays.
    const auto column = (std::ranges::find(fleetUnitTypes, &tile) - fleetUnitTypes.begin()) %
                        FleetManagerUnit::TilesPerRow;
    if (column == 0) return tile.PositionRequirements() + Inwards;
    if (column == FleetManagerUnit::TilesPerRow - 1) return tile.PositionRequirements() - Inwards;
    return tile.PositionRequirements();
}

FleetManagerUnitRequirement ManagerContentFleet::FindRequirement(const UnitsData* type) const {
    using enum FleetManagerUnitRequirement;
    const int area = SelectedPlayArea();
    // An upgrade helps only where the building stands but the type is still locked. In the other
    // cases a building is what the area can add.
    if (!type || !buildingTools->HasBuiltBuilding(type->buildingtype, area) ||
        unitTools->IsUnlocked(*type, area))
        return BuyBuilding;
    const auto building = buildingUpgradeTools->FindHighestLevelBuilding(area, type->buildingtype);
    if (!building) return BuyBuilding;
    // Only the building with the highest level is looked at, so an upgrade running on a lower one
    // still gives UpgradeBuilding.
    return buildingUpgradeTools->IsUpgradeInProgress(building.get()) ? SpeedUpUpgradeBuilding
                                                                     : UpgradeBuilding;
}

}  // namespace vusk

#include "moc_ManagerContentFleet.cpp"
