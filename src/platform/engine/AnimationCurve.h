#pragma once

#include <initializer_list>
#include <vector>

namespace vusk {

/// A value drawn over time (or zoom) through key points, joined by cubic pieces that follow the
/// keys' slopes. Beyond its ends it keeps the end's value; without keys it is 0.
class AnimationCurve {
public:
    struct Key {
        double time = 0;
        double value = 0;
        double inSlope = 0;
        double outSlope = 0;
    };

    AnimationCurve() = default;
    /// Keys in order of time. Those that name no slopes are passed flat.
    AnimationCurve(std::initializer_list<Key> keys) : keys(keys) {}

    /// Straight lines from key to key.
    static AnimationCurve Linear(std::initializer_list<Key> keys);
    static AnimationCurve Linear() { return Linear({{0, 0}, {1, 1}}); }
    /// From (0, 0) to (1, 1), flat at both ends.
    static AnimationCurve EaseInOut() { return {{0, 0}, {1, 1}}; }

    float Evaluate(double time) const;
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Key> keys;
};

}  // namespace vusk
