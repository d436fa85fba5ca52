#pragma once

#include "platform/engine/Random.h"
#include "state/records/PlayerBuilding.h"

namespace vusk {

/// The rules of buildings.
/// Placeholder: it knows next to none yet.
class BuildingTools {
public:
    static std::string NewGuid() { return Random::NewGuid(); }
    bool IsNewBuildingInProgress(const PlayerBuilding& playerBuilding) const {
        return !playerBuilding.IsBuilt();
    }
};

}  // namespace vusk
