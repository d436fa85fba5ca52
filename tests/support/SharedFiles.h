#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

namespace vusk::test {

/// A file of real data, such as "maps/malta.osm.pbf", in the folder that VUSK_SHARED names. None
/// without that variable, and then the test skips.
inline std::optional<std::filesystem::path> SharedFile(std::string_view name) {
    const char* folder = std::getenv("VUSK_SHARED");
    if (!folder) return std::nullopt;
    return std::filesystem::path(folder) / name;
}

}  // namespace vusk::test
