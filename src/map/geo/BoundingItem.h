#pragma once

#include <functional>
#include <optional>
#include <span>

#include "platform/engine/AnimationCurve.h"
#include "platform/slippy_map/Mercator.h"

namespace vusk {

/// A circle on the map that grows to its full radius: a pulse.
struct BoundingItem {
    /// One frame's step. Answers whether the pulse has reached its end.
    bool Advance();

    /// Refilled at every step; usually the points of a `MapPolygon`, which must outlive the pulse.
    std::span<LngLat> points;
    bool finished = false;
    LngLat center;
    float duration = 1;
    float radiusMeters = 100;
    /// The share of the radius over the progress; without one the circle is always whole.
    std::optional<AnimationCurve> curve;
    std::function<void(float progress)> onUpdate;
    std::function<void(BoundingItem&)> onFinished;
    float progress = 0;
};

}  // namespace vusk
