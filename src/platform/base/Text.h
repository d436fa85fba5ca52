#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vusk {

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace vusk

/// Routines on UTF-8 text. None of them depends on the device's locale.
namespace vusk::Text {

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
inline bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text, but for white space around it, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Answers finite numbers only.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace vusk::Text
