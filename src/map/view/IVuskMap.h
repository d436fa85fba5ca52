#pragma once

#include <functional>
#include <optional>

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"

namespace vusk {

/// A place in single precision, longitude first.
struct LngLatFloat {
    float lng = 0;
    float lat = 0;

    bool operator==(const LngLatFloat&) const = default;
};

/// The game's one view of the map: all that places, measures or moves something on it asks here.
/// The world's x axis points east and its z axis north; the map's centre is at the origin.
class IVuskMap {
public:
    virtual ~IVuskMap() = default;

    virtual float Zoom() const = 0;
    virtual void SetZoom(float value) = 0;
    /// The centre, rounded to single precision.
    virtual Vector2d Coords() const = 0;
    virtual LngLatFloat CoordsFloat() const = 0;
    virtual void Enable3d(bool value) = 0;

    /// World units to a map unit. Map units do not change with the zoom; one is about a metre at
    /// the equator. It is a double because positions millions of units out are divided by it.
    virtual double MapScale() const = 0;
    /// Where latitude 0, longitude 0 lies, in map units.
    Vector3 RefWorldPos() const { return GeoToWorldPosition({}) / MapScale(); }
    virtual Vector2d WorldToGeoPosition(Vector3 world) const = 0;
    virtual Vector3 GeoToWorldPosition(Vector2d coords, bool queryHeight = false) const = 0;
    virtual double GetDistanceInMeters(Vector2d a, Vector2d b) const = 0;

    /// Whether the player may drag and zoom.
    virtual bool AllowUserControl() const = 0;
    virtual void SetAllowUserControl(bool value) = 0;

    /// Remembers the present view for `UndoFocus`. The zoom changes only with its animation.
    virtual void Focus(Vector2d coords, bool zoomWithAnimation, bool moveWithAnimation,
                       float animatedZoomTarget) = 0;
    virtual void SetPreviousFocusTarget(Vector2d coords, float zoom) = 0;
    virtual void UndoFocus(std::optional<Vector2d> coordsOverride = std::nullopt) = 0;
    /// With `overrideStartValue` it starts from far out instead of from the present zoom.
    virtual void ZoomWithAnimation(float duration, bool overrideStartValue,
                                   std::function<void()> onAnimationFinished, float zoomTarget) = 0;
    virtual void LateFrameStep() {}

    Event<bool> On3dEnabled;
    Event<> OnChangeZoom;
    Event<> OnChangePosition;
};

}  // namespace vusk
