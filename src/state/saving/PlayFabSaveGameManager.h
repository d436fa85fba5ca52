#pragma once

#include <optional>
#include <string>

#include "platform/engine/Inject.h"
#include "state/saving/SaveGameHolder.h"

namespace vusk {

class BackendClient;
class GameController;
class PlayFabInventoryManager;
class SaveGameVersionController;
namespace api {
struct UserDataResult;
}

/// Keeps the backend's copy of the save game in the player's user data, as the same three texts
/// that the device's files hold. The inventory comes from the backend's own record of it.
class PlayFabSaveGameManager final : public SaveGameHolder {
public:
    static constexpr const char* SaveGameKey = "savegame";
    static constexpr const char* PlayerPathsKey = "playerUnitPaths";
    static constexpr const char* PlayerPatrolPathsKey = "playerUnitPatrolPaths";

    /// What a load found out about the backend's copy.
    enum class CopyState {
        /// The backend did not answer, so it may hold progress.
        Unknown,
        /// There is none; the load made a new save game.
        Missing,
        /// Two loads in a row found the same text that is no save game.
        Unreadable,
        Loaded,
    };

    void Load(Callback callback) override;
    void Save(Callback callback, SaveTarget saveTarget) override;
    void DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) override;

    /// As of the last load's answer.
    CopyState GetCopyState() const { return copyState; }

private:
    void OnUserData(const api::UserDataResult& result, const Callback& callback);
    Result<> ReadStoredCopy(const api::UserDataResult& result);
    void FinishWithInventory(const Callback& callback);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<PlayFabInventoryManager> inventoryManager;
    Inject<SaveGameVersionController> versionController;

    CopyState copyState = CopyState::Unknown;
    /// The text of the last load's copy when it could not be read.
    std::optional<std::string> unreadableCopy;
};

}  // namespace vusk
