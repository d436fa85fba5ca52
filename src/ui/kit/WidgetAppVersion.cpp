/*
 * Turns a dotted version into a line of markup whenever the widget is enabled.
 */
#include "ui/kit/WidgetAppVersion.h"

#include "platform/base/Text.h"
#include "ui/kit/VuskText.h"

namespace vusk {

std::string WidgetAppVersion::Describe(std::string_view version) {
    const std::vector<std::string> numbers = Text::Split(version, '.');
    const auto number = [&numbers](std::size_t index) {
        // "2.15" has no index 2, so its brackets hold -1, as they do for a part that fails to
        // parse.
        return index < numbers.size() ? Text::ParseInt(numbers[index]).value_or(-1) : -1;
    };
    return fmt::format("Version: {}.{} <size=70%>({})", number(0), number(1), number(2));
}

void WidgetAppVersion::UpdateVersion() {
    if (text) text->SetMarkup(Describe(VUSK_VERSION));
}

}  // namespace vusk

#include "moc_WidgetAppVersion.cpp"
