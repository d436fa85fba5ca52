#pragma once

#include <memory>
#include <vector>

#include "map/geo/ICoords.h"

namespace vusk {

struct PlayerPOI : ICoords {
    Vector2d coords;

    Vector2d Coords() const override { return coords; }
};

/// Keeps the points of interest that are shown.
/// Placeholder: it knows none yet.
class POIController {
public:
    const std::vector<std::shared_ptr<PlayerPOI>>& POIs() const { return pois; }

private:
    std::vector<std::shared_ptr<PlayerPOI>> pois;
};

}  // namespace vusk
