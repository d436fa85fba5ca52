#pragma once

#include <QRgb>
#include <cstdint>

namespace vusk::Pixels {

inline constexpr std::uint32_t WholeWeight = 256;

/// Blends two opaque pixels, red and blue in one go. `weight` is the share of `to`.
[[gnu::always_inline]] inline QRgb Mix(QRgb from, QRgb to, std::uint32_t weight) {
    constexpr QRgb RedBlue = 0x00FF00FF;
    constexpr QRgb Green = 0x0000FF00;
    constexpr QRgb Opaque = 0xFF000000;
    const std::uint32_t rest = WholeWeight - weight;
    return Opaque | (((from & RedBlue) * rest + (to & RedBlue) * weight) >> 8U & RedBlue) |
           (((from & Green) * rest + (to & Green) * weight) >> 8U & Green);
}

}  // namespace vusk::Pixels
