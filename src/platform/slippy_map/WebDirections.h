#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vectors.h"

namespace vusk {
class Owner;
}

/// The map's own directions service: an OSRM route endpoint at the setting "mapDirectionsUrl", by
/// default the local server's. The game's units take their routes from `VuskRoutingService`.
namespace vusk::WebDirections {

/// The first route of the answer.
struct Answer {
    bool isFound = false;
    std::vector<Vector2d> points;
    std::vector<std::string> instructions;
    std::string rawResponse;
};

void Find(const Owner* owner, const std::vector<Vector2d>& waypoints,
          std::function<void(const Answer&)> callback);

}  // namespace vusk::WebDirections
