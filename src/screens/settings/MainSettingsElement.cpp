/*
 * Forwards a row's text, switch picture and click handler to the widgets inside it.
 */
#include "screens/settings/MainSettingsElement.h"

#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void MainSettingsElement::SetButtonText(std::string_view value) {
    vuskButton->SetText(value);
}

void MainSettingsElement::SetIsSwitchedOn(bool value) {
    // The sprites must be stored with "on" first, at index 0.
    spriteSwap->SetSprite(value ? 0 : 1);
}

void MainSettingsElement::AddCallback(Owner* owner, std::function<void()> action) {
    vuskButton->AddOnClickListener(owner, std::move(action));
}

}  // namespace vusk

#include "moc_MainSettingsElement.cpp"
