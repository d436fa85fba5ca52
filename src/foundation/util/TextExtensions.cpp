/*
 * Fills numbered placeholders and reshapes texts for display. The Format templates of the header
 * turn their arguments into strings and leave the replacing to ReplaceNumbered.
 */
#include "foundation/util/TextExtensions.h"

#include <algorithm>

#include "platform/base/Text.h"

namespace vusk::CommonExtensions {

std::string detail::ReplaceNumbered(std::string_view text, std::string_view before,
                                    std::string_view after,
                                    const std::vector<std::string>& values) {
    std::string result(text);
    // Each pass works on the result of the one before, so a value may itself bring in a later
    // placeholder: "{0}" with the values "{1}" and "x" ends as "x".
    for (std::size_t i = 0; i < values.size(); ++i)
        result = Text::Replace(result, fmt::format("{}{}{}", before, i, after), values[i]);
    return result;
}

std::string SplitCamelCase(std::string_view input) {
    std::string spaced;
    for (const char character : input) {
        // Only A to Z count as capitals, and each gets its own space: "ABC" becomes "A B C". Trim
        // takes off the space before a leading capital.
        if (character >= 'A' && character <= 'Z') spaced += ' ';
        spaced += character;
    }
    return std::string(Text::Trim(spaced));
}

std::string ReplaceNewline(std::string_view value) {
    return Text::Replace(value, "\n", "\\n");
}

}  // namespace vusk::CommonExtensions

namespace vusk::VuskExtensions {

std::string ClampLength(std::string_view text, int length) {
    // Cutting in UTF-32 keeps characters of several bytes whole. A negative length counts as 0,
    // and one beyond the end gives the whole text.
    const auto characters = ToQt(text).toStdU32String();
    const auto count = static_cast<std::size_t>(std::max(length, 0));
    return QString::fromStdU32String(characters.substr(0, count)).toStdString();
}

bool IsValidStreetName(std::string_view text) {
    const auto isLetter = [](char32_t character) { return QChar::isLetter(character); };
    return std::ranges::count_if(ToQt(text).toStdU32String(), isLetter) > 1;
}

int RemoveAllNullOrWhitespace(std::vector<std::string>& list) {
    return static_cast<int>(std::erase_if(list, Text::IsBlank));
}

}  // namespace vusk::VuskExtensions
