/*
 * Moves a pulse on by the frame's share of its duration, refills the circle's points and then
 * tells the callbacks.
 */
#include "map/geo/BoundingItem.h"

#include "map/geo/OnlineMapsCircleHelper.h"
#include "platform/engine/Time.h"

namespace vusk {

bool BoundingItem::Advance() {
    const bool wasFinished = finished;
    progress += Time::Delta() / duration;
    if (progress >= 1) {
        progress = 1;
        finished = true;
    }

    const float share = curve ? curve->Evaluate(progress) : 1;
    OnlineMapsCircleHelper::ComputeCirclePoints(points, center, radiusMeters * share);
    if (onUpdate) onUpdate(progress);
    // The callback may free this item.
    const bool isFinished = finished;
    // Only the step that reaches the end reports it; further steps still refill the points.
    if (isFinished && !wasFinished && onFinished) onFinished(*this);
    return isFinished;
}

}  // namespace vusk
