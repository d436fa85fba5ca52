/*
 * Runs the setting of a patrol flag, from the tap on the map to the stored patrol. A valid tap
 * replaces the single preview flag and asks the map controller for a route, which is drawn when it
 * arrives; submitting then sends the unit and creates the real patrol at the flag's position.
 * CreatePreview has to run before any flag is set or cleared, because those methods use the route
 * renderer directly. The unit is taken anew from VuskSelection in each step.
 */
#include "screens/main/MainViewPatrols.h"

#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/ItemExtensions.h"
#include "foundation/util/NumberExtensions.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "map/lines/VuskPatrolRenderer.h"
#include "map/view/AbstractMapController.h"
#include "platform/base/Log.h"
#include "screens/main/MainView.h"
#include "screens/main/MainViewCommands.h"
#include "screens/main/UnitSounds.h"
#include "screens/panels/PatrolCommands.h"
#include "tutorial/TutorialTasks.h"
#include "ui/VuskSelection.h"
#include "world/patrols/ScenePatrol.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

constexpr int CoordinateDecimals = 6;

// Without a data row for the unit, the patrol keeps its default building type.
std::shared_ptr<PlayerPatrol> NewPatrol(Vector2d coords, const PlayerUnit& unit) {
    auto patrol = std::make_shared<PlayerPatrol>();
    patrol->coords = VuskExtensions::ToLowerPrecision(coords, CoordinateDecimals);
    if (const UnitsData* data = unit.Data2()) patrol->buildingType = data->buildingtype;
    return patrol;
}

}  // namespace

// The renderer starts disabled and is shown only once a route has been computed.
void MainViewPatrols::CreatePreview() {
    patrolPreview = &Spawn<VuskPatrolRenderer>();
    patrolPreview->SetIsEnabled(false);
}

void MainViewPatrols::DestroyPreview() {
    if (flag) flag->Destroy();
    if (patrolPreview) patrolPreview->Destroy();
}

// All checks come before the old flag is cleared, so a refused tap leaves the earlier flag and its
// route in place.
void MainViewPatrols::SpawnPatrolKeypoint(Vector2d coords) {
    const SceneUnit* unit = VuskSelection::Current().selectedUnit;
    if (!unit) return Log::Warning("SelectedUnit == null");
    int playArea = 0;
    // The call also fills playArea with the area of the tapped cell, which the next check compares
    // with the unit's own.
    if (!gridController->IsOnDiscoveredCell(coords, playArea))
        return Log::Warning("Patrol flag not on discoverd cell. Not spawning.");
    if (!playAreasController->IsSamePlayArea(unit->playerUnit, playArea))
        return Log::Warning("Patrol flag not in play area of user. Not spawning.");

    ClearPatrolKeypoints();
    flag = &Spawn<ScenePatrol>(NewPatrol(coords, *unit->playerUnit));
    flag->isPatrolPreview = true;
    audio->Play(Clips::PlaceFlag);
    TutorialTasks::Complete(HotspotTutorialTask::_2_SetPatrolPoint);
    UpdateUIPatrolCommands();
    // The route arrives later, so the flag can already be accepted while no line is drawn yet.
    UpdatePatrolPreview(unit->playerUnit->Data2());
}

void MainViewPatrols::UpdatePatrolPreview(const UnitsData* data) {
    // The map controller is looked up on first use; if there is none, the flag stands without a
    // route.
    if (!flag || !data || !VuskExtensions::FindIfNull(mapController)) return;
    patrolPreview->SetUnitsData(data);
    mapController->GetPatrolPathAsync(
        *data, flag->Coords(),
        Guard(&view, [this, askedFor = flag](const std::vector<Vector2d>& path) {
            // The route of a flag that has been moved since may arrive after the new one.
            if (!flag || flag.Get() != askedFor.Get()) return;
            // The renderer has been disabled since the previous flag was cleared, so the line is
            // rebuilt out of sight and then faded in.
            patrolPreview->ComputeSubpaths(path);
            patrolPreview->SetIsEnabled(true);
            patrolPreview->DoColorFadeIn();
        }));
}

void MainViewPatrols::UpdateUIPatrolCommands() {
    view.Commands().Patrol().SetIsButtonAcceptInteractable(flag != nullptr);
}

// Works with or without a flag. Emptying the handle also makes UpdatePatrolPreview drop a route
// that is still on its way.
void MainViewPatrols::ClearPatrolKeypoints() {
    if (flag) flag->Destroy();
    flag = nullptr;
    patrolPreview->SetIsEnabled(false);
}

// The early returns leave the mode as it is. Once a flag and a unit are there, the mode ends even
// if the unit is busy and the route is not taken.
void MainViewPatrols::SubmitPatrolRoute() {
    if (!view.IsPatrolRouteMode()) return Log::Warning("Not in patrol route mode");
    if (!flag) return Log::Warning("debugRoutePoints.Count != 1");
    SceneUnit* unit = VuskSelection::Current().selectedUnit;
    if (!unit) return Log::Warning("SelectedUnit == null");

    if (unitTools->IsUnitActivelyWorking(unit)) {
        Log::Warning("Unit is actively working. Not submitting new patrol route.");
    } else {
        // The position is copied first, because clearing the keypoints destroys the flag and the
        // new patrol still needs it.
        const Vector2d point = flag->Coords();
        unit->Patrol(point);
        ClearPatrolKeypoints();
        TutorialTasks::Complete(HotspotTutorialTask::_2_FinalizePatrol);
        SpawnPatrol(point, *unit->playerUnit);
        audio->Play(UnitSounds::SendToPatrol(unit->playerUnit->Data2()));
    }
    view.SetIsPatrolRouteMode(false);
}

void MainViewPatrols::CancelPatrolRoute() {
    // A patrol that the unit already drives would be left without an owner.
    const SceneUnit* unit = VuskSelection::Current().selectedUnit;
    // The guid is reset only when it leads to no patrol; one that belongs to an existing patrol
    // stays on the unit.
    if (unit && !gameController->FindPatrol(*unit->playerUnit)) unit->playerUnit->ResetPatrolGuid();
    view.SetIsPatrolRouteMode(false);
}

// Unlike the preview flag, this patrol goes through the spawn controller. The unit refers to it by
// guid, which is copied over after Create.
std::shared_ptr<PlayerPatrol> MainViewPatrols::SpawnPatrol(Vector2d coords,
                                                           PlayerUnit& playerUnit) {
    auto patrol = NewPatrol(coords, playerUnit);
    spawnController->Create(patrol);
    playerUnit.patrolGuid = patrol->guid;
    return patrol;
}

}  // namespace vusk
