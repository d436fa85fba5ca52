/*
 * Adapts `SlippyMap` to the game's map interface. Zoom and conversions go straight to the map,
 * whereas focusing goes through the scene's controller, which may shift the centre. `Initialize`
 * has to run before the map's change events are passed on. `Focus`, `UndoFocus` and
 * `ZoomWithAnimation` share the two routine handles, and a new animation stops the earlier one of
 * its kind.
 */
#pragma once

#include "map/view/IVuskMap.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"

namespace vusk {

class AbstractMapController;
class CoroutineRunner;
class SlippyMap;
class TileSetControl;
class VuskOnlineMapsInertia;

/// The game's map, on top of `SlippyMap`. It moves the view through the map scene's controller and
/// runs at most one move and one zoom animation at a time.
class VuskOnlineMap final : public IVuskMap, public Owner {
public:
    void Initialize();

    float Zoom() const override;
    void SetZoom(float value) override;
    Vector2d Coords() const override;
    LngLatFloat CoordsFloat() const override;
    void Enable3d(bool value) override;

    double MapScale() const override;
    Vector2d WorldToGeoPosition(Vector3 world) const override;
    Vector3 GeoToWorldPosition(Vector2d coords, bool queryHeight = false) const override;
    double GetDistanceInMeters(Vector2d a, Vector2d b) const override;

    bool AllowUserControl() const override { return allowUserControl; }
    void SetAllowUserControl(bool value) override;

    void Focus(Vector2d coords, bool zoomWithAnimation, bool moveWithAnimation,
               float animatedZoomTarget) override;
    void SetPreviousFocusTarget(Vector2d coords, float zoom) override;
    void UndoFocus(std::optional<Vector2d> coordsOverride = std::nullopt) override;
    void ZoomWithAnimation(float duration, bool overrideStartValue,
                           std::function<void()> onAnimationFinished, float zoomTarget) override;

    /// Null until the map scene is loaded.
    AbstractMapController* MapController();
    // Null as long as the scene has no such behaviour, so callers check the result.
    VuskOnlineMapsInertia* MapInertia();

private:
    void MoveWithAnimation(Vector2d target);
    // Takes its points by value, because the coroutine outlives the call that starts it.
    Routine Move(Vector2d from, Vector2d target);

    Inject<CoroutineRunner> runner;
    Inject<SlippyMap> map;
    Inject<TileSetControl> tileSetControl;

    // A cache for `MapController` and `MapInertia`, which search the scene again whenever the
    // handle is empty.
    Handle<AbstractMapController> mapController;
    Handle<VuskOnlineMapsInertia> mapInertia;
    bool allowUserControl = true;
    // Written by `Focus` before it moves anything, and open to `SetPreviousFocusTarget` for a
    // caller that wants the undo to lead elsewhere.
    Vector2d coordsBeforeFocus;
    float zoomBeforeFocus = 0;
    AnimationCurve curveEaseInOut = AnimationCurve::EaseInOut();
    RoutineHandle moveAnimation;
    RoutineHandle zoomAnimation;
};

}  // namespace vusk
