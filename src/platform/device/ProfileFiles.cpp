/*
 * Resolves names against the profile folder and does the file work there, reporting trouble
 * through return values: the filesystem calls take an error code instead of throwing.
 */
#include "platform/device/ProfileFiles.h"

#include <fmt/core.h>

#include "platform/base/Files.h"

namespace vusk {

bool ProfileFiles::Exists(std::string_view name) const {
    std::error_code error;
    // An error while looking, such as a denied folder, answers false.
    return std::filesystem::exists(PathOf(name), error);
}

std::optional<std::string> ProfileFiles::Read(std::string_view name) const {
    return ReadFile(PathOf(name));
}

Result<> ProfileFiles::Write(std::string_view name, std::string_view content) {
    return WriteFile(PathOf(name), content);
}

Result<> ProfileFiles::Delete(std::string_view name) {
    std::error_code error;
    // For a missing path remove_all removes nothing and sets no error, so that counts as success.
    std::filesystem::remove_all(PathOf(name), error);
    if (error) return Failure{fmt::format("Cannot delete {}: {}", name, error.message())};
    return {};
}

std::optional<std::uint64_t> ProfileFiles::FreeBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    // `available` is what an unprivileged process may use, which can be less than all free space.
    return error ? std::nullopt : std::optional(space.available);
}

std::optional<std::uint64_t> ProfileFiles::TotalBytes() const {
    std::error_code error;
    const auto space = std::filesystem::space(folder, error);
    return error ? std::nullopt : std::optional(space.capacity);
}

}  // namespace vusk
