/*
 * Converts between coordinates and tile positions, and measures distances and destinations on a
 * sphere. The trigonometry works in radians, while coordinates go in and out in degrees with the
 * latitude in `x`.
 */
#include "platform/slippy_map/Mercator.h"

#include "platform/base/Math.h"

namespace vusk::Mercator {
namespace {

using Math::DegToRad;
using Math::RadToDeg;
using std::numbers::pi;

/// Rounding may carry the cosine of a tiny angle past 1.
double AngleOf(double cosine) {
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

// The angle between two points on the same latitude, by the spherical law of cosines. The cosine
// also handles the date line: longitudes 179 and -179 span 358 degrees, which counts as 2.
double AngleAlongParallel(double latitude, double longitudeSpan) {
    const double sine = std::sin(latitude);
    const double cosine = std::cos(latitude);
    return AngleOf(sine * sine + cosine * cosine * std::cos(longitudeSpan));
}

}  // namespace

TilePoint ToTile(Vector2d coords, int zoom) {
    const double tiles = std::ldexp(1.0, zoom);
    // Without the clamp, a pole would have a sine of 1 and an infinite `y`. At zoom 1, (0, 0)
    // lands on (1, 1), the middle of 2 x 2 tiles.
    const double sine = std::sin(std::clamp(coords.x, -MaxLatitude, MaxLatitude) * DegToRad);
    return {(coords.y + 180) / 360 * tiles, (0.5 - std::atanh(sine) / (2 * pi)) * tiles};
}

Vector2d ToCoords(TilePoint point, int zoom) {
    const double tiles = std::ldexp(1.0, zoom);
    return {std::atan(std::sinh(pi * (1 - 2 * point.y / tiles))) * RadToDeg,
            point.x / tiles * 360 - 180};
}

double WrapLongitude(double longitude) {
    // Rounds to the nearest full turn, so 190 becomes -170.
    return std::remainder(longitude, 360.0);
}

Vector2d Destination(Vector2d start, double distanceKm, double bearing) {
    const double angle = distanceKm / EarthRadiusKm;
    const double from = start.x * DegToRad;
    const double heading = bearing * DegToRad;
    const double to = std::asin(std::sin(from) * std::cos(angle) +
                                std::cos(from) * std::sin(angle) * std::cos(heading));
    const double eastwards = std::atan2(std::sin(heading) * std::sin(angle) * std::cos(from),
                                        std::cos(angle) - std::sin(from) * std::sin(to));
    // The longitude is not wrapped and may pass 180 when the path crosses the date line.
    return {to * RadToDeg, start.y + eastwards * RadToDeg};
}

Vector2d DistanceComponentsKm(Vector2d a, Vector2d b) {
    // The arc cosine would turn a rounding error below 1 into ten centimetres.
    if (a == b) return {};
    const double first = a.x * DegToRad;
    const double second = b.x * DegToRad;
    const double span = (a.y - b.y) * DegToRad;
    // Parallels shrink towards the poles, so this takes the mean of the arcs at both latitudes.
    const double eastWest =
        (AngleAlongParallel(first, span) + AngleAlongParallel(second, span)) / 2;
    // The cosine of the difference in latitude; one degree comes to about 111.2 km. The sign is
    // lost, so both components are distances without a direction.
    const double northSouth =
        AngleOf(std::sin(first) * std::sin(second) + std::cos(first) * std::cos(second));
    return Vector2d{eastWest, northSouth} * EarthRadiusKm;
}

}  // namespace vusk::Mercator
