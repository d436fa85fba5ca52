#pragma once

#include <vector>

#include "platform/base/Vectors.h"

/// Planning of patrol routes.
namespace vusk::PatrolTools {

/// The key points in the order of a short round trip from the first, which is not repeated.
std::vector<Vector2d> ComputeRoute(const std::vector<Vector2d>& keypoints);

}  // namespace vusk::PatrolTools
