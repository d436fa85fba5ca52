#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

/// The arithmetic that game rules share.
namespace vusk::Math {

inline constexpr double DegToRad = std::numbers::pi / 180;
inline constexpr double RadToDeg = 180 / std::numbers::pi;

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return std::clamp(value, T{0}, T{1});
}

/// `t` is clamped to 0..1.
template <std::floating_point T>
constexpr T Lerp(T from, T to, T t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
template <std::floating_point T>
constexpr T InverseLerp(T from, T to, T value) {
    return from == to ? T{0} : Clamp01((value - from) / (to - from));
}

/// Cuts the fraction. Saturates at the ends of the type's range; NaN gives 0.
template <std::integral Int = int>
constexpr Int Truncate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (value != value) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(value);
}

/// Stops at the ends of the type's range.
template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, Int b) {
    using Limits = std::numeric_limits<Int>;
    if (b > 0 && a > Limits::max() - b) return Limits::max();
    if (b < 0 && a < Limits::min() - b) return Limits::min();
    return a + b;
}

/// Halves round to the even neighbour.
inline double Round(double value, int decimals = 0) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

/// Halves round to the even neighbour.
inline int RoundToInt(double value) {
    return Truncate(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return Truncate(std::floor(value));
}

inline int CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

/// Equal to about six significant digits.
inline bool Approximately(float a, float b) {
    constexpr float Tolerance = 1e-6F;
    const float allowed = Tolerance * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(allowed, std::numeric_limits<float>::min());
}

}  // namespace vusk::Math
