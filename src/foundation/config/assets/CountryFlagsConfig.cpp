/*
 * Turns a country code into the name of its flag sprite, provided the atlas folder holds an SVG
 * file for it; an empty name means no flag.
 */
#include "foundation/config/assets/CountryFlagsConfig.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vusk {

std::string CountryFlagsConfig::FindSprite(std::string_view homeBaseTwoLetterCode) const {
    // Codes come from other players' profiles, so only letters may reach the path.
    const std::string code = Text::ToLower(homeBaseTwoLetterCode);
    if (!std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; })) return {};

    std::error_code unreadable;
    // The overload with an error code does not throw, so a folder that cannot be read counts as a
    // missing flag.
    if (!std::filesystem::exists(atlas / (code + ".svg"), unreadable)) return {};
    // With an atlas folder named "flags", the code "DE" gives "flags/de".
    return atlas.filename().string() + "/" + code;
}

std::string CountryFlagsConfig::FindSpriteSafe(std::string_view homeBaseTwoLetterCode) const {
    if (std::string sprite = FindSprite(homeBaseTwoLetterCode); !sprite.empty()) return sprite;
    Log::Warning(
        "Two Letter Code '{}' could not be found in the flags atlas! Using XX flag as fallback",
        homeBaseTwoLetterCode);
    return FindSprite("xx");
}

}  // namespace vusk
