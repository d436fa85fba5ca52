/*
 * Trims, compares, cuts and parses UTF-8 text. Case work goes through Qt's Unicode strings, while
 * searching and splitting work on bytes. The number parsers share one template that accepts a text
 * only as a whole and answers nothing otherwise.
 */
#include "platform/base/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace vusk::Text {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so one plus is dropped here. "+5" gives 5, while
    // "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both checks are needed: "12a" parses as 12 without an error but stops before the end, and a
    // number too large for the type reports an error.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

// The answer is a view into the caller's text, so it is valid only as long as that text. For "  ab
// " the first kept index is 2 and the last 3, which gives a length of 2.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return "";
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    return ToQt(text).toLower().toStdString();
}

std::string ToUpper(std::string_view text) {
    return ToQt(text).toUpper().toStdString();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return ToQt(a).compare(ToQt(b), Qt::CaseInsensitive) == 0;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match forever without consuming anything, so it leaves the text
    // unchanged. Inserted text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    while (!from.empty()) {
        const auto at = text.find(from);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const auto at = text.find(separator);
        // Without a further separator `at` is npos, and substr then takes the whole rest. "a,,b"
        // gives "a", "" and "b"; an empty text gives one empty piece.
        pieces.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // std::from_chars also reads "inf" and "nan" as numbers, which this turns into no answer.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace vusk::Text
