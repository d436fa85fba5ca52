/*
 * Centres the map on the focus without an offset, so that focus and position do not depend on the
 * zoom. Route queries pass on all their waypoints, and a failed one ends in the log.
 */
#include "map/view/alternative/MapboxMapController.h"

#include "platform/base/Log.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/slippy_map/WebDirections.h"

namespace vusk {

void MapboxMapController::Focus(Vector2d coords) {
    slippyMap->SetCenter(coords);
}

Vector2d MapboxMapController::GetPosition() const {
    return slippyMap->Center();
}

void MapboxMapController::QueryRoute(const std::vector<Vector2d>& waypoints,
                                     PathCallback callback) {
    WebDirections::Find(this, waypoints, [callback](const WebDirections::Answer& answer) {
        if (answer.isFound) callback(answer.points);
        else Log::Info("Invalid path.");
    });
}

}  // namespace vusk
