#include "platform/slippy_map/TileSetControl.h"

#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {
namespace {

/// Closer fingers give no steady ratio. In canvas pixels.
constexpr double NarrowestPinch = 20;

}  // namespace

void TileSetControl::Press(int finger, Vector2d position, bool isOverInterface) {
    fingers[finger] = position;
    if (!isOverInterface) SetMapDrag(true);
}

void TileSetControl::SetMapDrag(bool value) {
    if (std::exchange(isMapDrag, value) == value) return;
    if (value) OnMapPress();
    else OnMapRelease();
}

void TileSetControl::Release(int finger) {
    fingers.erase(finger);
    if (fingers.empty()) SetMapDrag(false);
    else if (isMapDrag) OnMapRelease();
}

void TileSetControl::Move(int finger, Vector2d position) {
    const auto moved = fingers.find(finger);
    if (moved == fingers.end()) return;
    const Vector2d previous = std::exchange(moved->second, position);
    if (!isMapDrag || !allowUserControl || previous == position) return;
    if (fingers.size() == 1) return MoveGround(previous, position, 0);

    const Vector2d other = (moved == fingers.begin() ? std::next(moved) : fingers.begin())->second;
    const double spread = std::max((position - other).Length(), NarrowestPinch) /
                          std::max((previous - other).Length(), NarrowestPinch);
    MoveGround((previous + other) / 2, (position + other) / 2,
               allowZoom ? static_cast<float>(std::log2(spread)) : 0);
}

void TileSetControl::ZoomAt(Vector2d position, float levels) {
    if (allowUserControl && allowZoom) MoveGround(position, position, levels);
}

void TileSetControl::MoveGround(Vector2d from, Vector2d to, float zoomLevels) {
    const std::optional<Vector3> grabbed = camera->ScreenToGround(from);
    if (!grabbed) return;
    const Vector2d held = map->WorldToCoords(*grabbed);

    // The camera answers a zoom at once, so it is asked again only afterwards.
    map->SetZoom(map->Zoom() + zoomLevels);
    if (const std::optional<Vector3> target = camera->ScreenToGround(to))
        map->SetCenter(map->WorldToCoords(map->CoordsToWorld(held) - *target));
}

}  // namespace vusk
