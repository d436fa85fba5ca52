/*
 * Passes the name and description of the selected thing straight to two text elements; the name is
 * read back from its element, so no separate copy is kept here.
 */
#include "screens/panels/AbstractSelectionDisplay.h"

#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

std::string AbstractSelectionDisplay::SelectionName() const {
    return textSelectionName->GetText();
}

void AbstractSelectionDisplay::SetSelectionName(std::string_view plain) {
    textSelectionName->SetText(plain);
}

void AbstractSelectionDisplay::SetSelectionDescription(std::string_view plain) {
    textSelectionDescription->SetText(plain);
}

}  // namespace vusk

#include "moc_AbstractSelectionDisplay.cpp"
