#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

/// Shows what a finished operation pays, and collects it.
/// Placeholder: it has no template and collects nothing yet.
class PopupCollectOpReward : public VuskPopup {
public:
    void AutoCollectWithoutInterstitial() {}
};

}  // namespace vusk
