#pragma once

#include <vector>

#include "platform/base/Vectors.h"

/// Shapes on an earth that is taken to be flat around them.
namespace vusk::GeoUtils {

/// Anticlockwise from due east; the first point is not repeated.
std::vector<Vector2d> GetPointsOnCircle(Vector2d coords, double radiusKm, int numPoints);

}  // namespace vusk::GeoUtils
