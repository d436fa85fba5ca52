/*
 * Passes zoom, coordinates and change events between the game and `SlippyMap`, and animates the
 * view. `Focus` first records where the view is, then moves it through the scene's controller, at
 * once or in a routine, and may start a zoom beside it. `UndoFocus` is another `Focus` on the
 * recorded place. The controller and the inertia belong to the scene, so they are looked up when
 * needed and may be null.
 */
#include "map/view/VuskOnlineMap.h"

#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CoroutineTools.h"
#include "map/view/AbstractMapController.h"
#include "map/view/VuskOnlineMapsInertia.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/TileSetControl.h"

namespace vusk {
namespace {

constexpr float FocusDuration = 0.5F;
constexpr float OverriddenStartZoom = 12;
constexpr double ScaleAtReferenceZoom = 6.71;
constexpr int ReferenceZoom = 20;

}  // namespace

void VuskOnlineMap::Initialize() {
    map->OnChangeZoom.Subscribe(this, [this] { OnChangeZoom(); });
    map->OnChangePosition.Subscribe(this, [this] { OnChangePosition(); });
}

AbstractMapController* VuskOnlineMap::MapController() {
    if (!mapController) mapController = FindInScene<AbstractMapController>();
    return mapController;
}

VuskOnlineMapsInertia* VuskOnlineMap::MapInertia() {
    if (!mapInertia) mapInertia = FindInScene<VuskOnlineMapsInertia>();
    return mapInertia;
}

float VuskOnlineMap::Zoom() const {
    return map->Zoom();
}

void VuskOnlineMap::SetZoom(float value) {
    map->SetZoom(value);
}

Vector2d VuskOnlineMap::Coords() const {
    const LngLatFloat center = CoordsFloat();
    return {center.lat, center.lng};
}

// Narrowing to float costs precision, also for `Coords`, which is built on this: near 100 degrees
// neighbouring floats lie about 0.0000076 degrees apart, or roughly 0.85 metres of latitude.
LngLatFloat VuskOnlineMap::CoordsFloat() const {
    return {static_cast<float>(map->Center().y), static_cast<float>(map->Center().x)};
}

void VuskOnlineMap::Enable3d(bool /*value*/) {
    Log::Warning("Enable3d Handled via the buildings component");
}

// Doubles with each whole zoom level, and the coefficient covers the fraction between levels. At
// level 18 with a coefficient of 1 it is 6.71 / 4 = 1.6775.
double VuskOnlineMap::MapScale() const {
    return std::ldexp(ScaleAtReferenceZoom / map->ZoomCoefficient(),
                      map->ZoomLevel() - ReferenceZoom);
}

Vector2d VuskOnlineMap::WorldToGeoPosition(Vector3 world) const {
    return map->WorldToCoords(world);
}

Vector3 VuskOnlineMap::GeoToWorldPosition(Vector2d coords, bool queryHeight) const {
    if (queryHeight) Log::Warning("Try not to query with height. We assume a flat earth.");
    return map->CoordsToWorld(coords);
}

double VuskOnlineMap::GetDistanceInMeters(Vector2d a, Vector2d b) const {
    return Mercator::DistanceComponentsKm(a, b).Length() * 1000;
}

// The speed survives while the inertia is disabled, so it is cleared on enabling; otherwise an old
// glide could go on.
void VuskOnlineMap::SetAllowUserControl(bool value) {
    allowUserControl = value;
    tileSetControl->allowUserControl = value;
    tileSetControl->allowZoom = value;
    if (VuskOnlineMapsInertia* inertia = MapInertia()) {
        inertia->SetBehaviourEnabled(value);
        if (value) inertia->ResetInertia();
    }
}

void VuskOnlineMap::Focus(Vector2d coords, bool zoomWithAnimation, bool moveWithAnimation,
                          float animatedZoomTarget) {
    AbstractMapController* controller = MapController();
    // Has to come before the move. The controller's position is without its focus offset, so that
    // a later `Focus` on it does not add the offset twice.
    SetPreviousFocusTarget(controller ? controller->GetPosition() : Coords(), Zoom());

    if (moveWithAnimation) MoveWithAnimation(coords);
    else if (controller) controller->Focus(coords);
    else Log::Warning("MapController is null. Cannot move.");

    if (zoomWithAnimation) ZoomWithAnimation(FocusDuration, false, {}, animatedZoomTarget);
}

void VuskOnlineMap::SetPreviousFocusTarget(Vector2d coords, float zoom) {
    coordsBeforeFocus = coords;
    zoomBeforeFocus = zoom;
}

// The stored values are copied into the arguments before `Focus` overwrites them with the present
// view. A second undo therefore returns to where the first one started.
void VuskOnlineMap::UndoFocus(std::optional<Vector2d> coordsOverride) {
    Focus(coordsOverride.value_or(coordsBeforeFocus), true, true, zoomBeforeFocus);
}

void VuskOnlineMap::ZoomWithAnimation(float duration, bool overrideStartValue,
                                      std::function<void()> onAnimationFinished, float zoomTarget) {
    const float start = overrideStartValue ? OverriddenStartZoom : Zoom();
    const auto apply = [this, start, zoomTarget](float progress) {
        // The clamp keeps the zoom between start and target even if the curve overshoots. From 12
        // to 18, an eased value of 0.5 gives 15.
        SetZoom(std::lerp(start, zoomTarget, Math::Clamp01(curveEaseInOut.Evaluate(progress))));
    };
    // `start` was read above, so a new animation carries on from wherever the stopped one had got
    // to, unless the start is overridden.
    zoomAnimation.Stop();
    zoomAnimation = runner->StartRoutine(CoroutineTools::FromToLerpCoroutineGameTime(
        0, 1, duration, 0, apply, std::move(onAnimationFinished)));
}

void VuskOnlineMap::MoveWithAnimation(Vector2d target) {
    if (!MapController()) return Log::Warning("MapController is null. Cannot move with animation.");
    moveAnimation.Stop();
    moveAnimation = runner->StartRoutine(Move(mapController->GetPosition(), target));
    // A glide left over from a drag would keep shifting the centre against the animation.
    if (VuskOnlineMapsInertia* inertia = MapInertia()) inertia->ResetInertia();
}

Routine VuskOnlineMap::Move(Vector2d from, Vector2d target) {
    const std::function<void(float)> moveTo = [this, from, target](float progress) {
        // Checked on every step, since the controller may go away with its scene while the routine
        // runs on the runner.
        if (mapController)
            mapController->Focus(from + (target - from) * curveEaseInOut.Evaluate(progress));
    };
    co_await CoroutineTools::FromToLerpCoroutineGameTime(0, 1, FocusDuration, 0, moveTo);
    // The focus depends on the zoom, whose animation ends only after this one.
    co_await Frames{1};
    moveTo(1);
}

}  // namespace vusk
