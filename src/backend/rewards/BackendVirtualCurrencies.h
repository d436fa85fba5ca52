#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

class BackendClient;
class GameController;
class ISaveGameManager;
class SaveGame;
struct BackendError;

/// Spending is immediate on the device and reaches the backend later. This keeps the queue of what
/// is still to be subtracted there, in the save game, and sends it one currency at a time.
class BackendVirtualCurrencies : public Owner {
public:
    void Initialize();
    void Tick();

    void Consume(const CurrencyAmounts& costs);
    /// What was spent and not sent yet; every balance from the backend is that much too high.
    std::int64_t GetPending(CurrencyType currency) const;
    /// Every answer that carries a balance tells it here, so that a subtraction whose answer is
    /// lost can be checked against it.
    void NoteServerBalance(CurrencyType currency, std::int64_t balance);
    /// A purchase in the currency is on its way to the backend. Until its answer no balance can
    /// tell whether a subtraction was carried out, and one whose answer is lost is sent again.
    void OnPurchaseSent(CurrencyType currency);
    /// The purchase's answer came, or failed; `balance` is the backend's after it, when known.
    void OnPurchaseAnswered(CurrencyType currency, std::optional<std::int64_t> balance);

private:
    /// A subtraction that failed in a way that leaves open whether the backend carried it out. Its
    /// amount is queued again, and the backend's balance is looked at before it is sent again.
    struct Unconfirmed {
        std::int64_t amount = 0;
        /// The backend's balance when the subtraction was sent.
        std::int64_t balanceBefore = 0;

        bool IsShownTakenBy(std::int64_t balance) const {
            return balance == balanceBefore - amount;
        }
    };

    void Enqueue(CurrencyType currency, std::int64_t amount);
    void Send(CurrencyType currency, std::int64_t amount);
    /// The backend's last balance, unless a purchase is on its way.
    std::optional<std::int64_t> KnownServerBalance(CurrencyType currency) const;
    int PurchasesSent(CurrencyType currency) const;
    void OnSendFailed(CurrencyType currency, std::int64_t amount,
                      std::optional<std::int64_t> balanceBefore, int purchasesBefore,
                      const BackendError& error);
    /// Asks the backend for its balance of the currency, then `onBalance` with it, or nothing when
    /// the answer lacks it. No callback runs on failure.
    void ReadServerBalance(CurrencyType currency,
                           std::function<void(std::optional<std::int64_t>)> onBalance);
    void Confirm(CurrencyType currency);
    /// Sets the device's balance to the backend's, less what is still to be sent.
    void TakeServerBalance(CurrencyType currency, std::int64_t balance);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;

    std::shared_ptr<SaveGame> saveGame;
    bool isRequestInProgress = false;
    double timeLastRequest = 0;
    /// The last balances that the backend reported.
    std::map<CurrencyType, std::int64_t> serverBalances;
    /// The purchases in each currency sent so far, and those still without an answer. A balance
    /// read before a purchase says nothing about a subtraction after it.
    std::map<CurrencyType, int> purchasesSent;
    std::map<CurrencyType, int> purchasesInFlight;
    std::map<CurrencyType, Unconfirmed> unconfirmed;
};

}  // namespace vusk
