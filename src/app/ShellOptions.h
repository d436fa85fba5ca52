#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/Result.h"

namespace vusk {

/// What the command line asks of the desktop shell.
struct ShellOptions {
    /// `arguments` begins with the program's name.
    static Result<ShellOptions> Parse(const std::vector<std::string>& arguments);
    static std::string HelpText();

    std::filesystem::path profile;
    /// Empty for the built-in server.
    std::string serverUrl;
    bool isDev = false;
    bool wantsHelp = false;
};

}  // namespace vusk
