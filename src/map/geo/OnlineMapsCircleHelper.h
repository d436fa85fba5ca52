#pragma once

#include <span>

#include "platform/slippy_map/Mercator.h"

/// Circles that look round on the map.
namespace vusk::OnlineMapsCircleHelper {

/// Fills all of `points`, clockwise from due east. The radius is the ground distance to the east.
void ComputeCirclePoints(std::span<LngLat> points, LngLat center, float radiusMeters);

}  // namespace vusk::OnlineMapsCircleHelper
