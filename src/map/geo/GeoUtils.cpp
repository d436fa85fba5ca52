/*
 * Converts the radius into degrees once for each axis, then walks round the centre in equal
 * angles.
 */
#include "map/geo/GeoUtils.h"

#include "platform/base/Math.h"

namespace vusk::GeoUtils {

constexpr double EarthRadiusM = 6'378'137;

std::vector<Vector2d> GetPointsOnCircle(Vector2d coords, double radiusKm, int numPoints) {
    const double northwards = radiusKm * 1000 / EarthRadiusM * Math::RadToDeg;
    // Degrees of longitude shrink with the cosine of the latitude, so at 60° the offset doubles.
    const double eastwards = northwards / std::cos(coords.x * Math::DegToRad);
    std::vector<Vector2d> points;
    for (int i = 0; i < numPoints; ++i) {
        const double angle = 2 * std::numbers::pi * i / numPoints;
        points.push_back(coords +
                         Vector2d{std::sin(angle) * northwards, std::cos(angle) * eastwards});
    }
    return points;
}

}  // namespace vusk::GeoUtils
