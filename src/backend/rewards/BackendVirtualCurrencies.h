#pragma once

#include <memory>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

class BackendClient;
class GameController;
class ISaveGameManager;
class SaveGame;

/// Spending is immediate on the device and reaches the backend later. This keeps the queue of what
/// is still to be subtracted there, in the save game, and sends it one currency at a time.
class BackendVirtualCurrencies : public Owner {
public:
    void Initialize();
    void Tick();

    void Consume(const CurrencyAmounts& costs);
    /// What was spent and not sent yet; every balance from the backend is that much too high.
    std::int64_t GetPending(CurrencyType currency) const;

private:
    void Enqueue(CurrencyType currency, std::int64_t amount);
    void Send(CurrencyType currency, std::int64_t amount);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;

    std::shared_ptr<SaveGame> saveGame;
    bool isRequestInProgress = false;
    double timeLastRequest = 0;
};

}  // namespace vusk
