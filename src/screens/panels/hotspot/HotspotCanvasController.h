#pragma once

#include "platform/engine/Event.h"

namespace vusk {

class HotspotCommands;

/// Opens and closes the hotspot panel.
/// Placeholder: it has no panel yet.
class HotspotCanvasController {
public:
    /// Null while the panel is not loaded.
    HotspotCommands* ShowHotspotCommands() { return nullptr; }

    Event<> OnShowCommands;
    Event<> OnHideCommands;
};

}  // namespace vusk
