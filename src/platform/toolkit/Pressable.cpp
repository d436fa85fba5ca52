/*
 * Turns a finished tap into a click: subscribers of OnClicked run first, then the template hears
 * the signal.
 */
#include "platform/toolkit/Pressable.h"

namespace vusk {

void Pressable::InvokeClick() {
    OnClicked();
    emit clicked();
}

void Pressable::OnPointerClick(const PointerEvent& /*event*/) {
    if (CanClick()) InvokeClick();
}

}  // namespace vusk

#include "moc_Pressable.cpp"
