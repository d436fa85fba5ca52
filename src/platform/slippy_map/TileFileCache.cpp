/*
 * Stores each tile as a file named by a hash of its address's path, and keeps a running total of
 * their sizes. Reading judges a file by its age alone and takes no lock. Writing holds the mutex
 * while it replaces a file, corrects the total and trims the folder.
 */
#include "platform/slippy_map/TileFileCache.h"

#include <fstream>

#include "platform/base/Digest.h"
#include "platform/base/Files.h"
#include "platform/net/Http.h"

namespace vusk {
namespace {

namespace fs = std::filesystem;

constexpr const char* Extension = ".tile";
constexpr std::chrono::days LongestStay{7};

// A missing file counts as 0 bytes, so a first write subtracts nothing.
std::uint64_t SizeOf(const fs::path& path) {
    std::error_code error;
    const std::uint64_t size = fs::file_size(path, error);
    return error ? 0 : size;
}

/// The earliest time there is for a missing file.
fs::file_time_type WrittenAt(const fs::path& path) {
    std::error_code error;
    return fs::last_write_time(path, error);
}

}  // namespace

std::uint64_t TileFileCache::SizeBytes() {
    const std::scoped_lock lock(mutex);
    return KnownSize();
}

std::optional<std::string> TileFileCache::Read(const std::string& url) const {
    const fs::path path = PathOf(url);
    if (!usesFiles || WrittenAt(path) < fs::file_time_type::clock::now() - LongestStay)
        return std::nullopt;
    return ReadFile(path);
}

void TileFileCache::Write(const std::string& url, std::string_view bytes) {
    if (!usesFiles) return;
    const std::scoped_lock lock(mutex);
    const fs::path path = PathOf(url);
    std::uint64_t& total = KnownSize();
    // A file about to be overwritten leaves the total first, or it would count twice. The `min`
    // keeps the unsigned total from wrapping below zero.
    total -= std::min(total, SizeOf(path));

    // Not worth a flush to the disk: a torn tile fails to decode and is fetched again.
    std::error_code error;
    fs::create_directories(folder, error);
    std::ofstream(path, std::ios::binary) << bytes;
    total += SizeOf(path);
    Trim();
}

fs::path TileFileCache::PathOf(const std::string& url) const {
    return folder / (Digest::ToHex(Digest::Sha1(HttpRequest{.url = url}.Path())) + Extension);
}

// Call with the mutex held. The folder is listed once; later the total is only adjusted.
std::uint64_t& TileFileCache::KnownSize() {
    if (!size) {
        size = 0;
        for (const fs::path& path : ListFiles(folder, Extension)) *size += SizeOf(path);
    }
    return *size;
}

// Needs `size` measured, as `Write` does beforehand. With a limit of 100 MB, files go until 75 MB
// or less remain.
void TileFileCache::Trim() {
    const std::uint64_t limit = static_cast<std::uint64_t>(maxSizeMegabytes) << 20U;
    if (*size <= limit) return;

    std::multimap<fs::file_time_type, fs::path> oldestFirst;
    for (fs::path& path : ListFiles(folder, Extension)) oldestFirst.emplace(WrittenAt(path), path);
    // Well below the limit, so that the folder is not listed for every new tile.
    for (const auto& [time, path] : oldestFirst) {
        if (*size <= limit / 4 * 3) break;
        const std::uint64_t freed = SizeOf(path);
        if (std::error_code error; fs::remove(path, error)) *size -= std::min(*size, freed);
    }
}

}  // namespace vusk
