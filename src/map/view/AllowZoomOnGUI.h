#pragma once

#include "platform/engine/Behaviour.h"

namespace vusk {

/// Marks a piece of the interface through which the map may be zoomed. Nothing looks for it.
class AllowZoomOnGUI final : public Behaviour {};

}  // namespace vusk
