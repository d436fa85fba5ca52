#pragma once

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

    /// A failure leaves the inventory as it was. Either way new items get their hints.
    void LoadInventory(std::shared_ptr<SaveGame> saveGame, Callback callback = {});

private:
    Inject<BackendClient> backend;
    Inject<GameController> gameController;
};

}  // namespace vusk
