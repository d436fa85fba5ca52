#pragma once

#include <cstdint>

namespace vusk {

/// An sRGB colour with opacity; each channel runs from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) {
            return static_cast<float>((rgb >> shift) & 0xFFU) / 255;
        };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

}  // namespace vusk
