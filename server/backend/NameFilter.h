#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vusk::server {
class Content;
}

/// Which names players may show to each other.
namespace vusk::server::NameFilter {

/// In characters.
inline constexpr int Shortest = 3;
inline constexpr int Longest = 25;

bool IsWellFormed(std::string_view name);

/// The category of "blocked_words.json" that the name falls under. Letter case, separators and
/// digits for letters do not hide a word.
std::optional<std::string> FindObjection(Content& content, std::string_view name);

}  // namespace vusk::server::NameFilter
