/*
 * Sets how map objects look and respond to taps whenever the map screen enters a mode. Apply first
 * puts every object list back to a common baseline, then arranges the labels, and last lets one
 * branch narrow that baseline for the mode. The branches read the chosen unit, operation, point of
 * interest or purchase from VuskSelection, so the selection must be set before the mode is
 * applied. What is allowed is decided by the injected controllers; the code here turns their
 * answers into selected, highlighted, selectable and transparent flags on the scene objects, and
 * keeps no state of its own between calls.
 */
#include "screens/main/MainViewModes.h"

#include "core/hub/GameController.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/RecordExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/poi/ScenePOI.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "ui/VuskSelection.h"
#include "ui/labels/LabelFactory.h"
#include "world/buildings/SceneBuilding.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/patrols/ScenePatrol.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

// The fold calls SetSelectableForEach once per list, so one call can take lists of different
// object types.
void SetAllSelectable(bool value, const auto&... lists) {
    (SetSelectableForEach(lists, value), ...);
}

// Objects are compared by address, so a null only makes the whole list unselectable.
void SetOnlySelectable(const auto& list, const SceneObject* only) {
    for (auto* sceneObject : list) sceneObject->SetIsSelectable(sceneObject == only);
}

// Copies the highlight as it stands at this moment, so the highlights must be set before this
// runs.
void SetSelectableIfHighlighted(const auto& list) {
    for (auto* sceneObject : list) sceneObject->SetIsSelectable(sceneObject->IsHighlighted());
}

// Both parts are needed: a unit assigned to the operation but in another state does not count as
// driving to it.
bool IsDrivingTo(const PlayerUnit& unit, const PlayerOperation& op) {
    return unit.state == PlayerUnitState::MoveToOp && unit.assignedOperationGuid == op.guid;
}

}  // namespace

// Reset has to come first, because the branches mostly take away from what it allows. Modes that
// end in default, such as SetPatrolRoute, keep the plain baseline.
void MainViewModes::Apply(MainViewMode mode, BuildingType spawnBuildingType) {
    Reset(mode, spawnBuildingType);
    ArrangeLabels(mode);

    const VuskSelection& selection = VuskSelection::Current();
    switch (mode) {
    case MainViewMode::Normal: return ClearHighlights();
    case MainViewMode::SelectUnitForOperation:
        return OfferUnitsFor(selection.selectedOperation, view.UnitNameForOperation());
    case MainViewMode::SpawnBuilding:
    case MainViewMode::VerifySpawnBuildingPosition: return FadeForBuilding();
    case MainViewMode::SpawnUnit: return OfferHomesForUnit();
    case MainViewMode::UnitCommands: return OfferTargetsFor(selection.selectedUnit);
    case MainViewMode::InspectPOI:
        if (!selection.selectedPOI) return Log::Warning("No point of interest is selected.");
        return selection.selectedPOI->SetIsSelected(true);
    case MainViewMode::OperationCommands:
    case MainViewMode::HotspotCommands: return SetAllObjectsUnselectable();
    default: return;
    }
}

// Drops earlier selections and makes objects tappable again, so that no mode inherits these flags
// from the one before. Highlights and transparency are not touched here.
void MainViewModes::Reset(MainViewMode mode, BuildingType spawnBuildingType) const {
    SetSelectedForEach(objects->AllSceneOperations(), false);
    SetSelectedForEach(objects->AllSceneUnits(), false);
    SetSelectedForEach(objects->AllScenePatrols(), false);
    SetSelectedForEach(objects->AllScenePOIs(), false);

    SetAllSelectable(true, objects->AllSceneOperations(), objects->AllSceneBuildings(),
                     objects->AllSceneUnits(), objects->AllScenePOIs());
    // In SelectUnitForOperation the tap has to land on a unit, a building or the operation, so
    // these three lists are switched off already in the baseline.
    SetAllSelectable(mode != MainViewMode::SelectUnitForOperation, objects->AllSceneHotspots(),
                     objects->AllScenePatrols(), objects->AllSceneRoamers());

    // The locked area shows only in SpawnBuilding and only around buildings of other types. With
    // type A being placed, buildings of type B show theirs and those of type A do not; in any
    // other mode all are hidden.
    for (SceneBuilding* building : objects->AllSceneBuildings())
        building->SetIsLockedAreaVisible(mode == MainViewMode::SpawnBuilding &&
                                         building->playerBuilding->buildingType !=
                                             spawnBuildingType);
}

void MainViewModes::ArrangeLabels(MainViewMode mode) {
    const LabelFactory* factory = objects->GetLabelFactory();
    if (!factory) return;
    factory->SpawnRoots().Sort(mode);
    // Labels disappear only when both conditions hold: a new play area is being requested and it
    // is for moving the home base. A request without relocation keeps them visible.
    factory->SpawnRoots().SetActive(mode != MainViewMode::RequestNewPlayArea ||
                                    !view.IsHomebaseRelocation());
}

// Covers the same seven lists that Reset opens, so nothing on the map reacts to a tap until a mode
// is applied again.
void MainViewModes::SetAllObjectsUnselectable() const {
    SetAllSelectable(false, objects->AllSceneUnits(), objects->AllSceneBuildings(),
                     objects->AllSceneOperations(), objects->AllScenePOIs(),
                     objects->AllSceneHotspots(), objects->AllScenePatrols(),
                     objects->AllSceneRoamers());
}

// Reset leaves highlights alone, so this is the step that removes those of an earlier offer once
// the screen returns to Normal.
void MainViewModes::ClearHighlights() const {
    SetHighlightedForEach(objects->AllSceneUnits(), false);
    SetHighlightedForEach(objects->AllSceneBuildings(), false);
    SetHighlightedForEach(objects->AllSceneOperations(), false);
}

void MainViewModes::FadeForBuilding() const {
    SetTransparentForEach(objects->AllSceneOperations(), true, false);
    SetTransparentForEach(objects->AllSceneUnits(), true, false);
    SetTransparentForEach(objects->AllSceneHotspots(), true, false);
    SetTransparentForEach(objects->AllScenePatrols(), true, false);
}

// Buildings stay tappable even when they are not highlighted; MainViewPlacement::PlaceNewUnit asks
// CanSetBase again before it uses the tapped one.
void MainViewModes::OfferHomesForUnit() const {
    const UnplacedPurchase* purchase = VuskSelection::Current().spawnPurchase.get();
    if (!purchase) return Log::Warning("No unit is being placed.");
    for (SceneBuilding* building : objects->AllSceneBuildings())
        building->SetIsHighlighted(
            gameController->CanSetBase(building->playerBuilding.get(), purchase));
    SetAllSelectable(false, objects->AllSceneOperations(), objects->AllSceneUnits(),
                     objects->AllSceneHotspots(), objects->AllScenePOIs(),
                     objects->AllScenePatrols());
}

// A suitable unit can be out on the map or idle in a building, so both lists are searched. A
// highlighted building stands for the idle unit found in it.
void MainViewModes::OfferUnitsFor(SceneOperation* op, const std::string& unitName) const {
    if (!op) return Log::Warning("No operation is selected.");
    const PlayerOperation& operation = *op->playerOperation;
    const auto canSolve = [&](const SceneUnit& unit) {
        return operationsController->CanSolveOperation(unit.playerUnit.get(), &operation, false);
    };

    for (SceneUnit* unit : objects->AllSceneUnits()) {
        const PlayerUnit& record = *unit->playerUnit;
        if (record.Unitname() != unitName) continue;
        // A unit already driving to this operation is not offered again, nor is one that is moving
        // to a new area.
        unit->SetIsHighlighted(canSolve(*unit) &&
                               record.state != PlayerUnitState::RestationNewArea &&
                               !IsDrivingTo(record, operation));
    }
    SetSelectableIfHighlighted(objects->AllSceneUnits());

    for (SceneBuilding* building : objects->AllSceneBuildings())
        if (const SceneUnit* idle =
                gameController->FindIdleUnit(building->playerBuilding.get(), unitName))
            building->SetIsHighlighted(canSolve(*idle));
    SetSelectableIfHighlighted(objects->AllSceneBuildings());

    // The operation stays the only tappable one, so a tap cannot switch to another while a unit is
    // being chosen.
    op->SetIsSelected(true);
    SetOnlySelectable(objects->AllSceneOperations(), op);
}

void MainViewModes::OfferTargetsFor(SceneUnit* unit) const {
    if (!unit) return Log::Warning("No unit is selected.");
    unit->SetIsSelected(true);
    if (ScenePatrol* patrol = gameController->FindScenePatrol(*unit->playerUnit))
        patrol->SetIsSelected(true);

    HighlightClickableOpsForUnit(*unit);

    const UnitsData* data = unit->playerUnit->Data2();
    // The unit's data row names the building type it belongs to. Without a row no building can be
    // tapped; with one, the building must also lie in the unit's play area.
    for (SceneBuilding* building : objects->AllSceneBuildings())
        building->SetIsSelectable(
            data && building->playerBuilding->buildingType == data->buildingtype &&
            playAreasController->IsSamePlayArea(unit->playerUnit, building->playerBuilding));
    SetOnlySelectable(objects->AllSceneUnits(), unit);
}

// Writes both flags for every operation, so results for a previously selected unit are
// overwritten. An operation that is not analyzed yet can be tapped but is not highlighted.
void MainViewModes::HighlightClickableOpsForUnit(const SceneUnit& unit) const {
    const std::string unitName = unit.playerUnit->Unitname();
    for (SceneOperation* op : objects->AllSceneOperations()) {
        const bool isSendable = operationsController->CanSolveOperation(
                                    unit.playerUnit.get(), op->playerOperation.get(), false) &&
                                !EnoughUnitsAssignedOrOnTheWay(*op, unitName);
        op->SetIsSelectable(isSendable);
        op->SetIsHighlighted(isSendable && op->playerOperation->isAnalyzed);
    }
}

// The operation lists a unit name once per unit needed. If a name is listed twice and one such
// unit is on its way, 1 >= 2 is false and another may be sent; the second makes it true. A name
// that is not listed, or a missing data row, needs 0, so the answer is true and nothing more is
// offered.
bool MainViewModes::EnoughUnitsAssignedOrOnTheWay(const SceneOperation& op,
                                                  const std::string& unitName) const {
    const OperationsData* data = op.playerOperation->Data2();
    const auto needed = data ? std::ranges::count(data->unitsnames, unitName) : 0;
    const auto sent =
        std::ranges::count_if(gameController->GetSaveGame()->units, [&](const auto& unit) {
            return VuskExtensions::IsAtOpOrOnTheWay(unit.get(), op.playerOperation->guid) &&
                   unit->Unitname() == unitName;
        });
    return sent >= needed;
}

}  // namespace vusk
