#pragma once

#include <optional>

namespace vusk {

/// The scale of something that swells to `peak` twice, pauses, and begins again.
double DoubleBeatScale(double seconds, double peak, double pause);

/// The bounce with which a finished operation or hotspot asks to be collected.
class ClickableVuskLabelBonus {
public:
    void Animate();
    bool IsShown() const { return startTime.has_value(); }
    /// 0 until it is animated.
    float Scale() const;

private:
    std::optional<double> startTime;
};

}  // namespace vusk
