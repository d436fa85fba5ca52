/*
 * Turns touches and wheel input into changes of the map's centre and zoom. `held` lists the
 * fingers that went down on the map: one drags the grabbed coordinates along, two pinch about
 * their midpoint, and a short, far swipe leaves a momentum that `Fling` uses up from `Update`. A
 * new touch or a `Focus` ends the fling.
 */
#include "map/view/alternative/VuskCameraMovement.h"

#include <QLineF>

#include "core/system/FramerateSetter.h"
#include "platform/engine/Time.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "screens/main/MainView.h"
#include "ui/kit/TouchHelper.h"

namespace vusk {
namespace {

constexpr float StartZoom = 15;
constexpr float ClosestZoom = 21;
/// A swipe is a touch this short that gets this many canvas pixels far.
constexpr double TapThreshold = 0.2;
constexpr double SwipeThreshold = 75;
constexpr double ZoomPerPixel = 0.01;
constexpr double ZoomPerWheelUnit = 3.33;
constexpr double FlingSeconds = 1;

double DecelerationAfter(double seconds) {
    return seconds > 0.66 ? 0.002 : seconds > 0.33 ? 0.0005 : 0.0001;
}

}  // namespace

void VuskCameraMovement::Awake() {
    // Without a camera no finger event is subscribed, which keeps `CoordsUnder` from dereferencing
    // null; `Scroll` makes its own check.
    if (!camera) return Log::Error("{}: reference camera not set", "VuskCameraMovement");
    map->OnStart.Subscribe(this, [this] {
        Log::Info("Setting start zoom");
        map->SetZoom(StartZoom);
    });
    fingers->OnFingerDown.Subscribe(this, &VuskCameraMovement::OnFingerDown);
    fingers->OnFingerMove.Subscribe(this, &VuskCameraMovement::OnFingerMove);
    fingers->OnFingerUp.Subscribe(this, &VuskCameraMovement::OnFingerUp);
}

void VuskCameraMovement::Focus(Vector2d coords) {
    flungAt.reset();
    map->SetCenter(coords);
}

void VuskCameraMovement::Update() {
    if (flungAt) Fling();
    else if (!TouchHelper::IsTouching())
        FramerateSetter::SetProfile(FramerateSetter::Profile::MapLowFPS);
}

void VuskCameraMovement::Fling() {
    const double age = Time::Game() - *flungAt;
    // The braking is taken off at each call and grows with age: 0.0001 at first, 0.0005 after 0.33
    // seconds and 0.002 after 0.66.
    const double speed = momentum.Length() - DecelerationAfter(age);
    if (age > FlingSeconds || speed <= 0) return flungAt.reset();
    // Shortens the vector and keeps its direction. The length cannot be zero here, as `speed` is
    // above zero and smaller than it.
    momentum = momentum * (speed / momentum.Length());
    map->SetCenter(map->Center() + momentum * Time::Delta());
}

void VuskCameraMovement::OnFingerDown(const FingerRef& finger) {
    // A finger turned away here never enters `held`, so its later moves and its release are
    // ignored too.
    if (finger->startedOverGui || IsInSubmenu()) return;
    FramerateSetter::SetProfile(FramerateSetter::Profile::MapHighFPS);
    flungAt.reset();
    held.push_back(finger);
    grabbedCoords = CoordsUnder(held.front()->position);
    // Measured afresh, or the arrival of a second finger would count as a sudden spread and make
    // the zoom jump.
    lastSpread = Spread();
}

void VuskCameraMovement::OnFingerMove(const FingerRef& finger) {
    if (std::ranges::find(held, finger) == held.end()) return;
    if (held.size() == 1) return map->SetCenter(CenterThatPuts(grabbedCoords, finger->position));
    // Fingers 50 pixels further apart ask for 50 * 0.01 = 0.5 zoom levels, before the speed curve.
    const double growth = Spread() - std::exchange(lastSpread, Spread());
    ZoomAbout((held[0]->position + held[1]->position) / 2, growth * ZoomPerPixel);
}

void VuskCameraMovement::OnFingerUp(const FingerRef& finger) {
    if (std::erase(held, finger) == 0) return;
    if (!held.empty()) {
        // The finger that stays gets a new grip; with the old coordinates the map would jump at
        // its next move.
        grabbedCoords = CoordsUnder(held.front()->position);
        lastSpread = Spread();
    } else if (Time::Real() - finger->downAt <= TapThreshold &&
               finger->GetStartScaledDistance() >= SwipeThreshold) {
        const Vector2d target =
            CenterThatPuts(CoordsUnder(finger->startPosition), finger->position);
        // The swipe's shift is taken as covered in 0.2 seconds: 0.001 degrees become 0.005 degrees
        // a second.
        momentum = (target - map->Center()) / TapThreshold;
        flungAt = Time::Game();
    }
}

void VuskCameraMovement::Scroll(QPointF position, float units) {
    if (camera && !IsInSubmenu()) ZoomAbout(position, units * ZoomPerWheelUnit);
}

bool VuskCameraMovement::IsInSubmenu() {
    if (!mainView) mainView = FindInScene<MainView>(Inactive::Include);
    return mainView && mainView->IsInSubmenu();
}

void VuskCameraMovement::ZoomAbout(QPointF position, double amount) {
    // Read before the zoom changes, and put back under the same position afterwards, so that the
    // point under the fingers or the mouse stays in place.
    const Vector2d pivot = CoordsUnder(position);
    const float zoom =
        map->Zoom() + static_cast<float>(amount) * curveZoomSpeed.Evaluate(map->Zoom());
    map->SetZoom(std::clamp(std::min(std::max(zoom, zoomMin), zoomMax), 0.0F, ClosestZoom));
    map->SetCenter(CenterThatPuts(pivot, position));
}

// The difference of two world positions is read as a position itself, which relies on the map's
// centre lying at the world origin.
Vector2d VuskCameraMovement::CenterThatPuts(Vector2d coords, QPointF position) const {
    return map->WorldToCoords(map->CoordsToWorld(coords) -
                              map->CoordsToWorld(CoordsUnder(position)));
}

// A position whose ray misses the ground falls back to the world origin.
Vector2d VuskCameraMovement::CoordsUnder(QPointF position) const {
    return map->WorldToCoords(
        camera->CanvasToGround({position.x(), position.y()}).value_or(Vector3{}));
}

double VuskCameraMovement::Spread() const {
    return held.size() < 2 ? 0 : QLineF(held[0]->position, held[1]->position).length();
}

}  // namespace vusk
