#pragma once

#include <fmt/format.h>

#include <cmath>

namespace vusk {

/// A pair of doubles. As a place on earth, `x` is the latitude and `y` the longitude, in degrees.
struct Vector2d {
    double x = 0;
    double y = 0;

    double Length() const { return std::sqrt(x * x + y * y); }

    bool operator==(const Vector2d&) const = default;
    friend constexpr Vector2d operator+(Vector2d a, Vector2d b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2d operator-(Vector2d a, Vector2d b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2d operator*(Vector2d a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Vector2d operator/(Vector2d a, double k) { return {a.x / k, a.y / k}; }
};

/// A point or direction in the game's world: the map is the x-z plane and y points up.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const { return Length() > 0 ? *this / Length() : Vector3{}; }

    bool operator==(const Vector3&) const = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return a + b * -1; }
    friend constexpr Vector3 operator*(Vector3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    friend constexpr Vector3 operator/(Vector3 a, double k) { return {a.x / k, a.y / k, a.z / k}; }
};

}  // namespace vusk

template <>
struct fmt::formatter<vusk::Vector2d> : formatter<std::string_view> {
    auto format(vusk::Vector2d value, format_context& context) const {
        return fmt::format_to(context.out(), "({}, {})", value.x, value.y);
    }
};
