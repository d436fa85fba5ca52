#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/Settings.h"

namespace vusk {

/// The public map services of `--live`, as a profile's "live.json" names them. Without a token the
/// map has one plain style, no places, and Nominatim as its only geocoder.
class LiveServices {
public:
    /// A missing file is written with the defaults, for the player to edit.
    static Result<LiveServices> Load(const std::filesystem::path& file);

    /// What the backend must tell the game.
    std::map<std::string, std::string> TitleData() const;
    Settings GameSettings() const;
    /// How the services' operators can reach the player; may be empty.
    std::string Contact() const { return values.Get("contact"); }

private:
    std::string Address(std::string_view key) const;
    std::string Token() const;

    Settings values;
};

}  // namespace vusk
