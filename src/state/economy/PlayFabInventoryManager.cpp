#include "state/economy/PlayFabInventoryManager.h"

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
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
        [this, saveGame, finish](const api::UserInventory& result) {
            saveGame->inventory.LoadFromResult(result);
            OnLoaded(saveGame);
            finish(true);
        },
        [this, finish](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Inventory error: {}", error.Report());
            if (!error.IsRefusal()) {
                isLoadOwed = true;
                timeLastFailure = Time::Game();
                requestsBeforeFailure = backend->RequestsSent();
            }
            finish(false);
        });
}

void PlayFabInventoryManager::OnLoaded(const std::shared_ptr<SaveGame>& saveGame) {
    // A copy that is not in play yet, such as the backend's at the start, settles nothing, and nor
    // does a load that went before the one that failed: it may be older than what that one was for.
    if (saveGame == gameController->GetSaveGame() &&
        backend->AnsweredRequest() > requestsBeforeFailure)
        isLoadOwed = false;
}

void PlayFabInventoryManager::Tick() {
    if (!isLoadOwed || Time::Game() < timeLastFailure + RetrySeconds) return;
    const std::shared_ptr<SaveGame> inPlay = gameController->GetSaveGame();
    if (!inPlay || !backend->IsLoggedIn()) return;
    // Another failure owes it again.
    isLoadOwed = false;
    Log::Info("Loading the inventory again, since the last load got no answer");
    LoadInventory(inPlay);
}

}  // namespace vusk
