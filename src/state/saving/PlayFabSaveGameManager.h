#pragma once

#include <string>

#include "platform/engine/Inject.h"
#include "platform/net/BackendRecords.h"
#include "state/saving/SaveGameHolder.h"

namespace vusk {

class BackendClient;
class GameController;
class PlayFabInventoryManager;
class ProfileFiles;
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

    /// How many loads in a row must bring the same answer with a copy that cannot be read before
    /// that copy is taken for what the backend holds. Damage on the way seldom repeats itself.
    static constexpr int LoadsOfAnUnreadableCopy = 5;
    /// Where, in the profile, the answer with a copy that could not be read is kept before a new
    /// game can replace that copy. Named by the answer's data version, so none replaces another.
    static std::string UnreadableCopyFile(int dataVersion);

    /// What a load found out about the backend's copy.
    enum class CopyState {
        /// The backend did not answer, so it may hold progress.
        Unknown,
        /// There is none; the load made a new save game.
        Missing,
        /// Several loads in a row brought the same whole answer, and its copy is no save game.
        Unreadable,
        Loaded,
    };

    void Load(Callback callback) override;
    void Save(Callback callback, SaveTarget saveTarget) override;
    void DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) override;

    /// As of the last load's answer.
    CopyState GetCopyState() const { return copyState; }
    /// Which copy the backend held at the last load's answer: an empty mark when it held none, and
    /// only the version for a copy that an older game saved.
    const api::SaveCopyMark& HeldCopy() const { return heldCopy; }

    /// The backend refused a save, since it holds a copy that this one did not grow from: a copy of
    /// another device, saved after the one that this device's grew from.
    Event<> OnCopySuperseded;

private:
    void OnUserData(const api::UserDataResult& result, const Callback& callback);
    Result<> ReadStoredCopy(const api::UserDataResult& result);
    void FinishWithInventory(const Callback& callback);
    void SetCopyState(CopyState state);
    CopyState CountUnreadableAnswer(const api::UserDataResult& result);
    bool KeepUnreadableCopy(const api::UserDataResult& result) const;

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<ProfileFiles> files;
    Inject<PlayFabInventoryManager> inventoryManager;
    Inject<SaveGameVersionController> versionController;

    CopyState copyState = CopyState::Unknown;
    api::SaveCopyMark heldCopy;
    /// The last load's whole answer when its copy could not be read, and how many loads in a row
    /// have brought that answer.
    std::string unreadableAnswer;
    int unreadableLoads = 0;
};

}  // namespace vusk
