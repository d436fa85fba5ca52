#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/net/JsonMapping.h"

/// Small JSON files that services keep on the device beside the save game. Nothing depends on them,
/// so a failure is only logged.
namespace vusk::CacheToDisk {

void SaveJson(const Json& json, std::string_view filename);
/// Null when there is no such file.
Result<Json> LoadJson(std::string_view filename);
void Delete(std::string_view filename);

template <class T>
void Save(const T& objectToSave, std::string_view filename) {
    SaveJson(ToJson(objectToSave), filename);
}

/// None when the file is missing or does not fit the type.
template <class T>
std::optional<T> Load(std::string_view filename) {
    std::optional<T> loaded;
    const auto json = LoadJson(filename);
    const auto read = json ? FromJson(*json, loaded) : Failure{json.Error()};
    if (read) return loaded;
    Log::Error("Unable to load {} from disk: {}", filename, read.Error());
    return std::nullopt;
}

template <class T>
std::vector<T> LoadList(std::string_view filename) {
    if (auto list = Load<std::vector<T>>(filename)) return std::move(*list);
    Log::Warning("result == null. Initializing empty list.");
    return {};
}

}  // namespace vusk::CacheToDisk
