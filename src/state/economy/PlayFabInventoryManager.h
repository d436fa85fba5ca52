#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class BackendClient;
class GameController;
class Inventory;
class SaveGame;

/// Fills a save game's inventory from the backend's record of what the player owns.
class PlayFabInventoryManager : public Owner {
public:
    /// The inventory is null after a failure.
    using Callback = std::function<void(bool success, Inventory* inventory)>;

    /// In seconds of game time.
    static constexpr double RetrySeconds = 5;

    /// A failure leaves the inventory as it was. Either way new items get their hints. A load that
    /// got no answer is made again for the save game in play every `RetrySeconds` until one
    /// succeeds: it is often made to learn what the backend did with a request whose answer was
    /// lost, and the device would show the wrong balances until then.
    void LoadInventory(std::shared_ptr<SaveGame> saveGame, Callback callback = {});
    void Tick();

private:
    void OnLoaded(const std::shared_ptr<SaveGame>& saveGame);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;

    bool isLoadOwed = false;
    double timeLastFailure = 0;
    /// How many requests had been sent when the last load failed.
    std::uint64_t requestsBeforeFailure = 0;
};

}  // namespace vusk
