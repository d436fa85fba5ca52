#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Vectors.h"

/// Rounding and clamping.
namespace vusk::CommonExtensions {

using Math::RoundToInt;

/// Unlike `std::clamp` it accepts crossed bounds: `min` is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (value < min) return min;
    return max < value ? max : value;
}

template <class T>
constexpr T ClampLowerTo0(T value) {
    return std::max(value, T{0});
}

}  // namespace vusk::CommonExtensions

/// Small sums on coordinates, vectors and colours.
namespace vusk::VuskExtensions {

using CommonExtensions::Clamp;
using Math::Clamp01;

/// Both components are equal to about six significant digits.
inline bool Approximately(Vector2d a, Vector2d b) {
    const auto isNear = [](double first, double second) {
        constexpr double RelativeTolerance = 0.000001;
        constexpr double LeastTolerance = 1.121039e-44;
        const double magnitude = std::max(std::abs(first), std::abs(second));
        return std::abs(second - first) < std::max(RelativeTolerance * magnitude, LeastTolerance);
    };
    return isNear(a.x, b.x) && isNear(a.y, b.y);
}

inline bool IsZero(Vector2d value) {
    return Approximately(value, {});
}

/// Rounds to `precision` decimals, halves to even.
inline Vector2d ToLowerPrecision(Vector2d value, int precision) {
    return {Math::Round(value.x, precision), Math::Round(value.y, precision)};
}

/// The key of a grid cell: (12, 0, -3) gives "12.-3".
template <class Cell>
std::string GetCellPosString2d(const Cell& cellPos) {
    return fmt::format("{}.{}", cellPos.x, cellPos.z);
}

constexpr Vector2d NewSetX(Vector2d vector, double value) {
    return {value, vector.y};
}

constexpr Vector2d NewSetY(Vector2d vector, double value) {
    return {vector.x, value};
}

constexpr Vector3 NewSetY(Vector3 vector, double value) {
    return {vector.x, value, vector.z};
}

constexpr Vector3 NewSetZ(Vector3 vector, double value) {
    return {vector.x, vector.y, value};
}

constexpr Color NewAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

}  // namespace vusk::VuskExtensions
