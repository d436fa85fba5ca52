#include "state/economy/PlayFabInventoryManager.h"

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/net/BackendClient.h"
#include "state/SaveGame.h"

namespace vusk {

void PlayFabInventoryManager::LoadInventory(std::shared_ptr<SaveGame> saveGame, Callback callback) {
    const auto finish = [saveGame, callback = std::move(callback)](bool success) {
        saveGame->CheckAvatarItemsHints();
        saveGame->CheckPlayerTitleHints();
        if (callback) callback(success, success ? &saveGame->inventory : nullptr);
    };
    backend->Send(
        this, api::GetUserInventoryRequest{},
        [saveGame, finish](const api::UserInventory& result) {
            saveGame->inventory.LoadFromResult(result);
            finish(true);
        },
        [this, finish](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Inventory error: {}", error.Report());
            finish(false);
        });
}

}  // namespace vusk
