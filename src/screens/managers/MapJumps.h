#pragma once

namespace vusk {

struct PlayerBuilding;

/// How the manager leaves for a place on the map.
namespace MapJumps {

constexpr float CloseZoom = 16;

/// Flies to the building, selects it and opens its upgrade panel.
void ToUpgradePanel(const PlayerBuilding& building);

}  // namespace MapJumps

}  // namespace vusk
