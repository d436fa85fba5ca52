/*
 * Adapts tilt, grid and building height to the map's zoom, and works out patrol routes. Zoom
 * changes arrive through the event subscribed in Awake, and each value is read from a curve.
 * Ground patrols are made of two legs, each requested from the routing service, cut to length and
 * run back to the start; air patrols are computed on the spot.
 */
#include "map/view/AbstractMapController.h"

#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/CoroutineTools.h"
#include "foundation/util/NumberExtensions.h"
#include "map/geo/GeoUtils.h"
#include "map/grid/GridController.h"
#include "map/routing/VuskRoutingService.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {
namespace {

using Route = std::vector<Vector2d>;

/// Where the first leg of a ground patrol heads; the second heads the opposite way.
constexpr Vector2d PatrolTargetOffset{0.0015, -0.003};
constexpr double LongestLegMeters = 500;
constexpr double AirPatrolRadiusKm = 0.2625;
constexpr int AirPatrolPoints = 32;
constexpr int StoredDecimals = 6;
constexpr float ScaleYDelay = 0.001F;

// Corners are rounded before the first is repeated at the end, so both ends are exactly equal and
// the circle closes: 32 corners make 33 points.
Route AirPatrol(Vector2d point) {
    Route circle = GeoUtils::GetPointsOnCircle(point, AirPatrolRadiusKm, AirPatrolPoints);
    for (Vector2d& corner : circle)
        corner = VuskExtensions::ToLowerPrecision(corner, StoredDecimals);
    circle.push_back(circle.front());
    return circle;
}

// Drops the second leg's first point, which repeats the start where the first leg ended: A B A and
// A C A give A B A C A. `second` must not be empty, which OutAndBack ensures.
Route JoinLegs(Route first, const Route& second) {
    first.insert(first.end(), second.begin() + 1, second.end());
    // A patrol that goes nowhere must still be a line that can be drawn and driven.
    if (first.size() == 1) return Route(3, first.front());
    return first;
}

}  // namespace

void AbstractMapController::Awake() {
    vuskMap->OnChangeZoom.Subscribe(this, &AbstractMapController::OnChangeZoom);
}

void AbstractMapController::OnChangeZoom() {
    const float zoom = vuskMap->Zoom();
    UpdateCamTilt();
    UpdateGridAlpha(zoom);
    if (isBuildingScaleEnabled) slippyMap->SetHeightScale(curveScaleY.Evaluate(zoom));
}

void AbstractMapController::UpdateCamTilt() {
    // The curve counts from the horizon, the camera from straight down. At zoom 12 the tilt is 90
    // - 90 = 0; at zoom 17, halfway between 68 and 55, it is 90 - 61.5 = 28.5.
    refCam->SetTilt(90 - camTiltCurve.Evaluate(vuskMap->Zoom()));
}

void AbstractMapController::UpdateGridAlpha(float zoom) {
    GridController* grid = gridController.Find();
    if (!grid) return;
    grid->SetAlpha(gridAlphaCurve.Evaluate(zoom));
    grid->SetBorderAlpha(gridBorderAlphaCurve.Evaluate(zoom));
    grid->SetBorderStripesAlpha(gridBorderStripesAlphaCurve.Evaluate(zoom));
}

void AbstractMapController::AnimateScaleY(float scaleYStart, float scaleYEnd,
                                          std::function<void()> onComplete) {
    // An animation still running is stopped first, or both would write the height scale.
    scaleYAnimation.Stop();
    scaleYAnimation = StartRoutine(CoroutineTools::FromToLerpCoroutineGameTime(
        scaleYStart, scaleYEnd, ScaleYDuration, ScaleYDelay,
        [this](float scale) { slippyMap->SetHeightScale(scale); }, std::move(onComplete)));
}

void AbstractMapController::GetPathAsync(Route waypoints, PathCallback callback) {
    vuskRoutingService->GetRouteAsync(std::move(waypoints), std::move(callback));
}

void AbstractMapController::GetPatrolPathAsync(const UnitsData& data, Vector2d point,
                                               PathCallback callback) {
    if (data.movementtype == MovementType::Air) return callback(AirPatrol(point));

    // The second leg is requested only once the first has arrived. `first` is then captured by
    // copy, because the reference ends with this callback.
    GetGroundLegAsync(point, PatrolTargetOffset, [this, point, callback](const Route& first) {
        GetGroundLegAsync(point, PatrolTargetOffset * -1, [first, callback](const Route& second) {
            callback(JoinLegs(first, second));
        });
    });
}

void AbstractMapController::GetGroundLegAsync(Vector2d point, Vector2d offset,
                                              PathCallback callback) {
    // Guard ties the answer to this controller's lifetime. The lambda in GetPatrolPathAsync that
    // captures `this` is covered as well, since it is called from inside this one.
    GetPathAsync({point, point + offset}, Guard(this, [this, point, callback](const Route& route) {
                     callback(OutAndBack(point, route));
                 }));
}

Route AbstractMapController::OutAndBack(Vector2d point, const Route& route) const {
    if (route.size() < 2) return {point};

    Route outward;
    double meters = 0;
    // `meters` is the distance to route[i] when that point is added, so no point beyond 500 m gets
    // in. With points 200 m apart, those at 0, 200 and 400 are taken and 600 ends the loop.
    for (std::size_t i = 0; i + 1 < route.size() && meters <= LongestLegMeters; ++i) {
        outward.push_back(VuskExtensions::ToLowerPrecision(route[i], StoredDecimals));
        meters += vuskMap->GetDistanceInMeters(route[i], route[i + 1]);
    }
    Route leg = outward;
    // Skips the turning point, which is already there: A B C becomes A B C B A. `outward` holds at
    // least one point, as the first pass always runs.
    leg.insert(leg.end(), outward.rbegin() + 1, outward.rend());
    return leg;
}

}  // namespace vusk
