/*
 * Finds the keys on both sides of a time and joins their values by a cubic that follows their
 * slopes; Linear picks slopes that make the cubic a straight line.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>

namespace vusk {

AnimationCurve AnimationCurve::Linear(std::initializer_list<Key> keys) {
    AnimationCurve curve(keys);
    for (std::size_t i = 1; i < curve.keys.size(); ++i) {
        Key& left = curve.keys[i - 1];
        Key& right = curve.keys[i];
        // Keys at the same time form a jump, whose slope would divide by zero.
        if (right.time > left.time)
            left.outSlope = right.inSlope = (right.value - left.value) / (right.time - left.time);
    }
    return curve;
}

float AnimationCurve::Evaluate(double time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than the time, so the span below is above zero, and exactly at
    // a jump the last key's value holds.
    const auto right = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (right == keys.begin()) return static_cast<float>(right->value);
    const Key& left = *std::prev(right);
    if (right == keys.end()) return static_cast<float>(left.value);

    // Cubic Hermite interpolation.
    const double span = right->time - left.time;
    const double t = (time - left.time) / span;
    const double rise = (right->value - left.value) * t * t * (3 - 2 * t);
    // From (0, 0) to (1, 1) with both slopes 1, time 0.25 gives a rise of 0.15625 and a bend of
    // 0.09375, together 0.25.
    const double bend = span * t * (1 - t) * ((1 - t) * left.outSlope - t * right->inSlope);
    return static_cast<float>(left.value + rise + bend);
}

}  // namespace vusk
