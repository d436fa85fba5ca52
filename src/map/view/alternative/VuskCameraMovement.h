#pragma once

#include <optional>

#include "map/view/alternative/AbstractCameraMovement.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Inject.h"
#include "platform/toolkit/Fingers.h"

namespace vusk {

class MainView;
class MapCamera;
class SlippyMap;

/// Drags, flings and zooms the map of `VuskMapboxMap`.
class VuskCameraMovement final : public AbstractCameraMovement {
public:
    explicit VuskCameraMovement(const MapCamera* referenceCamera) : camera(referenceCamera) {}

    void Focus(Vector2d coords) override;
    /// For the mouse wheel; the position is in canvas pixels.
    void Scroll(QPointF position, float units);

    float zoomMin = 2;
    float zoomMax = 2;
    AnimationCurve curveZoomSpeed{{0, 1}};

private:
    void Awake() override;
    void Update() override;

    void OnFingerDown(const FingerRef& finger);
    void OnFingerMove(const FingerRef& finger);
    void OnFingerUp(const FingerRef& finger);
    bool IsInSubmenu();
    void ZoomAbout(QPointF position, double amount);
    /// Shifts the map so that `coords` lie under the position.
    Vector2d CenterThatPuts(Vector2d coords, QPointF position) const;
    Vector2d CoordsUnder(QPointF position) const;
    double Spread() const;
    void Fling();

    Inject<SlippyMap> map;
    Inject<Fingers> fingers;

    const MapCamera* camera;
    Handle<MainView> mainView;
    std::vector<FingerRef> held;
    Vector2d grabbedCoords;
    double lastSpread = 0;
    /// Degrees a second.
    Vector2d momentum;
    std::optional<double> flungAt;
};

}  // namespace vusk
