#pragma once

#include <functional>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Behaviour.h"

namespace vusk {

/// Placeholder: it asks no server yet, and a route is its waypoints.
class VuskRoutingService : public Behaviour {
public:
    void GetRouteAsync(std::vector<Vector2d> waypoints,
                       std::function<void(std::vector<Vector2d>)> callback) {
        if (callback) callback(std::move(waypoints));
    }
};

}  // namespace vusk
