/*
 * Sets the map's fog anew on each update, from the distances at which two heights of the viewport
 * meet the ground.
 */
#include "map/view/DynamicFogDistance.h"

#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"

namespace vusk {
namespace {

// Equals the first key of curveViewportEnd, so the curve is read only within or beyond its keys.
constexpr float ZoomThreshold = 17.5F;
constexpr double ViewportStart = 0.6;
constexpr double StartWithoutHit = 10;
constexpr double EndWithoutHit = 1000;

}  // namespace

void DynamicFogDistance::Update() {
    const float zoom = vuskMap->Zoom();
    if (zoom <= ZoomThreshold) return map->SetFog({});
    map->SetFog({.isEnabled = true,
                 .startDistance = GroundDistance(ViewportStart, StartWithoutHit),
                 .endDistance = GroundDistance(curveViewportEnd.Evaluate(zoom), EndWithoutHit)});
}

// A ray that misses the ground, as above the horizon, has no distance, so the caller's fallback is
// used.
double DynamicFogDistance::GroundDistance(double viewportY, double withoutHit) const {
    const std::optional<Vector3> hit = camera->ViewportToGround({0.5, viewportY});
    return hit ? (*hit - camera->Position()).Length() : withoutHit;
}

}  // namespace vusk
