/*
 * Passes text, length limit and focus on to the template's input item, which holds the text
 * itself.
 */
#include "ui/kit/InputField.h"

#include "platform/base/Text.h"

namespace vusk {

std::string InputField::GetText() const {
    return textInput ? textInput->property("text").toString().toStdString() : "";
}

void InputField::SetText(std::string_view value) {
    textInput->setProperty("text", ToQt(value));
}

void InputField::SetCharacterLimit(int limit) {
    // Zero or a negative limit becomes the largest int, in effect no limit.
    textInput->setProperty("maximumLength", limit > 0 ? limit : std::numeric_limits<int>::max());
}

void InputField::Activate() {
    textInput->forceActiveFocus();
}

}  // namespace vusk

#include "moc_InputField.cpp"
