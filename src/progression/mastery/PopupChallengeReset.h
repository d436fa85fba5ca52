#pragma once

#include "ui/popups/VuskPopup.h"

namespace vusk {

/// Tells the player that the combo meter has started over.
/// Placeholder: it has no template yet.
class PopupChallengeReset : public VuskPopup {
public:
    void SetComboLevel(int /*value*/) {}
};

}  // namespace vusk
