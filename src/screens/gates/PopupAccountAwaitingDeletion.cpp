/*
 * Offers one button that runs the opener's callback and then locks itself. The popup doesn't hide
 * here, even after the press.
 */
#include "screens/gates/PopupAccountAwaitingDeletion.h"

#include "platform/base/Log.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PopupAccountAwaitingDeletion::Awake() {
    textDaysUntilDeletion->SetParameterValue("DAYS_UNTIL_DELETION", "30");
    buttonStopDeletion->AddOnClickListener(this, [this] {
        if (onStopDeletion) onStopDeletion();
        // Locks the button whether or not a callback was set, so the request goes out once.
        buttonStopDeletion->SetButtonInteractable(false);
    });
}

void PopupAccountAwaitingDeletion::SetCallback(std::function<void()> callback) {
    // Only one callback is held: a second one replaces the first, and this is logged as an error.
    if (onStopDeletion) Log::Error("Callback will be overwritten.");
    onStopDeletion = std::move(callback);
}

}  // namespace vusk

#include "moc_PopupAccountAwaitingDeletion.cpp"
