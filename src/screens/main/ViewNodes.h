#pragma once

#include <string_view>

/// The names under which the full-screen views stand in the `NavigationGraph`. Each view's template
/// gives its own as `nodeName`.
namespace vusk::ViewNodes {

inline constexpr std::string_view Map = "Main View";
inline constexpr std::string_view Shop = "Shop";
inline constexpr std::string_view Settings = "Settings";
inline constexpr std::string_view Avatar = "Avatar";
inline constexpr std::string_view Mastery = "Mastery";
inline constexpr std::string_view Manager = "Manager";
inline constexpr std::string_view Highscores = "Highscores";
inline constexpr std::string_view CheatMenu = "Cheat Menu";

}  // namespace vusk::ViewNodes
