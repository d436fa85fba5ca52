/*
 * Fills a grid with the player's units of one type in the selected area, then free parking lots,
 * lots still being upgraded and locked fillers. The type comes from SetUnitsData and the area from
 * the shared PlayAreasController; Initialize rebuilds the grid from both and from the save game. A
 * click on a finished unit goes through OnUnitClick to Select, which highlights its tile and opens
 * the details. Rebuilding drops the selection, because the tiles it points to are replaced.
 */
#include "screens/managers/fleet/ManagerContentUnitType.h"

#include "backend/shop/items/ShopItemUnit.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/view/IVuskMap.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainView.h"
#include "screens/managers/MapJumps.h"
#include "screens/managers/fleet/FleetManagerUnitDetail.h"
#include "screens/managers/fleet/FleetUnitState.h"
#include "screens/panels/unit/UnitCommands.h"
#include "state/SaveGame.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerObjectUpgrade.h"
#include "state/records/PlayerUnit.h"
#include "ui/VuskSelection.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

void ManagerContentUnitDetails::OnDismissAnimationFinished() {
    VuskSubView::OnDismissAnimationFinished();
    SetActive(false);
}

void ManagerContentUnitType::Awake() {
    VuskSubView::Awake();
    shopItemUnit->trackShopItemPurchase = false;
    shopItemUnit->checkVisibilityInScrollView = false;
    buttonBack->AddOnClickListener(this, &ManagerContentUnitType::OnButtonBack);
    buttonJumpToUnit->AddOnClickListener(this, &ManagerContentUnitType::OnButtonJumpToUnit);
    unitDetailsContainer->Dismiss(SubviewAnimationMode::Instantly);
}

void ManagerContentUnitType::OnEnable() {
    unitUpgradeTools->OnBeforeUpgradeUnit.Subscribe(this, [this] {
        // The event comes before the upgrade, so panels refreshed at once would still read the old
        // state.
        CommonExtensions::InvokeDelayedByFrames(*this, [this] {
            unitCommands->ForceUpdateUI();
            shopItemUnit->ForceUpdateUI();
        });
    });
    // The unit's panel can sell it, and can ask for a patrol, which is drawn on the map.
    unitTools->OnAfterUnitRemoved.Subscribe(this, [this] {
        // The removed unit still has a tile and may have freed a lot, so the whole grid is
        // rebuilt. This also closes the details if that unit was selected.
        Initialize();
        shopItemUnit->ForceUpdateUI();
    });
    if (MainView* view = gameController->GetMainView())
        view->OnViewModeChanged.Subscribe(this, [view] {
            if (view->IsPatrolRouteMode()) view->OpenMainView();
        });
}

void ManagerContentUnitType::OnDisable() {
    unitUpgradeTools->OnBeforeUpgradeUnit.Unsubscribe(this);
    unitTools->OnAfterUnitRemoved.Unsubscribe(this);
    if (MainView* view = gameController->GetMainView()) view->OnViewModeChanged.Unsubscribe(this);
    // Still active here means that a parent was hidden. Dismissing now keeps the submenu from
    // coming back with the parent; after its own closing it is already inactive and this is
    // skipped.
    if (IsActiveSelf()) Dismiss(SubviewAnimationMode::Instantly);
    unitDetailsContainer->Dismiss(SubviewAnimationMode::Instantly);
    unitCommands->SetActive(false);
}

void ManagerContentUnitType::OnShow() {
    Initialize();
    if (unitsData) textUnitName->SetTerm("Units/" + unitsData->unitname);
}

void ManagerContentUnitType::OnDismissAnimationFinished() {
    VuskSubView::OnDismissAnimationFinished();
    SetActive(false);
}

void ManagerContentUnitType::SetUnitsData(const UnitsData* value) {
    unitsData = value;
    goNoUnitInArea->setVisible(!value);
    if (!value) return;
    // The costs are passed as callbacks that read the area when they are called, so a change of
    // area needs no new ones. They keep the pointer, so the type's record has to outlive them.
    shopItemUnit->SetCosts(
        [this, value] { return unitTools->GetNewUnitCosts(*value, SelectedPlayArea()); });
    shopItemUnit->SetUpgradeCosts([this, value] {
        return unitUpgradeTools->GetUnitUpgradeCosts(*value, SelectedPlayArea());
    });
    shopItemUnit->SetData(*value);
}

void ManagerContentUnitType::SetPlayArea(int playArea, bool forceRedraw) {
    playAreasController->SetCurrentSelectedPlayArea(playArea);
    Select(nullptr);
    if (forceRedraw) Initialize();
}

int ManagerContentUnitType::SelectedPlayArea() const {
    return playAreasController->LastValidSelectedPlayArea();
}

void ManagerContentUnitType::Initialize() {
    if (!gameController->GetSaveGame()) return;
    // Comes before the tiles are destroyed, since Select still goes through fleetUnits and
    // selectedUnit points at one of them.
    Select(nullptr);
    DestroyChildren(*transformContentUnits);
    fleetUnits.clear();
    if (!unitsData) return;

    AddUnits();
    // Locked tiles fill up the last row: 5 units and 2 lots make 7, so one is added. With 8, or
    // with none at all, the row is already even.
    for (auto count = fleetUnits.size() + AddParkingLots();
         count % FleetManagerUnit::TilesPerRow != 0; ++count)
        AddTile()->SetIsLocked(true);
}

FleetManagerUnitDetail* ManagerContentUnitType::AddTile() {
    return Stage::Create<FleetManagerUnitDetail>(*tileTemplate, *transformContentUnits);
}

void ManagerContentUnitType::AddUnits() {
    for (const auto& unit : gameController->GetSaveGame()->units) {
        if (unit->dataId != unitsData->id ||
            !playAreasController->IsSamePlayArea(unit, SelectedPlayArea()))
            continue;
        FleetManagerUnitDetail* tile = AddTile();
        tile->SetPlayerUnit(unit);
        tile->OnClick.Subscribe(this, [this, tile] { OnUnitClick(*tile); });
        // Lots and fillers are not listed, so Select leaves their look alone.
        fleetUnits.push_back(tile);
    }
}

int ManagerContentUnitType::AddParkingLots() {
    const BuildingType type = unitsData->buildingtype;
    int added = 0;
    const ParkingLots lots = buildingTools->FreeParkingLotsInScene(type, SelectedPlayArea());
    // A building that isn't being upgraded serves as its own purchase time, so a lot shows the
    // time left while the building itself is under construction.
    for (const auto& [building, count] : lots.freeByBuilding)
        for (int i = 0; i < count; ++i, ++added) AddTile()->SetParkingLot(building, building);

    for (const auto& [building, count] :
         buildingUpgradeTools->UpgradingLotsInScene(type, SelectedPlayArea()))
        for (int i = 0; i < count; ++i, ++added) {
            FleetManagerUnitDetail* tile = AddTile();
            // Here the time comes from the upgrade's record instead of the building. Only these
            // lots react to a click, which leads to the upgrade panel.
            tile->SetParkingLot(building, buildingUpgradeTools->GetUpgradeData(*building));
            tile->OnClick.Subscribe(
                this, [tile] { MapJumps::ToUpgradePanel(*tile->GetPlayerBuilding()); });
        }
    // Counts both kinds, so 2 free lots and 1 in an upgrade give 3, which Initialize needs to fill
    // the row.
    return added;
}

void ManagerContentUnitType::OnUnitClick(FleetManagerUnitDetail& tile) {
    const std::shared_ptr<PlayerUnit>& unit = tile.GetPlayerUnit();
    // A unit still being built gets a popup instead of the details, and an earlier selection is
    // dropped first.
    if (UnitTools::IsNewUnitInProgress(unit.get())) {
        Select(nullptr);
        popupHelper->ShowInspectUnit(unit, SelectedPlayArea());
        return;
    }
    // The shared selection is set before Select activates the unit's command panel.
    VuskSelection::Current().selectedUnit = unitTools->FindSceneUnit(*unit);
    Select(&tile);
}

void ManagerContentUnitType::Select(FleetManagerUnitDetail* tile) {
    using enum FleetManagerUnitDetail::VisualState;
    // Remembers whether the details were already open. Going from one unit to another then only
    // changes their content, and they slide in or out only when a selection begins or ends.
    const bool wasSelected = std::exchange(selectedUnit, tile) != nullptr;
    for (FleetManagerUnitDetail* other : fleetUnits)
        other->SetState(!tile ? Normal : other == tile ? Highlighted : Inactive);
    if (!tile) {
        if (wasSelected && unitDetailsContainer->IsShowing())
            unitDetailsContainer->Dismiss(SubviewAnimationMode::Animated);
        return;
    }
    // Without a selection the details are gone or leaving.
    if (!wasSelected) unitDetailsContainer->Show(SubviewAnimationMode::Animated);
    unitCommands->SetActive(true);
    selectedUnitStateDisplay->SetPlayerUnit(tile->GetPlayerUnit());
    selectedUnitStateBubble->SetPlayerUnit(tile->GetPlayerUnit());
}

void ManagerContentUnitType::OnButtonBack() {
    // The first press closes the details, the next one leaves the submenu.
    if (IsUnitSelected()) Select(nullptr);
    else Dismiss(SubviewAnimationMode::Animated);
}

void ManagerContentUnitType::OnButtonJumpToUnit() {
    if (!selectedUnit) return;
    // Copied before the submenu closes, so the jump no longer depends on the tile or the
    // selection.
    const Vector2d coords = selectedUnit->GetPlayerUnit()->coords;
    Dismiss(SubviewAnimationMode::Instantly);
    gameController->GetMainView()->OpenMainView();
    map->Focus(coords, true, true, MapJumps::CloseZoom);
}

}  // namespace vusk

#include "moc_ManagerContentUnitType.cpp"
