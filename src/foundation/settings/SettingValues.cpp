/*
 * Turns stored texts into booleans and numbers on request. The two number getters share one
 * template, which looks in the cache for its type first and otherwise finds the text, parses it
 * and keeps the result. Booleans are compared afresh at each call. The caches are mutable, so even
 * a const read may change the object.
 */
#include "foundation/settings/SettingValues.h"

#include "platform/base/Text.h"

namespace vusk {
namespace {

// "(1,5)" becomes "-1.5" and "3-" becomes "-3". Since every comma turns into a point, "1,234"
// reads as 1.234, not as a thousand.
std::optional<double> ParseDecimal(std::string_view written) {
    std::string text = Text::Replace(Text::Trim(written), ",", ".");
    if (text.starts_with('(') && text.ends_with(')')) text = "-" + text.substr(1, text.size() - 2);
    else if (text.ends_with('-') || text.ends_with('+'))
        text = text.back() + text.substr(0, text.size() - 1);
    return Text::ParseDouble(text);
}

template <class Number, class Parse>
std::optional<Number> FindNumber(const SettingValues& values, SettingValues::ByKey<Number>& cache,
                                 std::string_view key, Parse parse) {
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    const std::string* text = values.FindText(key);
    const std::optional<Number> number = text ? parse(*text) : std::nullopt;
    // A missing or unreadable text is not cached, so it is looked up and parsed again at each
    // call.
    if (number) cache.emplace(key, *number);
    return number;
}

}  // namespace

const std::string* SettingValues::FindText(std::string_view key) const {
    const auto entry = texts.find(key);
    return entry == texts.end() ? nullptr : &entry->second;
}

std::optional<bool> SettingValues::FindBool(std::string_view key) const {
    const std::string* text = FindText(key);
    if (text && Text::EqualsIgnoreCase(Text::Trim(*text), "True")) return true;
    if (text && Text::EqualsIgnoreCase(Text::Trim(*text), "False")) return false;
    return std::nullopt;
}

std::optional<int> SettingValues::FindInt(std::string_view key) const {
    return FindNumber(*this, intCache, key, Text::ParseInt);
}

std::optional<double> SettingValues::FindDouble(std::string_view key) const {
    return FindNumber(*this, doubleCache, key, ParseDecimal);
}

}  // namespace vusk
