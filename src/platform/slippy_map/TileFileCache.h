#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace vusk {

/// Keeps downloaded tiles on the device for a week. When it outgrows its limit, the oldest files
/// go. It may be used from any thread.
class TileFileCache {
public:
    static constexpr int DefaultMaxSizeMegabytes = 100;

    explicit TileFileCache(std::filesystem::path folder,
                           int maxSizeMegabytes = DefaultMaxSizeMegabytes)
        : folder(std::move(folder)), maxSizeMegabytes(maxSizeMegabytes) {}

    /// While off, nothing is read or written.
    bool UsesFiles() const { return usesFiles; }
    void SetUsesFiles(bool value) { usesFiles = value; }
    int MaxSizeMegabytes() const { return maxSizeMegabytes; }
    std::uint64_t SizeBytes();

    /// A tile is known by the path of its address: tokens and ports change, the picture does not.
    std::optional<std::string> Read(const std::string& url) const;
    void Write(const std::string& url, std::string_view bytes);

private:
    std::filesystem::path PathOf(const std::string& url) const;
    std::uint64_t& KnownSize();
    void Trim();

    std::filesystem::path folder;
    int maxSizeMegabytes;
    std::atomic<bool> usesFiles = true;
    std::mutex mutex;
    std::optional<std::uint64_t> size;  // Measured when first needed.
};

}  // namespace vusk
