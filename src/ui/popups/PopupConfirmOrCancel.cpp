/*
 * Reports the player's choice to a single callback, then hides the popup.
 */
#include "ui/popups/PopupConfirmOrCancel.h"

#include "platform/base/Log.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupConfirmOrCancel::SetCallback(std::function<void(bool)> value) {
    if (callback) Log::Error("Callback will be overwritten.");
    callback = std::move(value);
}

void PopupConfirmOrCancel::Awake() {
    buttonConfirm->AddOnClickListener(this, [this] { Answer(true); });
    if (buttonCancel) buttonCancel->AddOnClickListener(this, [this] { Answer(false); });
}

void PopupConfirmOrCancel::Answer(bool isConfirmed) {
    // The test itself sets isAnswered, before the callback runs, so a second click cannot answer
    // again, even from inside the callback.
    if (IsHiding() || std::exchange(isAnswered, true)) return;
    if (callback) callback(isConfirmed);
    Hide();
}

}  // namespace vusk

#include "moc_PopupConfirmOrCancel.cpp"
