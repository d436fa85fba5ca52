#include "ui/popups/PopupResourcesHelpscreen.h"

#include "core/hub/GameController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupResourcesHelpscreen::Awake() {
    // Placeholder: the button opens nothing yet.
}

}  // namespace vusk

#include "moc_PopupResourcesHelpscreen.cpp"
