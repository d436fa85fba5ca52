#pragma once

#include <memory>

#include "ui/popups/VuskPopup.h"

namespace vusk {

struct PlayerHotspot;

/// Celebrates a completed hotspot.
/// Placeholder: it has no template and collects nothing yet.
class PopupHotspotCompleted : public VuskPopup {
public:
    void SetPlayerHotspot(const std::shared_ptr<PlayerHotspot>& /*value*/) {}
};

}  // namespace vusk
