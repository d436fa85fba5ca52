/*
 * Measures along a sphere with the haversine formula, from latitudes and longitudes in degrees.
 */
#include "map/geo/MapMath.h"

#include "platform/base/Math.h"

namespace vusk::MapMath {
namespace {

constexpr double EarthRadiusMeters = 6'371'000;
/// Pi over 180, rounded to single precision.
constexpr double ToRadians = 0.01745329238474369;

double Haversine(double degrees) {
    const double sine = std::sin(degrees * ToRadians / 2);
    return sine * sine;
}

}  // namespace

double Distance(double lat1, double lng1, double lat2, double lng2) {
    // For points on opposite sides of the globe rounding could lift the sum just above 1, and the
    // root of `1 - a` would then be NaN.
    const double a = Math::Clamp01(Haversine(lat2 - lat1) + std::cos(lat1 * ToRadians) *
                                                                std::cos(lat2 * ToRadians) *
                                                                Haversine(lng2 - lng1));
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * EarthRadiusMeters;
}

double Distance(Vector2d p0, Vector2d p1) {
    return Distance(p0.x, p0.y, p1.x, p1.y);
}

}  // namespace vusk::MapMath
