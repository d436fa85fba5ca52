/*
 * Connects the FAQ button to the game controller's help link.
 */
#include "progression/combo/PopupCombometerHelpscreen.h"

#include "core/hub/GameController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupCombometerHelpscreen::Start() {
    // The button is optional; a template without it simply gets no listener.
    if (buttonFAQ) buttonFAQ->AddOnClickListener(this, &PopupCombometerHelpscreen::OnButtonFAQ);
}

void PopupCombometerHelpscreen::OnButtonFAQ() {
    gameController->OpenURLHelp();
}

}  // namespace vusk

#include "moc_PopupCombometerHelpscreen.cpp"
