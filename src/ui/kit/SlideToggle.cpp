/*
 * Each tap flips the published side, shows that side's item and only then raises the event, so
 * listeners read the new side.
 */
#include "ui/kit/SlideToggle.h"

#include "ui/kit/VuskButton.h"

namespace vusk {

void SlideToggle::SetIsLeft(bool value) {
    Publish(isLeft, value);
    if (goLeft) goLeft->setVisible(value);
    if (goRight) goRight->setVisible(!value);
}

void SlideToggle::Awake() {
    SetIsLeft(isLeft);
    buttonToggle->AddOnClickListener(this, [this] {
        SetIsLeft(!isLeft);
        OnToggleChanged(*this);
    });
}

}  // namespace vusk

#include "moc_SlideToggle.cpp"
