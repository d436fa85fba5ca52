#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk {

/// The folder in which this device keeps the game's data. Names are relative to it.
class ProfileFiles {
public:
    explicit ProfileFiles(std::filesystem::path folder) : folder(std::move(folder)) {}
    virtual ~ProfileFiles() = default;

    std::filesystem::path PathOf(std::string_view name) const { return folder / name; }

    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// Whatever happens, the file has either its old content or the new.
    virtual Result<> Write(std::string_view name, std::string_view content);
    /// Removes a file, or a folder with all in it. A missing one counts as removed.
    Result<> Delete(std::string_view name);

    /// None when the system does not tell.
    virtual std::optional<std::uint64_t> FreeBytes() const;
    std::optional<std::uint64_t> TotalBytes() const;

private:
    std::filesystem::path folder;
};

}  // namespace vusk
