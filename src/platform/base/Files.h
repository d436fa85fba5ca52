#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

namespace vusk {

/// Where a file that ships with the game lies, such as "tables/Units.csv".
std::filesystem::path ContentPath(std::string_view relative = {});

/// None when the file is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Default, OwnerOnly };

/// Writes a temporary file and renames it over the old one, so that a crash or a full disk leaves
/// either the old content or the new. Makes missing folders.
Result<> WriteFile(const std::filesystem::path& path, std::string_view content,
                   FileAccess access = FileAccess::Default);

/// Adds a line to a log file, or several joined by "\n": all of them, or nothing when they do not
/// fit on the disk. One that has grown large is set aside as "<name>.old" first, so that the two
/// never fill the disk.
Result<> AppendToLog(const std::filesystem::path& path, std::string_view line);

/// The folder's files with that extension (".csv"), sorted by name.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder,
                                             std::string_view extension);

}  // namespace vusk
