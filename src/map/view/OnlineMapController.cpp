/*
 * Drives the view of the map scene: it scales the fitted camera by zoom curves and shifts the
 * focus by a latitude offset that shrinks as the zoom grows. `Start` stores the camera as the
 * screen fitter left it, and `UpdateCamTilt` multiplies that base by the curve's value. `Focus`
 * adds the offset and `GetPosition` takes it off again, so callers deal in focus points and not in
 * map centres.
 */
#include "map/view/OnlineMapController.h"

#include "foundation/util/CommonExtensions.h"
#include "foundation/util/CoroutineTools.h"
#include "map/view/IVuskMap.h"
#include "map/view/VuskAdjustOnlineMapToScreen.h"
#include "platform/base/Log.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/WebDirections.h"

namespace vusk {

void OnlineMapController::Start() {
    CommonExtensions::InvokeDelayedByFrames(*this, [this] {
        TakeCamBase();
        if (auto* fitter = FindInScene<VuskAdjustOnlineMapToScreen>())
            fitter->OnCameraFitted.Subscribe(this, &OnlineMapController::TakeCamBase);
    });
}

// Has to read the camera while it holds freshly fitted values. Read after `UpdateCamTilt` had
// scaled them, a factor of 0.65 would count twice and leave 0.4225 of the fitted distance.
void OnlineMapController::TakeCamBase() {
    camBase = {refCam->Distance(), refCam->OrthographicSize()};
    OnChangeZoom();
}

void OnlineMapController::UpdateCamTilt() {
    AbstractMapController::UpdateCamTilt();
    if (!camBase) return;

    const float zoom = vuskMap->Zoom();
    if (refCam->IsOrthographic())
        refCam->SetOrthographicSize(camOrthoSizeCurve.Evaluate(zoom) * camBase->size);
    else refCam->SetDistance(camDistanceCurve.Evaluate(zoom) * camBase->distance);
}

void OnlineMapController::Focus(Vector2d coords) {
    slippyMap->SetCenter(coords + FocusOffset());
}

Vector2d OnlineMapController::GetPosition() const {
    return slippyMap->Center() - FocusOffset();
}

// The x of a coordinate is its latitude. At zoom 18 the offset is -0.00028, so a focus on latitude
// 52.5 centres the map on 52.49972 and the target shows above the middle.
Vector2d OnlineMapController::FocusOffset() const {
    return {curveFocusLatitudeOffsetByZoom.Evaluate(vuskMap->Zoom()), 0};
}

bool OnlineMapController::OnShowBuilding(Behaviour& building,
                                         std::function<void(float)> setScaleY) {
    constexpr float Flat = 0.001F;
    // Flattened at once, so that the building is not seen at full height before the routine
    // starts.
    setScaleY(Flat);
    CommonExtensions::InvokeDelayedByFrames(building, [&building, setScaleY] {
        building.StartRoutine(
            CoroutineTools::FromToLerpCoroutineGameTime(Flat, 1, ScaleYDuration, 0, setScaleY));
    });
    return true;
}

void OnlineMapController::QueryDirections(const Owner* owner,
                                          const std::vector<Vector2d>& waypoints,
                                          PathCallback callback) {
    // `front` and `back` need at least one waypoint; the caller still gets its answer.
    if (waypoints.empty()) return callback({});
    WebDirections::Find(owner, {waypoints.front(), waypoints.back()},
                        [callback](const WebDirections::Answer& answer) {
                            if (!answer.isFound)
                                Log::Error("Find direction failed\n{}", answer.rawResponse);
                            for (const std::string& step : answer.instructions)
                                Log::Info("{}", step);
                            callback({});
                        });
}

}  // namespace vusk
