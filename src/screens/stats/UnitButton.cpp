/*
 * Passes a picture and a background colour on to the items inside the button.
 */
#include "screens/stats/UnitButton.h"

#include "platform/toolkit/Colors.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

void UnitButton::SetSprite(std::string_view sprite) {
    image->SetSprite(sprite);
}

void UnitButton::SetMainColor(Color color) {
    // Qt finds the property by name at run time, so a misspelt name would still compile.
    imageBgCount->setProperty("color", ToQt(color));
}

}  // namespace vusk

#include "moc_UnitButton.cpp"
