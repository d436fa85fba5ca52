/*
 * Decides what a tap on the map or on one of its objects means in the current view mode. Ground
 * taps enter through OnFingerTap and end in TapMap; object taps enter through OnClickSceneObject,
 * which stamps the frame so that the ground tap of the same frame is dropped. Tutorial locks can
 * stop a tap before it takes effect. The selecting methods share their targets through
 * VuskSelection, then use the view mode to choose between ending a placement, opening something
 * and giving a unit an order. Many of these calls change the mode, so code that depends on the old
 * one has to read it first.
 */
#include "screens/main/MainViewTaps.h"

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/CommonExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "map/poi/ScenePOI.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Fingers.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewPatrols.h"
#include "screens/main/MainViewPlacement.h"
#include "screens/main/UnitSounds.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialInteractionController.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/SceneBuilding.h"
#include "world/gifts/SceneGift.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/patrols/ScenePatrol.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeDelayedByFrames;

// The units that a tutorial can single out.
constexpr std::string_view FiretruckName = "Rüstwagen";
constexpr std::string_view AmbulanceName = "Rettungswagen";

// One occurrence of the name is enough, and the spelling must match the table exactly, umlaut
// included. An operation without data needs neither unit.
bool Needs(const SceneOperation& operation, std::string_view unitName) {
    const OperationsData* data = operation.playerOperation->Data2();
    return data && std::ranges::count(data->unitsnames, unitName) > 0;
}

}  // namespace

// The map

void MainViewTaps::ListenToFingers(bool value) {
    if (value)
        fingers->OnFingerTap.Subscribe(this,
                                       [this](const FingerRef& finger) { OnFingerTap(*finger); });
    else fingers->OnFingerTap.Unsubscribe(this);
}

void MainViewTaps::OnFingerTap(const Finger& finger) {
    // The second test drops a finger that went down on the interface and was lifted over the map.
    if (finger.isOverGui || finger.startedOverGui) return;
    // An object tapped in this frame has already been handled. Without the frame check, a tap on a
    // unit would open its commands and the ground tap would close them again at once.
    if (!gameController->GetSaveGame() || frameLastSceneObjectClick == Time::Frame()) return;
    TapMap(GetGeoPosition(finger));
}

Vector2d MainViewTaps::GetGeoPosition(const Finger& finger) const {
    if (const auto ground =
            referenceCamera->CanvasToGround({finger.position.x(), finger.position.y()}))
        return vuskMap->WorldToGeoPosition(*ground);
    Log::Error(
        "Failed to compute intersection. This must not happen! Return Vector2d.zero as fallback.");
    return {};
}

void MainViewTaps::TapMap(Vector2d coords) {
    switch (view.GetMainViewMode()) {
    case MainViewMode::SelectUnitForOperation:
        if (!tutorialGate->IsLocked(UserInteraction::OperationSelectUnit)) view.ChangeToNormal();
        return;
    case MainViewMode::SpawnBuilding:
    case MainViewMode::VerifySpawnBuildingPosition: return TapBuildingSite(coords);
    case MainViewMode::SpawnUnit:
        // A tap on a building in the same frame comes first.
        return InvokeDelayedByFrames(view, [this] {
            // The mode is read again because the building tap may have ended SpawnUnit during the
            // delay, and there would be nothing left to abort.
            if (view.GetMainViewMode() == MainViewMode::SpawnUnit)
                view.TryAbortSpawnUnitAndChangeToNormal();
        });
    case MainViewMode::UnitCommands:
        if (tutorialGate->IsLocked(UserInteraction::UnitCommandsClose)) return;
        view.ChangeToNormal();
        return animationCanvas->TextSelectionCanceled();
    case MainViewMode::BuildingCommands:
        if (!tutorialGate->IsLocked(UserInteraction::BuildingCommandsClose)) view.ChangeToNormal();
        return;
    case MainViewMode::SetPatrolRoute: patrols.SpawnPatrolKeypoint(coords); break;
    case MainViewMode::ConfirmStartLocation: gameController->SetStartLocation(coords); break;
    case MainViewMode::RequestNewPlayArea: ProposeAreaLocation(coords); break;
    default: break;
    }
    // Only modes that break out of the switch get here, Normal among them. Those that return leave
    // the selection of the points of interest as it was.
    SetSelectedForEach(sceneObjects->AllScenePOIs(), false);
}

// The place goes to the view whether or not its cell is locked; the text informs the player but
// does not hold the place back.
void MainViewTaps::ProposeAreaLocation(Vector2d coords) {
    view.SetNewAreaLocation(coords);
    // Accepting checks the nearest road, which the geocoder has yet to find; a place in the
    // locked zone is told at once, so the player need not accept it to learn that.
    if (gridController->IsOnLockedCell(coords))
        animationCanvas->TextInvalidSpawnPosition(
            AnimationCanvas::InvalidPositionReason::CanNotSpawnBuildingOnLockedCell);
}

void MainViewTaps::TapBuildingSite(Vector2d coords) {
    if (isMouseOverLockedBuildingArea) return;
    int playArea = 0;
    const bool isOnCell =
        gridController->IsOnDiscoveredCellOrCloseEnoughForBuilding(coords, playArea);
    // A site on a usable cell goes on to placement. Off such cells, a player without a building
    // gets the text, a player with one goes on to placement once the main tutorial is finished,
    // and before that the tap does nothing.
    if (!isOnCell && !gameController->GetSaveGame()->HasBuilding())
        animationCanvas->TextInvalidSpawnPosition(
            AnimationCanvas::InvalidPositionReason::CanNotSpawnBuildingOnLockedCell);
    else if (isOnCell || gameController->IsMainTutorialFinished())
        placement.PlaceNewBuilding(coords);
}

// Its objects

void MainViewTaps::OnClickSceneObject(SceneObject* sceneObject) {
    // Returning before the frame is stamped lets the same tap reach TapMap, so a route can be
    // drawn across objects.
    if (view.IsPatrolRouteMode()) return;
    // Stamped before the null check, so even a null object uses up the ground tap of this frame.
    // It also keeps one tap from proposing an area twice.
    frameLastSceneObjectClick = Time::Frame();
    if (!sceneObject) return;
    // While the place of an area is chosen, what stands on the map marks a place like any other
    // tap: a selection would leave the mode, and the request would never end.
    if (view.GetMainViewMode() == MainViewMode::RequestNewPlayArea)
        return ProposeAreaLocation(sceneObject->Coords());

    if (auto* unit = dynamic_cast<SceneUnit*>(sceneObject)) {
        if (!IsLocked(*unit)) SelectUnit(unit);
    } else if (auto* operation = dynamic_cast<SceneOperation*>(sceneObject)) {
        if (IsLocked(*operation)) return;
        SelectOperation(*operation);
        audio->Play(Clips::TapMission);
    } else if (auto* hotspot = dynamic_cast<SceneHotspot*>(sceneObject)) {
        if (!tutorialGate->IsLocked(UserInteraction::ClickMapHotspot)) SelectHotspot(*hotspot);
    } else if (auto* patrol = dynamic_cast<ScenePatrol*>(sceneObject)) {
        if (!tutorialGate->IsLocked(UserInteraction::ClickMapPatrol)) SelectPatrol(*patrol);
    } else {
        TapOther(*sceneObject);
    }
}

void MainViewTaps::TapOther(SceneObject& sceneObject) {
    if (auto* building = dynamic_cast<SceneBuilding*>(&sceneObject)) {
        TapBuilding(*building);
    } else if (auto* poi = dynamic_cast<ScenePOI*>(&sceneObject)) {
        if (!tutorialGate->IsLocked(UserInteraction::ClickMapPOI)) SelectPOI(*poi);
    } else if (auto* roamer = dynamic_cast<SceneRoamer*>(&sceneObject)) {
        // Roamers and gifts do not look at the mode: whichever mode gets this far is left for
        // Normal before the object is inspected.
        if (tutorialGate->IsLocked(UserInteraction::ClickMapRoamer)) return;
        view.ChangeToNormal();
        roamer->Inspect();
    } else if (auto* gift = dynamic_cast<SceneGift*>(&sceneObject)) {
        if (tutorialGate->IsLocked(UserInteraction::ClickGift)) return;
        view.ChangeToNormal();
        gift->Inspect();
    }
}

// A locked building is heard only while a building is being placed, and the mode stays. An
// unlocked one takes the path through SelectBuilding, which ends the placing itself.
void MainViewTaps::TapBuilding(SceneBuilding& building) {
    if (!IsLocked(building)) SelectBuilding(&building);
    else if (view.IsSpawnBuildingMode()) audio->Play(Clips::DefaultError);
}

// Pairs the general lock for unit taps with two narrower ones that hold for a single unit name; a
// unit with any other name meets neither condition. The conditions capture a local by reference,
// so they must not be kept beyond this call. The overloads for buildings and operations follow the
// same pattern.
bool MainViewTaps::IsLocked(const SceneUnit& unit) const {
    const std::string name = unit.playerUnit->Unitname();
    return tutorialGate->IsLockedWithCondition(
        UserInteraction::ClickMapUnit,
        {{UserInteraction::ClickMapFiretruck, [&] { return name == FiretruckName; }},
         {UserInteraction::ClickMapAmbulance, [&] { return name == AmbulanceName; }}});
}

bool MainViewTaps::IsLocked(const SceneBuilding& building) const {
    const BuildingType type = building.playerBuilding->buildingType;
    return tutorialGate->IsLockedWithCondition(
        UserInteraction::ClickMapBuilding,
        {{UserInteraction::ClickMapHospital, [&] { return type == BuildingType::Hospital; }},
         {UserInteraction::ClickMapFirestation,
          [&] { return type == BuildingType::Firestation; }}});
}

bool MainViewTaps::IsLocked(const SceneOperation& operation) const {
    return tutorialGate->IsLockedWithCondition(
        UserInteraction::ClickMapOp,
        {{UserInteraction::ClickMapOpForFiretruck, [&] { return Needs(operation, FiretruckName); }},
         {UserInteraction::ClickMapOpForAmbulance,
          [&] { return Needs(operation, AmbulanceName); }}});
}

// The result tells whether a placing mode was active when the tap came, not whether the attempt to
// leave it succeeded. Callers therefore stop in both cases. VerifySpawnBuildingPosition does not
// count as placing here.
bool MainViewTaps::InterruptsPlacing() {
    const MainViewMode mode = view.GetMainViewMode();
    if (mode == MainViewMode::SpawnBuilding) view.TryAbortSpawnBuildingAndChangeToNormal();
    else if (mode == MainViewMode::SpawnUnit) view.TryAbortSpawnUnitAndChangeToNormal();
    else return false;
    return true;
}

// Modes in which a tap may move straight on to another object. The rest are waiting for a
// particular answer, such as a unit for an operation, and must not be left by a stray tap.
bool MainViewTaps::IsBrowsing() const {
    const MainViewMode mode = view.GetMainViewMode();
    return mode == MainViewMode::Normal || mode == MainViewMode::UnitCommands ||
           mode == MainViewMode::BuildingCommands || mode == MainViewMode::InspectPOI;
}

void MainViewTaps::SelectUnit(SceneUnit* unit) {
    if (!unit) return Log::Warning("sceneUnit == null. Cannot select");
    // Leaves before the selection is written, so the unit selected earlier stays selected.
    if (unit->playerUnit->state == PlayerUnitState::RestationNewArea) return;
    VuskSelection::Current().selectedUnit = unit;

    // Read before InterruptsPlacing, which may change the mode. Read afterwards, it could already
    // be Normal, and the sound for SpawnBuilding would be lost.
    const MainViewMode mode = view.GetMainViewMode();
    if (InterruptsPlacing()) {
        if (mode == MainViewMode::SpawnBuilding) audio->Play(Clips::TapUnit);
        return;
    }
    if (IsBrowsing()) {
        view.ChangeViewMode(MainViewMode::UnitCommands, true);
        TutorialTasks::Complete(HotspotTutorialTask::_2_ClickFiretruckForPatrol);
    } else if (mode == MainViewMode::SelectUnitForOperation) {
        // The tap is the answer to SelectUnitForOperation. SendUnitToOp may turn the unit down
        // without a message; the sound and the highlight below follow either way.
        SendUnitToOp(*unit, VuskSelection::Current().selectedOperation);
    }
    audio->Play(Clips::TapUnit);
    unit->ClickHighlight();
}

void MainViewTaps::SelectBuilding(SceneBuilding* building) {
    if (!building) return Log::Error("Scene building is null. Cannot select.");
    const MainViewMode mode = view.GetMainViewMode();
    // While a preview waits for its answer the tap is ignored entirely, and the selected building
    // does not change.
    if (mode == MainViewMode::VerifySpawnBuildingPosition) return;
    // An existing building is no site for a new one, so the tap counts as a failed placing. The
    // arguments ask for no forced update but for the default error sound.
    if (mode == MainViewMode::SpawnBuilding) {
        view.TryAbortSpawnBuildingAndChangeToNormal();
        return placement.PlaceNewBuildingUnsuccessful(false, true);
    }

    VuskSelection::Current().selectedBuilding = building;
    switch (mode) {
    case MainViewMode::SelectUnitForOperation:
        // The building may disappear during the delay, so a handle is captured instead of the raw
        // pointer, and SendIdleUnitFrom checks it again.
        InvokeDelayedByFrames(
            view, [this, from = Handle<SceneBuilding>(building)] { SendIdleUnitFrom(from); });
        break;
    case MainViewMode::UnitCommands: RebaseSelectedUnit(*building); break;
    // Returns at once, so neither the building sound nor the highlight below follows.
    case MainViewMode::SpawnUnit: return placement.PlaceNewUnit(*building);
    default:
        TutorialTasks::Complete({Tutorial3Task::_5_SelectDepotForFirstUpgrade,
                                 Tutorial3Task::_5_SelectDepotForFinishUpgrade,
                                 Tutorial3Task::_6_SelectDepotForSecondUnit,
                                 Tutorial3Task::_6_SelectDepotForFinishSecondUnit});
        TutorialTasks::Complete(HotspotTutorialTask::_2_OpenFirestationCommands);
        OpenBuildingCommands();
    }
    audio->Play(Clips::TapBuilding);
    building->ClickHighlight();
}

// Takes the building from the shared selection, so selectedBuilding must be set before the call.
// SelectBuilding does that for itself and for RebaseSelectedUnit.
void MainViewTaps::OpenBuildingCommands() {
    const SceneBuilding* building = VuskSelection::Current().selectedBuilding;
    if (!building) return Log::Warning("No building is selected.");
    view.ChangeViewMode(MainViewMode::BuildingCommands, true);
    if (BuildingTools::IsBuildingBuilding() && !tutorialGate->IsAnyTutorialRunning())
        popupHelper->ShowInspectBuilding(building->playerBuilding);
}

void MainViewTaps::SelectOperation(SceneOperation& operation) {
    // The selected operation is the one that the picked unit will be sent to. Another operation
    // tapped meanwhile must not replace it, so it is only highlighted.
    if (view.GetMainViewMode() == MainViewMode::SelectUnitForOperation)
        return operation.ClickHighlight();
    VuskSelection& selection = VuskSelection::Current();
    selection.selectedOperation = &operation;
    if (InterruptsPlacing()) return;

    // With unit commands open, a suitable operation gets the unit directly. If the unit cannot go,
    // the next branch still applies, because UnitCommands counts as browsing, and the operation is
    // opened instead.
    if (view.GetMainViewMode() == MainViewMode::UnitCommands &&
        CanSendSelectedUnitToOp(operation)) {
        // SendUnitToOp copies this index to the unit. An index left from an earlier briefing would
        // otherwise travel along with a unit that was not picked for any slot.
        selection.selectedBriefingUnitIndex.reset();
        SendUnitToOp(*selection.selectedUnit, &operation);
    } else if (IsBrowsing()) {
        view.ChangeToNormal();
        operation.Inspect();
    }
    operation.ClickHighlight();
}

void MainViewTaps::SelectHotspot(SceneHotspot& hotspot) {
    VuskSelection::Current().selectedHotspot = &hotspot;
    if (InterruptsPlacing() || !IsBrowsing()) return;
    view.ChangeToNormal();
    hotspot.Inspect();
}

void MainViewTaps::SelectPatrol(const ScenePatrol& patrol) {
    // In other modes the tap is passed on as a tap on the unit that owns the patrol, so the locks
    // and state checks for units apply as well. A null scene unit is harmless, as
    // OnClickSceneObject returns on it.
    if (view.GetMainViewMode() == MainViewMode::SpawnUnit)
        return view.TryAbortSpawnUnitAndChangeToNormal();
    if (const auto owner = gameController->FindPlayerUnit(*patrol.playerPatrol))
        OnClickSceneObject(unitTools->FindSceneUnit(*owner));
}

void MainViewTaps::SelectPOI(ScenePOI& poi) {
    // The selection is written only after this check, unlike for operations and hotspots, so a tap
    // that merely ends a placement does not select the point of interest.
    if (InterruptsPlacing()) return;
    VuskSelection::Current().selectedPOI = &poi;
    view.ChangeViewMode(MainViewMode::InspectPOI, true);
}

// Orders to units

void MainViewTaps::SelectUnitForOperation(SceneOperation* operation, const std::string& unitName) {
    // Starts only from Normal, so a caller must have left any other mode. The name is kept for a
    // later tap on a building, where SendIdleUnitFrom looks for an idle unit with it; a unit
    // tapped directly is not compared with it.
    if (view.GetMainViewMode() != MainViewMode::Normal) return;
    if (!operation) return Log::Warning("There is no operation to pick a unit for.");
    unitNameForOperation = unitName;
    VuskSelection::Current().selectedOperation = operation;
    view.ChangeViewMode(MainViewMode::SelectUnitForOperation);
    audio->Play(Clips::TapUnit);
}

bool MainViewTaps::CanSendSelectedUnitToOp(const SceneOperation& operation) const {
    const SceneUnit* unit = VuskSelection::Current().selectedUnit;
    return unit && !unitTools->IsUnitActivelyWorking(unit) &&
           operationsController->CanSolveOperation(unit->playerUnit.get(),
                                                   operation.playerOperation.get(), false) &&
           !view.EnoughUnitsAssignedOrOnTheWay(operation, unit->playerUnit->Unitname());
}

void MainViewTaps::SendUnitToOp(SceneUnit& unit, SceneOperation* operation) {
    if (!operation) return Log::Warning("No operation is selected.");
    const PlayerOperation& record = *operation->playerOperation;
    // SelectUnit arrives here without having checked the unit. A refusal leaves the mode
    // unchanged, so the player can pick another.
    if (!operationsController->CanSolveOperation(unit.playerUnit.get(), &record, false)) return;
    // Must be read before ChangeToNormal below, or the operation would never be opened again for
    // the next pick.
    const bool wasPickedForBriefing =
        view.GetMainViewMode() == MainViewMode::SelectUnitForOperation;

    if (const auto clip = UnitSounds::SendToOperation(unit.playerUnit->Data2())) audio->Play(*clip);
    unit.playerUnit->preferredBriefingUnitIndex =
        VuskSelection::Current().selectedBriefingUnitIndex;
    OperationsController::Assign(*operation, unit);
    view.ChangeToNormal();
    TutorialTasks::Complete({Tutorial3Task::_3_SelectUnitForFirstOpInMap,
                             Tutorial3Task::_7_SelectUnit1ForSecondOpInMap,
                             Tutorial3Task::_7_SelectUnit2ForSecondOpInMap});

    const OperationsData* data = record.Data2();
    // Opens the operation again while units are lacking. With three names listed, two assigned
    // units give 2 < 3 and it opens; with three assigned it stays closed.
    if (wasPickedForBriefing && data &&
        operationsController->FindAssignedUnits(record).size() < data->unitsnames.size())
        operation->Inspect();
}

void MainViewTaps::SendIdleUnitFrom(const SceneBuilding* building) {
    VuskSelection& selection = VuskSelection::Current();
    if (!building || !selection.selectedOperation)
        return Log::Warning("The building or the operation is gone. Not sending a unit.");
    SceneUnit* unit =
        gameController->FindIdleUnit(building->playerBuilding.get(), unitNameForOperation);
    // Without a suitable unit the mode and the selected unit stay as they are, so another building
    // can be tried.
    if (!unit ||
        !operationsController->CanSolveOperation(
            unit->playerUnit.get(), selection.selectedOperation->playerOperation.get(), false))
        return;
    selection.selectedUnit = unit;
    SendUnitToOp(*unit, selection.selectedOperation);
}

void MainViewTaps::RebaseSelectedUnit(const SceneBuilding& building) {
    SceneUnit* unit = VuskSelection::Current().selectedUnit;
    if (!unit)
        return Log::Error(
            "Cannot Set Home Base For unit because VuskSelection.SelectedUnit == null");
    // A working unit keeps its base, and the tap only closes its commands.
    if (unitTools->IsUnitActivelyWorking(unit)) {
        Log::Warning("Unit already actively working. Not setting new target.");
        return view.ChangeToNormal();
    }

    const UnitsData* data = unit->playerUnit->Data2();
    // A building that cannot be the unit's base is treated as a tap to open it, which works
    // because SelectBuilding has already stored it as selected.
    if (!data ||
        !gameController->CanSetBase(*building.playerBuilding, *data, unit->playerUnit.get())) {
        Log::Warning("Cannot set {} as base for {}", building.playerBuilding->ToString(),
                     unit->playerUnit->Unitname());
        return OpenBuildingCommands();
    }
    // For a building in another play area nothing changes, and the unit commands stay open.
    if (playAreasController->IsSamePlayArea(unit->playerUnit, building.playerBuilding))
        SetUnitBase(*unit, building);
}

// Expects the checks of RebaseSelectedUnit to have passed and repeats none of them. The record
// refers to its base by guid, so the scene unit and the record are updated separately.
void MainViewTaps::SetUnitBase(SceneUnit& unit, const SceneBuilding& building) {
    unit.MoveTo(building.playerBuilding.get());
    unit.playerUnit->playerBuildingGuid = building.playerBuilding->guid;
    view.ChangeToNormal();
}

}  // namespace vusk
