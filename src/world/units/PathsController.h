#pragma once

#include <vector>

#include "platform/base/Vectors.h"

namespace vusk {

struct PlayerUnit;

enum class PathType { Normal, Patrol };

/// Keeps the routes of units.
/// Placeholder: it stores none yet.
class PathsController {
public:
    void Set(const PlayerUnit* /*playerUnit*/, PathType /*pathType*/,
             std::vector<Vector2d> /*pathPoints*/) {}
};

}  // namespace vusk
