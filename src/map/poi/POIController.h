#pragma once

#include <memory>
#include <vector>

#include "map/geo/ICoords.h"
#include "map/poi/POIType.h"

namespace vusk {

struct PlayerPOI : ICoords {
    Vector2d coords;
    POIType poiType = POIType::Undefined;
    std::string name;

    Vector2d Coords() const override { return coords; }
};

/// Keeps the points of interest that are shown.
/// Placeholder: it knows none yet.
class POIController {
public:
    std::vector<std::shared_ptr<PlayerPOI>> FindPOIsForLocationOps(int /*playArea*/) const {
        return pois;
    }
    const std::vector<std::shared_ptr<PlayerPOI>>& POIs() const { return pois; }

private:
    std::vector<std::shared_ptr<PlayerPOI>> pois;
};

}  // namespace vusk
