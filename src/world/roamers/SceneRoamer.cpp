/*
 * Moves a roamer through its states: look for a target, wait for the route, drive, then take the
 * state set for the arrival. Beside this runs the countdown of its stay, which ends in `ExitArea`;
 * the listener to the reported states then orders the last drive. Position, progress and countdown
 * live in the record, and each update advances them by the time since the last one.
 */
#include "world/roamers/SceneRoamer.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/NumberExtensions.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/IVuskMap.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "services/tracking/ITracking.h"
#include "state/records/PlayerBuilding.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/RoamerLabel.h"
#include "ui/popups/PopupHelper.h"
#include "world/roamers/RoamersController.h"
#include "world/units/SceneUnit.h"

namespace vusk {
namespace {

constexpr float KmhPerMeterPerSecond = 3.6F;
constexpr int CoordsPrecision = 7;
constexpr int LengthPrecision = 2;
/// An arrival that was noticed sooner than this has kept nobody waiting.
constexpr double MinIdleSeconds = 1;

}  // namespace

void SceneRoamer::Start() {
    if (LabelFactory* factory = GetLabelFactory()) SetLabel(factory->Create(playerRoamer));
    // Time that passed before this start is not driven or counted down.
    playerRoamer->lastSimulationUtc = VuskDateTime::UtcNow();
}

void SceneRoamer::Update() {
    // An early return leaves `lastSimulationUtc` alone, so the next update that gets through makes
    // up for the whole gap.
    if (IsDestroyPending() || !gameController->IsPlaySessionValid()) return;
    const DateTime now = VuskDateTime::UtcNow();
    const double seconds = (now - playerRoamer->lastSimulationUtc).TotalSeconds();
    // Read once: a state that is taken on arrival below is acted on in the next update.
    const PlayerRoamerState state = playerRoamer->state;

    if (state == PlayerRoamerState::FindNextTarget)
        MoveTo(roamersController->FindRandomTargetBuilding(this, lastTargetBuilding.get()));
    else if (state == PlayerRoamerState::MoveTo) Drive(seconds);

    // `StartCountdown` raises `targetsReached` to open this condition without an arrival.
    if (state != PlayerRoamerState::ExitArea && playerRoamer->targetsReached > 0)
        CountDown(seconds);
    playerRoamer->lastSimulationUtc = now;
}

void SceneRoamer::SetState(PlayerRoamerState state) {
    Log::Info("Roamer SetState: {}", state);
    playerRoamer->state = state;
    // Reported after the record is changed, since listeners read the record.
    gameController->ReportRoamerStateChanged(*this, state);
}

// At 100 km/h, about 27.8 m/s, a roamer halfway along 1000 m gets in 2 s from 500 m to about 556
// m, a progress of 0.556.
void SceneRoamer::Drive(double seconds) {
    PlayerRoamer& roamer = *playerRoamer;
    const double speed =
        gameSettings->GetFloat("iceCreamTruckSpeedKMH", 100) / KmhPerMeterPerSecond;
    const double length = roamer.pathLengthMeters;
    const double distance = length * roamer.normalizedPathProgress + speed * seconds;

    // A path of no length counts as an arrival, which also avoids dividing by zero.
    if (length > 0 && distance < length) {
        roamer.normalizedPathProgress = distance / length;
        roamer.coords = SceneUnit::GetGeoPositionFromPathProgress(roamer.path, *vuskMap, distance,
                                                                  roamer.coords);
        return;
    }

    roamer.normalizedPathProgress = 1;
    // The distance driven past the end is turned back into time: 100 m at 27.8 m/s are 3.6 s of
    // waiting.
    if (const double waited = (distance - length) / speed; waited > MinIdleSeconds)
        roamer.idleTime = waited;
    ++roamer.targetsReached;
    SetState(roamer.stateOnTargetReached);
    if (!roamer.path.empty())
        roamer.coords = VuskExtensions::ToLowerPrecision(roamer.path.back(), CoordsPrecision);
}

void SceneRoamer::CountDown(double seconds) {
    playerRoamer->idleCountdown -= static_cast<float>(seconds);
    // The flag is set on the first pass at or below zero, so the exit is ordered once although the
    // countdown runs on.
    if (playerRoamer->idleCountdown > 0 || std::exchange(isExitAreaOnce, true)) return;
    SetState(PlayerRoamerState::ExitArea);
}

void SceneRoamer::StartCountdown() {
    playerRoamer->targetsReached = std::max(playerRoamer->targetsReached, 1);
}

void SceneRoamer::MoveTo(const std::shared_ptr<PlayerBuilding>& building) {
    if (!building) {
        // The state stays as it is, so a roamer in `FindNextTarget` asks again in the next update,
        // until the countdown ends its stay.
        StartCountdown();
        return Log::Error("SceneRoamer.MoveTo failed. building == null.");
    }
    lastTargetBuilding = building;
    MoveTo(building->coords, PlayerRoamerState::FindNextTarget);
}

void SceneRoamer::MoveTo(Vector2d targetCoords, PlayerRoamerState stateOnTargetReached) {
    playerRoamer->stateOnTargetReached = stateOnTargetReached;
    // Each order takes a new number. If the exit is ordered as number 5 while route 4 is still
    // being computed, the answer to 4 is dropped.
    const auto onRoute = [this, targetCoords, order = ++orderCount](std::vector<Vector2d> path) {
        if (order == orderCount && !IsDestroyPending()) StartDriving(std::move(path), targetCoords);
    };
    // Set before the request, so that it cannot overwrite the `MoveTo` of a route that is answered
    // at once. The roamer stands still in this state, but its countdown goes on.
    SetState(PlayerRoamerState::ComputePath);
    vuskRoutingService->GetRouteAsync({Coords(), targetCoords}, Guard(this, onRoute));
}

void SceneRoamer::StartDriving(std::vector<Vector2d> path, Vector2d targetCoords) {
    if (path.size() < 2) {
        Log::Error("path.Count ({}) < 2", path.size());
        // Without a usable route it drives in a straight line.
        path = {Coords(), targetCoords};
    }
    double length = 0;
    for (std::size_t leg = 1; leg < path.size(); ++leg)
        length += vuskMap->GetDistanceInMeters(path[leg - 1], path[leg]);

    playerRoamer->path = std::move(path);
    playerRoamer->pathLengthMeters = Math::Round(length, LengthPrecision);
    playerRoamer->normalizedPathProgress = 0;
    playerRoamer->idleTime = 0;
    // Comes last because a listener checks the path length and may remove the roamer.
    SetState(PlayerRoamerState::MoveTo);
}

void SceneRoamer::Inspect() {
    if (!playerRoamer->interactable) return;
    tracking->TrackEvent("ICTOpen");
    popupHelper->ShowPopupIceCreamTruck();
    playerRoamer->interactable = false;
    StartCountdown();
    // Already run out, so the next countdown step orders the exit, even if no building has been
    // reached yet.
    playerRoamer->idleCountdown = -1;
}

}  // namespace vusk
