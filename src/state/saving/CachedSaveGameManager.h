#pragma once

#include <memory>
#include <string>

#include "platform/engine/Inject.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {

class BackendPlayerManager;
class LocalSaveGameManager;
class PlayFabInventoryManager;
class PlayFabSaveGameManager;
namespace api {
struct SaveCopyMark;
}

/// The save manager that the game sees. A load reads the device's copy and the backend's, chooses
/// one and hands it to both of the managers behind it; a save goes to the device, and on request to
/// the backend as well.
class CachedSaveGameManager final : public ISaveGameManager, public Owner {
public:
    /// Fails only when the backend does not answer and the device holds no progress: playing a
    /// blank game then would overwrite a copy that was never read. One load at a time.
    void Load(Callback callback) override;
    /// The callback learns how the device's save went.
    void Save(Callback callback, SaveTarget saveTarget) override;
    std::shared_ptr<SaveGame> GetSaveGame() const override;
    void SetSaveGame(std::shared_ptr<SaveGame> saveGame,
                     std::shared_ptr<PathsAndPatrols> pathsAndPatrols) override;
    void DeleteSaveGame(SaveTarget saveTarget, std::function<void()> callback) override;

private:
    /// A save game with its route tables; `saveGame` is null when there is no such copy.
    struct Copy {
        std::shared_ptr<SaveGame> saveGame;
        std::shared_ptr<PathsAndPatrols> routes;
    };

    Copy LoadDeviceCopy();
    void Reconcile(const Copy& device, const Callback& callback);
    bool IsBackendPreferred(const Copy& device, const Copy& online) const;
    bool MayBeAnotherAccounts(const SaveGame& device, const SaveGame& online) const;
    bool IsThisPlayers(const SaveGame& copy) const;
    bool IsAnotherPlayers(const SaveGame& copy) const;
    bool CanPlayWithoutBackend(const Copy& device) const;
    void FallBack(Copy device, const Callback& callback);
    void BeginLine(SaveGame& copy, const api::SaveCopyMark& origin) const;
    void KeepLineToThisDevice(SaveGame& copy) const;
    std::string LineDeviceOf(const std::string& line) const;
    void MakeCurrent(const Copy& copy);
    void Finish(const Copy& chosen, const Callback& callback);

    Inject<BackendPlayerManager> playerManager;
    Inject<LocalSaveGameManager> deviceManager;
    Inject<PlayFabSaveGameManager> backendManager;
    Inject<PlayFabInventoryManager> inventoryManager;

    bool isLoadingPlayfabSavegame = false;
    /// The device's copy of the load that runs, when it is not played: what it keeps goes on in the
    /// copy that is.
    std::shared_ptr<SaveGame> leftCopy;
};

}  // namespace vusk
