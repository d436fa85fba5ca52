#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vusk {

/// The flags of the countries.
struct CountryFlagsConfig {
    /// A group of sprites named by lower-case two-letter code, with "xx" for an unknown country.
    std::filesystem::path atlas;

    std::string FindSprite(std::string_view homeBaseTwoLetterCode) const;
    /// Warns about a code without a flag and answers the unknown country's.
    std::string FindSpriteSafe(std::string_view homeBaseTwoLetterCode) const;
};

}  // namespace vusk
