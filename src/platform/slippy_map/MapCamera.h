#pragma once

#include <optional>

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"

namespace vusk {

/// The camera above the map. It looks north at the world's origin, which is the map's centre, from
/// a distance and at a tilt.
///
/// Screen points are canvas pixels from the bottom left corner, y up. Viewport points run from
/// (0, 0) there to (1, 1) at the top right.
class MapCamera {
public:
    /// From the bottom of the screen to its top, in degrees.
    static constexpr double FieldOfView = 60;
    /// Keeps the horizon off the screen.
    static constexpr double MaxTilt = 50;

    /// Degrees away from looking straight down.
    double Tilt() const { return tilt; }
    void SetTilt(double degrees);
    double Distance() const { return distance; }
    void SetDistance(double value);
    bool IsOrthographic() const { return isOrthographic; }
    void SetOrthographic(bool value);
    /// Half the screen's height in world units, while orthographic.
    double OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(double value);
    Vector2d ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2d value);

    Vector3 Position() const { return Forward() * -distance; }
    Vector3 Forward() const { return {0, -cosTilt, sinTilt}; }

    /// `z` is the depth in front of the camera. Behind it that is negative, and `x` and `y` are
    /// mirrored.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The same point as an item's position, y down; none behind the camera.
    std::optional<Vector2d> WorldToCanvas(Vector3 world) const;
    /// Screen pixels to a world unit at that depth.
    double PixelsPerUnit(double depth) const;

    /// Where the ray through the point meets the map; none above the horizon.
    std::optional<Vector3> ScreenToGround(Vector2d screenPoint) const;
    /// The same for the position of an item or a finger, y down.
    std::optional<Vector3> CanvasToGround(Vector2d canvasPoint) const;
    std::optional<Vector3> ViewportToGround(Vector2d viewportPoint) const;

    Event<> OnChanged;

private:
    template <class T>
    void Change(T& member, T value);

    double tilt = 0;
    double sinTilt = 0;
    double cosTilt = 1;
    double distance = 1536;
    double orthographicSize = 960;
    bool isOrthographic = false;
    Vector2d screenSize{1080, 1920};
};

}  // namespace vusk
