#pragma once

#include <cmath>

#include "platform/engine/Event.h"

namespace vusk {

/// A volume control shared by the sources that play through it.
class MixerGroup {
public:
    static constexpr float FullDecibels = 0;
    static constexpr float SilentDecibels = -80;

    explicit MixerGroup(float level = FullDecibels) : decibels(level) {}

    float Decibels() const { return decibels; }
    void SetDecibels(float value) {
        decibels = value;
        OnChanged();
    }

    /// The factor on a source's volume.
    float Gain() const { return decibels <= SilentDecibels ? 0 : std::pow(10.0F, decibels / 20); }

    Event<> OnChanged;

private:
    float decibels;
};

}  // namespace vusk
