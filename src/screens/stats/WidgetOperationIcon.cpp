/*
 * Keeps whether the operation's icon is lit and paints it in the matching one of the template's
 * two colours.
 */
#include "screens/stats/WidgetOperationIcon.h"

#include "ui/kit/VuskImage.h"

namespace vusk {

void WidgetOperationIcon::SetIsEnabled(bool value) {
    isLit = value;
    imageIcon->setProperty("color", isLit ? colorEnabled : colorDisabled);
}

}  // namespace vusk

#include "moc_WidgetOperationIcon.cpp"
