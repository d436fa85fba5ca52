#pragma once

#include <string_view>

#include "platform/engine/Inject.h"
#include "state/saving/SaveGameHolder.h"

namespace vusk {

class ProfileFiles;
class SaveGameVersionController;

/// Keeps the save game on the device: one JSON file for it and one for each route table. Every
/// file is replaced as a whole or not at all. All calls answer at once, and the target is ignored.
class LocalSaveGameManager final : public SaveGameHolder {
public:
    static constexpr std::string_view SaveGameFile = "savegame.json";
    static constexpr std::string_view PathsFile = "savegame.json.paths";
    static constexpr std::string_view PatrolsFile = "savegame.json.patrols";

    void Initialize();

    /// Without a file it makes a new save game and writes it.
    void Load(Callback callback) override;
    void Save(Callback callback, SaveTarget saveTarget) override;
    void DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) override;

    /// The file as it was at the start, not migrated, for those who cannot wait for the load. Null
    /// when there was none.
    std::shared_ptr<const SaveGame> RawSaveGameOnStart() const { return rawSaveGameOnStart; }

private:
    Result<> LoadFiles();
    void StartNewGame(const Callback& callback);
    Result<> SaveFiles();
    template <class T>
    std::shared_ptr<T> ReadFromDisk(std::string_view name) const;
    template <class T>
    Result<> SaveToDisk(const T& data, std::string_view name);
    std::string PathOf(std::string_view name) const;

    Inject<ProfileFiles> files;
    Inject<SaveGameVersionController> versionController;

    std::shared_ptr<const SaveGame> rawSaveGameOnStart;
};

}  // namespace vusk
