/*
 * Serves both buttons with one handler, which reports true for confirm and false for cancel and
 * then hides the popup.
 */
#include "screens/gates/PopupConfirmAccountDeletion.h"

#include "platform/base/Log.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupConfirmAccountDeletion::Awake() {
    for (VuskButton* button : {buttonConfirm, buttonCancel})
        button->AddOnClickListener(this, [this, button] {
            // A second press while the popup is closing is ignored, so the callback can't get two
            // answers.
            if (IsHiding()) return;
            if (callback) callback(button == buttonConfirm);
            Hide();
        });
}

void PopupConfirmAccountDeletion::SetCallback(std::function<void(bool)> value) {
    if (callback) Log::Error("Callback will be overwritte.");
    callback = std::move(value);
}

}  // namespace vusk

#include "moc_PopupConfirmAccountDeletion.cpp"
