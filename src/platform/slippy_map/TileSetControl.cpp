/*
 * Turns finger movements and wheel steps into changes of the map's centre and zoom. Both end in
 * `MoveGround`, which brings the ground at one canvas position to another. Fingers act at once,
 * while the wheel leaves levels for `Tick` to work off.
 */
#include "platform/slippy_map/TileSetControl.h"

#include "platform/engine/Time.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Fingers.h"

namespace vusk {
namespace {

/// Closer fingers give no steady ratio. In canvas pixels.
constexpr double NarrowestPinch = 20;
// About 63% of what is left is done in this time, whatever the frame rate.
constexpr float WheelLagSeconds = 0.06F;
// A remainder below this is done in one go, since the easing alone would never reach zero.
constexpr float SmallestZoomStep = 0.005F;

Vector2d PositionOf(const Finger& finger) {
    return {finger.position.x(), finger.position.y()};
}

}  // namespace

void TileSetControl::Initialize() {
    input->OnFingerDown.Subscribe(this, [this](const FingerRef& finger) { Press(*finger); });
    input->OnFingerMove.Subscribe(this, [this](const FingerRef& finger) { Move(*finger); });
    input->OnFingerUp.Subscribe(this, [this](const FingerRef& finger) { Release(*finger); });
}

void TileSetControl::Tick() {
    // Drops the rest of the zoom, so it does not resume when control returns.
    if (!allowUserControl || !allowZoom) wheelLevelsLeft = 0;
    if (wheelLevelsLeft == 0) return;
    const float levels =
        std::abs(wheelLevelsLeft) < SmallestZoomStep
            ? wheelLevelsLeft
            : wheelLevelsLeft * (1 - std::exp(-Time::RealDelta() / WheelLagSeconds));
    wheelLevelsLeft -= levels;
    MoveGround(wheelPosition, wheelPosition, levels);
}

void TileSetControl::Press(const Finger& finger) {
    // Recorded even over the interface, so that `SetMapDrag` can still take the finger up.
    fingers[finger.id] = PositionOf(finger);
    if (!finger.startedOverGui) SetMapDrag(true);
}

void TileSetControl::SetMapDrag(bool value) {
    if (value && fingers.empty()) return;
    // The events fire only when the state changes.
    if (std::exchange(isMapDrag, value) == value) return;
    if (value) OnMapPress();
    else OnMapRelease();
}

void TileSetControl::Release(const Finger& finger) {
    fingers.erase(finger.id);
    // The last finger's release is reported through `SetMapDrag`, so it is not reported twice.
    if (fingers.empty()) SetMapDrag(false);
    else if (isMapDrag) OnMapRelease();
}

void TileSetControl::Move(const Finger& finger) {
    const Vector2d position = PositionOf(finger);
    const auto moved = fingers.find(finger.id);
    if (moved == fingers.end()) return;
    // Stored before the checks below, so the map does not jump when control returns.
    const Vector2d previous = std::exchange(moved->second, position);
    if (!isMapDrag || !allowUserControl || previous == position) return;
    if (fingers.size() == 1) return MoveGround(previous, position, 0);

    // With more than two fingers, the moved one is paired with the lowest other id.
    const Vector2d other = (moved == fingers.begin() ? std::next(moved) : fingers.begin())->second;
    // Fingers going from 100 to 200 pixels apart double the spread, which is one level. A distance
    // of 10 counts as 20.
    const double spread = std::max((position - other).Length(), NarrowestPinch) /
                          std::max((previous - other).Length(), NarrowestPinch);
    MoveGround((previous + other) / 2, (position + other) / 2,
               allowZoom ? static_cast<float>(std::log2(spread)) : 0);
}

void TileSetControl::ZoomAt(Vector2d position, float levels) {
    wheelPosition = position;
    wheelLevelsLeft += levels;
}

void TileSetControl::MoveGround(Vector2d from, Vector2d to, float zoomLevels) {
    const std::optional<Vector3> grabbed = camera->CanvasToGround(from);
    if (!grabbed) return;
    const Vector2d held = map->WorldToCoords(*grabbed);

    // The camera answers a zoom at once, so it is asked again only afterwards.
    map->SetZoom(map->Zoom() + zoomLevels);
    if (const std::optional<Vector3> target = camera->CanvasToGround(to))
        map->SetCenter(map->WorldToCoords(map->CoordsToWorld(held) - *target));
}

}  // namespace vusk
