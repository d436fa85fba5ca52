#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Filling in and reshaping texts.
namespace vusk::CommonExtensions {
namespace detail {

/// Replaces `before` + i + `after` by the i-th value, the lowest i first.
std::string ReplaceNumbered(std::string_view text, std::string_view before, std::string_view after,
                            const std::vector<std::string>& values);

template <class T>
std::string ToText(const T& value) {
    return fmt::format("{}", value);
}

template <class T>
std::string ToText(const std::optional<T>& value) {
    return value ? ToText(*value) : "";
}

}  // namespace detail

/// Fills in "{0}", "{1}" and so on. Any other brace stays, so it suits texts from tables.
template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return detail::ReplaceNumbered(text, "{", "}", {detail::ToText(args)...});
}

/// Fills in "%0" to "%9".
template <class... Args>
std::string FormatPercent(std::string_view text, const Args&... replacements) {
    return detail::ReplaceNumbered(text, "%", "", {detail::ToText(replacements)...});
}

/// "HelloWorld" gives "Hello World".
std::string SplitCamelCase(std::string_view input);
/// Each line feed becomes a backslash and an "n".
std::string ReplaceNewline(std::string_view value);

}  // namespace vusk::CommonExtensions

namespace vusk::VuskExtensions {

/// The first `length` characters, never a part of one.
std::string ClampLength(std::string_view text, int length);
/// It holds at least two letters, of any alphabet.
bool IsValidStreetName(std::string_view text);
/// Answers how many were removed.
int RemoveAllNullOrWhitespace(std::vector<std::string>& list);

}  // namespace vusk::VuskExtensions
