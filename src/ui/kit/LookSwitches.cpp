/*
 * Switches a button's sprites or a text's colour between looks A and B. The sprite switch also
 * redraws when the button reports a changed look, so a press shows at once.
 */
#include "ui/kit/LookSwitches.h"

#include "platform/toolkit/Colors.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void SwitchButtonSprites::SetColorA(bool value) {
    Publish(isColorA, value);
    Refresh();
}

void SwitchButtonSprites::Awake() {
    if (button) connect(button, &Widget::lookChanged, this, &SwitchButtonSprites::Refresh);
    Refresh();
}

void SwitchButtonSprites::Refresh() {
    if (!image) return;
    const QString& normal = isColorA ? spriteNormalA : spriteNormalB;
    const QString& pressed = isColorA ? spritePressedA : spritePressedB;
    // A look without a pressed sprite keeps its normal one during a press.
    const bool isPressed = button && button->IsPressed() && !pressed.isEmpty();
    image->setProperty("sprite", isPressed ? pressed : normal);
}

void SwitchTextColor::SetColorA(bool value) {
    isColorA = value;
    text->SetColor(FromQt(value ? colorA : colorB));
}

}  // namespace vusk

#include "moc_LookSwitches.cpp"
