/*
 * Shows a number with optional markup around it, a picture, and an optional enlarged picture that
 * pops out. The setters here store a value and call the virtual UpdateUI, so a subclass redraws in
 * its own way. The pop-out opens on a button click and closes on the next finger down or when the
 * widget is disabled.
 */
#include "ui/currency/IconWithAmount.h"

#include "platform/toolkit/Fingers.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void IconWithAmount::Awake() {
    if (!popoutButton) return;
    popoutButton->AddOnClickListener(this, [this] { ShowPopout(true); });
    ShowPopout(false);
}

void IconWithAmount::OnEnable() {
    if (popoutIconObject) fingers->OnFingerDown.Subscribe(this, [this] { ShowPopout(false); });
}

void IconWithAmount::OnDisable() {
    // Pairs with the subscription in OnEnable, so a disabled widget does not react to touches.
    if (popoutIconObject) fingers->OnFingerDown.Unsubscribe(this);
    ShowPopout(false);
}

void IconWithAmount::ShowPopout(bool value) {
    if (popoutIconObject) popoutIconObject->setVisible(value);
}

void IconWithAmount::SetAmount(std::int64_t value) {
    amount = value;
    UpdateUI();
}

void IconWithAmount::SetSprite(std::string value) {
    sprite = std::move(value);
    UpdateUI();
}

void IconWithAmount::SetPopoutIconSprite(std::string value) {
    popoutIconSprite = std::move(value);
    UpdateUI();
}

void IconWithAmount::SetTextPostfix(std::string value) {
    textPostfix = std::move(value);
    UpdateUI();
}

void IconWithAmount::UpdateUI() {
    ShowNumber(std::to_string(amount));
    // An empty name means that none was set, and the template's own picture stays.
    if (icon && !sprite.empty()) icon->SetSprite(sprite);
    if (popoutIcon && !popoutIconSprite.empty()) popoutIcon->SetSprite(popoutIconSprite);
}

}  // namespace vusk

#include "moc_IconWithAmount.cpp"
