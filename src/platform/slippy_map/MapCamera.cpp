/*
 * Turns world points into screen pixels, and screen pixels back into points on the ground, for a
 * perspective or an orthographic view. Both directions take their scale from `PixelsPerUnit` and
 * share the sine and cosine kept by `SetTilt`, so they agree with each other. The setters announce
 * a new value through `OnChanged` and stay silent when it equals the old one.
 */
#include "platform/slippy_map/MapCamera.h"

#include "platform/base/Math.h"

namespace vusk {
namespace {

constexpr double NearestDepth = 1e-6;

double FocalLength(double screenHeight) {
    return screenHeight / 2 / std::tan(MapCamera::FieldOfView / 2 * Math::DegToRad);
}

}  // namespace

template <class T>
void MapCamera::Change(T& member, T value) {
    if (std::exchange(member, value) != value) OnChanged();
}

void MapCamera::SetTilt(double degrees) {
    degrees = std::clamp(degrees, 0.0, MaxTilt);
    // Set before `Change`, so that whoever hears `OnChanged` already projects with the new tilt.
    sinTilt = std::sin(degrees * Math::DegToRad);
    cosTilt = std::cos(degrees * Math::DegToRad);
    Change(tilt, degrees);
}

void MapCamera::SetDistance(double value) {
    Change(distance, value);
}

void MapCamera::SetOrthographic(bool value) {
    Change(isOrthographic, value);
}

void MapCamera::SetOrthographicSize(double value) {
    Change(orthographicSize, value);
}

void MapCamera::SetScreenSize(Vector2d value) {
    Change(screenSize, value);
}

double MapCamera::PixelsPerUnit(double depth) const {
    if (isOrthographic) return screenSize.y / 2 / orthographicSize;
    // A point level with the camera would divide by zero. Depths further behind stay negative,
    // which mirrors the result.
    return FocalLength(screenSize.y) / (std::abs(depth) < NearestDepth ? NearestDepth : depth);
}

Vector3 MapCamera::WorldToScreenPoint(Vector3 world) const {
    const double depth = distance - world.y * cosTilt + world.z * sinTilt;
    const double up = world.y * sinTilt + world.z * cosTilt;
    const double scale = PixelsPerUnit(depth);
    return {screenSize.x / 2 + world.x * scale, screenSize.y / 2 + up * scale, depth};
}

std::optional<Vector2d> MapCamera::WorldToCanvas(Vector3 world) const {
    const Vector3 point = WorldToScreenPoint(world);
    if (point.z <= 0) return std::nullopt;
    return Vector2d{point.x, screenSize.y - point.y};
}

std::optional<Vector3> MapCamera::ScreenToGround(Vector2d screenPoint) const {
    const Vector2d offset = (screenPoint - screenSize / 2) / PixelsPerUnit(distance);
    if (isOrthographic) return Vector3{offset.x, 0, offset.y / cosTilt};

    // How far the ray sinks per unit of depth. Straight down it is 1; at a tilt of 50 degrees the
    // top edge has 0.643 - 0.577 * 0.766 = 0.2, so it still meets the ground.
    const double descent = cosTilt - offset.y / distance * sinTilt;
    if (descent < NearestDepth) return std::nullopt;
    return Vector3{offset.x * cosTilt / descent, 0, offset.y / descent};
}

std::optional<Vector3> MapCamera::CanvasToGround(Vector2d canvasPoint) const {
    return ScreenToGround({canvasPoint.x, screenSize.y - canvasPoint.y});
}

std::optional<Vector3> MapCamera::ViewportToGround(Vector2d viewportPoint) const {
    return ScreenToGround({viewportPoint.x * screenSize.x, viewportPoint.y * screenSize.y});
}

}  // namespace vusk
