#pragma once

#include "platform/base/Vectors.h"

/// Great-circle distances, in metres.
namespace vusk::MapMath {

double Distance(double lat1, double lng1, double lat2, double lng2);
double Distance(Vector2d p0, Vector2d p1);

}  // namespace vusk::MapMath
