#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Vectors.h"

namespace vusk {

/// What the command line asks of the desktop shell.
struct ShellOptions {
    /// `arguments` begins with the program's name.
    static Result<ShellOptions> Parse(const std::vector<std::string>& arguments);
    static std::string HelpText();
    /// The folder of the profile of that name, in the user's data folder.
    static std::filesystem::path DefaultProfile(std::string_view name);

    /// Empty for the default profile of the built-in server's map, which only that map can name.
    std::filesystem::path profile;
    /// Empty for the generated town.
    std::filesystem::path mapFile;
    /// None for the middle of the map or, when live, the system's position.
    std::optional<Vector2d> position;
    /// Empty for the built-in server.
    std::string serverUrl;
    bool isLive = false;
    bool isDev = false;
    bool wantsHelp = false;
};

/// Reads "LAT,LON" in degrees.
std::optional<Vector2d> ParsePosition(std::string_view text);
bool IsWebAddress(std::string_view text);

}  // namespace vusk
