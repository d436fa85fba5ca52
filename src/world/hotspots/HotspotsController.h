#pragma once

#include <memory>

namespace vusk {

struct PlayerHotspot;

/// Spawns and finishes the hotspots.
/// Placeholder: it does neither yet.
class HotspotsController {
public:
    void RollNextHotspotCheckTime() {}
    std::shared_ptr<PlayerHotspot> FindHotspotForNextOp() const { return nullptr; }
    void FinishHotspot(const std::shared_ptr<PlayerHotspot>& /*hotspot*/) {}
};

}  // namespace vusk
