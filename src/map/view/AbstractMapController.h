#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GridController;
class IVuskMap;
class MapCamera;
class SlippyMap;
class VuskRoutingService;
struct UnitsData;

/// The map scene's controller. It suits the camera and the grid to the zoom, moves the view, and
/// finds the routes of units and patrols.
class AbstractMapController : public Behaviour {
public:
    using PathCallback = std::function<void(std::vector<Vector2d>)>;

    virtual void UpdateCamTilt();
    /// Moves the view at once.
    virtual void Focus(Vector2d coords) = 0;
    /// The point in focus.
    virtual Vector2d GetPosition() const = 0;

    void GetPathAsync(std::vector<Vector2d> waypoints, PathCallback callback);
    /// A closed route from and to `point` on the ground; a circle around it in the air, which is
    /// answered at once.
    void GetPatrolPathAsync(const UnitsData& data, Vector2d point, PathCallback callback);
    /// One leg of a ground patrol from `point`: along `route` for about 500 m, and back.
    std::vector<Vector2d> OutAndBack(Vector2d point, const std::vector<Vector2d>& route) const;

    void AnimateScaleY(float scaleYStart, float scaleYEnd, std::function<void()> onComplete);

protected:
    static constexpr float ScaleYDuration = 0.375F;

    void Awake() override;
    void OnChangeZoom();

    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> refCam;
    Inject<SlippyMap> slippyMap;

private:
    void GetGroundLegAsync(Vector2d point, Vector2d offset, PathCallback callback);
    void UpdateGridAlpha(float zoom);

    Inject<VuskRoutingService> vuskRoutingService;
    Inject<GridController> gridController;

    /// Degrees below the horizon: 90 looks straight down.
    AnimationCurve camTiltCurve =
        AnimationCurve::Linear({{12, 90}, {15, 76}, {16, 68}, {18, 55}, {20, 50}});
    AnimationCurve gridAlphaCurve{{12, 0}, {14.5, 1}, {17.5, 1}, {19.5, 0.4}};
    AnimationCurve gridBorderAlphaCurve{{8, 0.4}, {14, 1}};
    AnimationCurve gridBorderStripesAlphaCurve{{11, 0}, {14, 0.2}};
    AnimationCurve curveScaleY{{15.5, 0.001}, {17.5, 1}};
    bool isBuildingScaleEnabled = true;
    RoutineHandle scaleYAnimation;
};

}  // namespace vusk
