#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class IVuskMap;
class MapCamera;
class SlippyMap;

/// Fades the map out towards the horizon while the camera is close and tilted.
class DynamicFogDistance final : public Behaviour {
private:
    void Update() override;
    /// From the camera to the ground at that height of the viewport.
    double GroundDistance(double viewportY, double withoutHit) const;

    Inject<IVuskMap> vuskMap;
    Inject<MapCamera> camera;
    Inject<SlippyMap> map;

    /// It ends far above the screen at first, so that the fog comes in gently.
    AnimationCurve curveViewportEnd = AnimationCurve::Linear({{17.5, 1.6}, {18, 1.2}, {19, 1.08}});
};

}  // namespace vusk
