/*
 * Keeps texts by key in a map and moves them to and from a JSON file. Values layer: Load parses a
 * file and hands the result to Merge, so a later source overrides an earlier one key by key and
 * leaves the other keys alone.
 */
#include "platform/base/Settings.h"

#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

// A key stored with an empty text answers that empty text; the fallback is for missing keys only.
std::string Settings::Get(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void Settings::Merge(const Settings& other) {
    for (const auto& [key, value] : other.values) Set(key, value);
}

Result<> Settings::Load(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return {};

    const auto text = ReadFile(path);
    if (!text) return Failure{fmt::format("Cannot read {}", path.string())};
    // Parsing into a separate object keeps the current values untouched when the file is
    // malformed.
    Settings stored;
    if (const auto read = FromJsonText(*text, stored.values); !read)
        return Failure{fmt::format("{}: {}", path.string(), read.Error())};
    Merge(stored);
    return {};
}

Result<> Settings::Save(const std::filesystem::path& path) const {
    return WriteFile(path, DumpJson(ToJson(values), 4) + '\n', FileAccess::OwnerOnly);
}

}  // namespace vusk
