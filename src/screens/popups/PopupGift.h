#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

/// Shows what a location gift holds.
/// Placeholder: it has no template and gives nothing yet.
class PopupGift : public VuskPopup {};

}  // namespace vusk
