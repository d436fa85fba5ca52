/*
 * Runs the tutorial that spawns a hotspot and has a fire station vehicle patrol to it. A tap on a
 * patrol button leads to TryStartTutorial(), which picks a free vehicle; after that each activated
 * step passes through React(), which prepares the map and the main view for it. Spawning is a
 * routine across several frames, and FixedUpdate() completes the first step once that routine has
 * ended with a hotspot in the save game. In the last step, unit state changes steer a camera that
 * follows the patrol.
 */
#include "tutorial/HotspotTutorialController.h"

#include "core/hub/GameController.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/RecordExtensions.h"
#include "map/view/CameraFollowUnit.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "state/SaveGame.h"
#include "tutorial/TutorialSteps.h"
#include "ui/VuskSelection.h"
#include "world/buildings/SceneBuilding.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/TutorialOperationsController.h"
#include "world/spawning/SceneObjects.h"
#include "world/units/SceneUnit.h"

namespace vusk {

using enum HotspotTutorialTask;

HotspotTutorialController::HotspotTutorialController()
    : AbstractTutorialController(TutorialSteps::Hotspot()) {}

bool& HotspotTutorialController::FinishedFlag() const {
    return saveGame->isHotspotTutorialFinished;
}

int* HotspotTutorialController::SavedStepIndex() const {
    return &saveGame->hotspotTutorialStepIndex;
}

void HotspotTutorialController::TryStartTutorial(const PlayerUnit* tappedUnit) {
    if (!saveGame || IsFinished()) return;
    if (saveGame->isTutorial2Finished)
        return Log::Error(
            "Tried to start HotspotTutorial even though Tutorial2 was already finished. Not "
            "starting Tutorial.");
    // Without a free vehicle nothing starts, and a later call can try again.
    const auto unit = FindIdleUnit();
    if (!gameController->IsMainTutorialFinished() || !unit) return;
    idleUnit = unit;
    // Decided only before the tutorial runs, so later taps don't change the hint. If the tapped
    // vehicle is on an operation and another one is free, this becomes true and React() shows the
    // text for a busy unit.
    if (!IsTutorialRunning())
        isTappedUnitBusy = tappedUnit != unit.get() && VuskExtensions::IsAtOpOrOnTheWay(tappedUnit);
    TryStartTutorialDelayed();
}

// Returns the first match in save game order: a vehicle of the fire station type that is neither
// at or on the way to an operation nor on patrol. Vehicles without config data are passed over,
// and null means that none is free.
std::shared_ptr<PlayerUnit> HotspotTutorialController::FindIdleUnit() const {
    for (const auto& unit : saveGame->units) {
        const UnitsData* data = unit->Data2();
        if (data && data->buildingtype == BuildingType::Firestation &&
            !VuskExtensions::IsAtOpOrOnTheWay(unit.get()) && unit->state != PlayerUnitState::Patrol)
            return unit;
    }
    return nullptr;
}

// Falls back to the general fire station when there is no idle unit or its building is not among
// the scene's buildings.
SceneBuilding* HotspotTutorialController::IdleUnitFirestation() const {
    for (SceneBuilding* building : sceneObjects->AllSceneBuildings())
        if (idleUnit && idleUnit->IsAssignedBuilding(building->playerBuilding.get()))
            return building;
    return SceneFirestation();
}

void HotspotTutorialController::AbortPlacement() {
    if (IsActive(_2_FinalizePatrol)) GetMainView().AbortPatrolPreview();
}

void HotspotTutorialController::OnEnable() {
    gameController->OnUnitStateChanged.Subscribe(
        this, [this](SceneUnit& unit, PlayerUnitState /*state*/) { FollowIfPatrolling(unit); });
}

void HotspotTutorialController::OnDisable() {
    gameController->OnUnitStateChanged.Unsubscribe(this);
    if (camFollowUnitToPatrol) camFollowUnitToPatrol->Destroy();
}

void HotspotTutorialController::FixedUpdate() {
    // The routine must have ended first, because a fresh hotspot can still be discarded during its
    // waiting frames. Otherwise the step could complete on a hotspot that then disappears.
    if (!hotspotSpawning.IsRunning() && !saveGame->hotspots.empty()) CompleteTask(_1_SpawnHotspot);
}

void HotspotTutorialController::OnAfterActivateStep(const TutorialStep& step) {
    React(GetStepTask(step));
    sceneObjects->SetToForeground(IdleUnitFirestation(),
                                  step.ContainsInteraction(UserInteraction::ClickMapFirestation));
}

void HotspotTutorialController::React(HotspotTutorialTask task) {
    switch (task) {
    case _1_SpawnHotspot:
        // Activating the step again neither adds a second hotspot nor starts a second routine
        // beside the first.
        if (saveGame->hotspots.empty() && !hotspotSpawning.IsRunning())
            hotspotSpawning = StartRoutine(SpawnHotspot());
        return GetMainView().CancelPatrolRoute();
    case _1_ClickHotspotInMap:
        // A tutorial that is taken up again here was started from the patrol button.
        GetMainView().CancelPatrolRoute();
        return Focus(FirstHotspot());
    case _2_OpenFirestationCommands:
        GetMainView().CancelPatrolRoute();
        if (isTappedUnitBusy)
            OverrideLoca("FTUE/HotspotTutorial_2_OpenFirestationCommandsBusyUnit");
        if (SceneBuilding* station = IdleUnitFirestation())
            station->AddSnapTarget(SnapTargetId::HotspotUnitBuilding);
        return Focus(IdleUnitFirestation());
    case _2_SelectPatrolMode:
        if (SceneUnit* unit = VuskSelection::Current().selectedUnit; unit && unit->IsPatrolling())
            unit->MoveToBuilding();
        return;
    case _2_SetPatrolPoint: return Focus(FirstHotspot());
    default: return;
    }
}

// Repeats until a hotspot lasts. A null result waits one frame and asks again; a real one waits
// two frames and must then still be in the save game, or it is dropped and the loop goes round.
// The wait after a failure also keeps the loop from spinning within a single frame.
Routine HotspotTutorialController::SpawnHotspot() {
    std::shared_ptr<PlayerHotspot> hotspot;
    while (!hotspot) {
        Pending<std::shared_ptr<PlayerHotspot>> spawned;
        tutorialOperationsController->SpawnTutorialHotspot(spawned.Callback());
        hotspot = co_await spawned;

        // The hotspot's map object now decides whether it may stay.
        co_await Frames{hotspot ? 2 : 1};
        if (hotspot && std::ranges::count(saveGame->hotspots, hotspot) == 0) {
            Log::Warning("Tutorial hotspot had to be destroyed. Trying again.");
            hotspot = nullptr;
        }
    }
    vuskMap->Focus(hotspot->coords, true, true, StreetZoom);
}

void HotspotTutorialController::FollowIfPatrolling(SceneUnit& unit) {
    const PlayerUnit& record = *unit.playerUnit;
    // Only the last step follows; before it another unit's patrol would take the map away.
    if (!IsActive(_2_AfterFinalizePatrol) || record.state != PlayerUnitState::Patrol ||
        record.stateOnTargetReached != PlayerUnitState::PatrolEndReached)
        return;
    // One follower is reused: when another unit sets out on patrol in this step, only the target
    // changes.
    if (!camFollowUnitToPatrol) camFollowUnitToPatrol = &Spawn<CameraFollowUnit>();
    camFollowUnitToPatrol->followTarget = &unit;
}

}  // namespace vusk
