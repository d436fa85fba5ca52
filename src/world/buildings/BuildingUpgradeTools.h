#pragma once

namespace vusk {

struct PlayerBuilding;

/// The rules of building upgrades.
/// Placeholder: no building is ever full yet.
class BuildingUpgradeTools {
public:
    bool FindIsBuildingFull(const PlayerBuilding& /*playerBuilding*/) const { return false; }
};

}  // namespace vusk
