#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace vusk {

/// What differs between deployments: addresses, secrets and switches, as texts by key. On disk it
/// is a JSON object of texts.
class Settings {
public:
    /// "true" in a game that was started for development: it shows the developer tools.
    static constexpr std::string_view DeveloperToolsKey = "dev";

    std::string Get(std::string_view key, std::string_view fallback = {}) const;
    bool IsOn(std::string_view key) const { return Get(key) == "true"; }
    bool Has(std::string_view key) const { return values.contains(key); }
    void Set(std::string key, std::string value) { values[std::move(key)] = std::move(value); }

    /// Takes over all that `other` sets.
    void Merge(const Settings& other);
    /// Takes over all that the file sets. A missing file sets nothing.
    Result<> Load(const std::filesystem::path& path);
    /// The file is readable by its owner only, since settings hold secrets.
    Result<> Save(const std::filesystem::path& path) const;

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace vusk
