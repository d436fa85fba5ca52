/*
 * Reads and writes the save game and its two route tables as separate JSON files, and holds the
 * loaded state in memory. A load parses and migrates everything before it replaces what is held,
 * then answers the caller and last tells the listeners. When no save game file exists, a new game
 * is created and goes through the same saving path as any later save.
 */
#include "state/saving/LocalSaveGameManager.h"

#include "core/time/VuskDateTime.h"
#include "platform/base/Log.h"
#include "platform/device/ProfileFiles.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "state/saving/SaveGameVersionController.h"

namespace vusk {

void LocalSaveGameManager::Initialize() {
    rawSaveGameOnStart = ReadFromDisk<SaveGame>(SaveGameFile);
}

void LocalSaveGameManager::Load(Callback callback) {
    Log::Info("Loading save game from {}", PathOf(SaveGameFile));
    if (!files->Exists(SaveGameFile)) return StartNewGame(callback);

    if (const auto loaded = LoadFiles(); !loaded) {
        Log::Error("Unable to load save game: {}", loaded.Error());
        // Listeners are not told of a failed load, and the save game held before it stays in
        // place.
        return Answer(callback, false);
    }
    Answer(callback, true);
    RaiseLoaded();
}

Result<> LocalSaveGameManager::LoadFiles() {
    const auto text = files->Read(SaveGameFile);
    if (!text) return Failure{"the file cannot be read"};
    const auto stored = SaveGame::Factory::Read(*text);
    if (!stored) return Failure{stored.Error()};

    const auto tables = std::make_shared<PathsAndPatrols>();
    // The tables are optional: one that is missing or unreadable stays empty, and the load still
    // succeeds.
    if (const auto paths = ReadFromDisk<PlayerPaths>(PathsFile)) tables->paths = std::move(*paths);
    if (const auto patrols = ReadFromDisk<PlayerPaths>(PatrolsFile))
        tables->patrols = std::move(*patrols);

    // Migration works on the parsed copy before it is handed over, so a failed one never becomes
    // current.
    auto migrated = versionController->Validate(**stored);
    if (migrated) SetSaveGame(*stored, tables);
    return migrated;
}

void LocalSaveGameManager::StartNewGame(const Callback& callback) {
    Log::Info("No save game found, creating a new one");
    SetSaveGame(SaveGame::Factory::Create(), nullptr);
    // Comes before the save, which stamps `lastModifiedUtc` from `VuskDateTime`.
    VuskDateTime::SetFallbackTimeUtc(saveGame->lastSimulationTimeUtc);
    Save(callback, SaveTarget::LocalOnly);
    RaiseLoaded();
}

void LocalSaveGameManager::Save(Callback callback, SaveTarget /*saveTarget*/) {
    const auto saved = SaveFiles();
    if (!saved) Log::Error("Unable to save game: {}", saved.Error());
    Answer(callback, static_cast<bool>(saved));
}

Result<> LocalSaveGameManager::SaveFiles() {
    if (!saveGame) return Failure{"none is loaded"};
    // Rises before the writes and stays raised if one fails. `CachedSaveGameManager` compares this
    // counter when it chooses between the device's copy and the backend's.
    ++saveGame->version;
    saveGame->lastModifiedUtc = VuskDateTime::UtcNow();
    // The first failure ends the sequence, so the files after it keep their former contents.
    if (auto saved = SaveToDisk(*saveGame, SaveGameFile); !saved) return saved;
    if (auto saved = SaveToDisk(routes->paths, PathsFile); !saved) return saved;
    return SaveToDisk(routes->patrols, PatrolsFile);
}

void LocalSaveGameManager::DeleteSaveGame(SaveTarget /*saveTarget*/,
                                          std::function<void()> callback) {
    // A failed deletion is logged and the rest are still tried; the save game in memory is not
    // touched.
    for (const std::string_view name : {SaveGameFile, PathsFile, PatrolsFile})
        if (const auto deleted = files->Delete(name); !deleted) Log::Error("{}", deleted.Error());
    if (callback) callback();
}

/// Null, with the reason in the log, when the file yields nothing.
template <class T>
std::shared_ptr<T> LocalSaveGameManager::ReadFromDisk(std::string_view name) const {
    if (!files->Exists(name)) {
        Log::Warning("Cannot read from disk {}. Path does not exist.", PathOf(name));
        return nullptr;
    }
    std::shared_ptr<T> data;
    if (const auto read = FromJsonText(files->Read(name).value_or(""), data); !read) {
        Log::Error("Unable to load {}. Exception: {}", PathOf(name), read.Error());
        return nullptr;
    }
    // A file that holds a JSON null parses without error yet leaves the pointer empty.
    if (!data)
        Log::Warning("Deserialized data was null for {}. Using default value.", PathOf(name));
    return data;
}

template <class T>
Result<> LocalSaveGameManager::SaveToDisk(const T& data, std::string_view name) {
    Log::Info("Saving to {}", PathOf(name));
    return files->Write(name, ToJsonText(data));
}

std::string LocalSaveGameManager::PathOf(std::string_view name) const {
    return files->PathOf(name).string();
}

}  // namespace vusk
