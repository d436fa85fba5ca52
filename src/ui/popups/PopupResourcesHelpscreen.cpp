/*
 * On `Awake`, connects the FAQ button to `GameController`, which opens the help page.
 */
#include "ui/popups/PopupResourcesHelpscreen.h"

#include "core/hub/GameController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupResourcesHelpscreen::Awake() {
    buttonOpenFAQ->AddOnClickListener(this, [this] { gameController->OpenURLHelp(); });
}

}  // namespace vusk

#include "moc_PopupResourcesHelpscreen.cpp"
