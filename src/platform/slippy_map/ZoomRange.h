#pragma once

#include <algorithm>

namespace vusk {

/// The zooms at which something shows, both ends included.
struct ZoomRange {
    static constexpr float Least = 1;
    static constexpr float Most = 20.999F;

    constexpr ZoomRange(float from = Least, float to = Most)
        : min(std::clamp(from, Least, Most)), max(std::clamp(to, Least, Most)) {}

    constexpr bool Contains(float zoom) const { return zoom >= min && zoom <= max; }
    bool operator==(const ZoomRange&) const = default;

    float min;
    float max;
};

}  // namespace vusk
