#include "screens/naming/PopupWithTextInput.h"

#include "screens/naming/AbstractWidgetTextInput.h"

namespace vusk {

void PopupWithTextInput::Awake() {
    widget->OnConfirm.Subscribe(this, [this](bool success) {
        if (!IsHiding()) Hide();
        if (success) AnnounceName();
    });
    // The keyboard must not confirm what the player has just closed.
    OnHideStart.Subscribe(this, [this] { widget->setEnabled(false); });
}

}  // namespace vusk

#include "moc_PopupWithTextInput.cpp"
