/*
 * Each switch publishes the state and recolours whichever optional parts exist; the text version
 * runs the base step first.
 */
#include "ui/kit/TabButton.h"

#include "platform/toolkit/Colors.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void TabButton::SetIsTabActive(bool value) {
    Publish(isTabActive, value);
    // The colour names follow the icon: the background takes the opposite one.
    if (bg) bg->setProperty("color", value ? colorIconNormal : colorIconSelected);
    if (icon) icon->setProperty("color", value ? colorIconSelected : colorIconNormal);
}

void TabButtonWithText::SetIsTabActive(bool value) {
    TabButton::SetIsTabActive(value);
    if (Label()) Label()->SetColor(FromQt(value ? colorTextSelected : colorTextNormal));
}

}  // namespace vusk

#include "moc_TabButton.cpp"
