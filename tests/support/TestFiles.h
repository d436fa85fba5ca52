#pragma once

#include <QTemporaryDir>
#include <filesystem>

#include "platform/device/ProfileFiles.h"

namespace vusk::test {

/// A folder that is removed with all in it.
class TempFolder {
public:
    std::filesystem::path Path() const { return folder.path().toStdString(); }

private:
    QTemporaryDir folder;
};

/// A device's files in a temporary folder, on a disk that can run full.
class TestFiles final : private TempFolder, public ProfileFiles {
public:
    TestFiles() : ProfileFiles(Path()) {}

    Result<> Write(std::string_view name, std::string_view content) override {
        if (content.size() > freeBytes) return Failure{"No space left on device"};
        return ProfileFiles::Write(name, content);
    }

    std::optional<std::uint64_t> FreeBytes() const override { return freeBytes; }

    std::uint64_t freeBytes = 1ULL << 36U;
};

}  // namespace vusk::test
