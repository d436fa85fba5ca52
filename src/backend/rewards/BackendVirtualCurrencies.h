#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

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
    /// What was spent and not sent yet, with what was sent and may not have been taken; every
    /// balance from the backend is that much too high.
    std::int64_t GetPending(CurrencyType currency) const;
    /// A subtraction of the currency is on its way, or got no answer and waits for the backend's
    /// balance to tell whether it was taken. Should its answer be lost, a payout of the currency
    /// on the backend meanwhile would leave the balance unable to tell, and it would go again.
    bool IsSpendUnsettled(CurrencyType currency) const;
    /// Every answer that carries a balance tells it here, so that a subtraction whose answer is
    /// lost can be checked against it. A balance that may be older than a change is not kept, and
    /// the answer tells whether the device may show it.
    bool NoteServerBalance(CurrencyType currency, std::int64_t balance);
    /// A request that takes the currency on the backend outside this queue, such as a purchase,
    /// is on its way. Until its answer no balance can tell whether a subtraction was carried out,
    /// and one whose answer is lost is sent again.
    void OnWithdrawalSent(CurrencyType currency);
    /// Its answer came, or it failed; `balance` is the backend's after it, when known.
    void OnWithdrawalAnswered(CurrencyType currency, std::optional<std::int64_t> balance);
    /// A request that pays the currency on the backend, such as a reward, is on its way. No
    /// balance can be placed until its answer, but nothing queued is sent again for it.
    void OnGrantSent(CurrencyType currency);
    /// Its answer came, or it failed; `balance` is the backend's after it, when known.
    void OnGrantAnswered(CurrencyType currency, std::optional<std::int64_t> balance);

private:
    void Enqueue(CurrencyType currency, std::int64_t amount);
    bool NoteBalance(CurrencyType currency, std::int64_t balance);
    /// The backend's last balance, when no change of it is on its way.
    std::optional<std::int64_t> PlacedServerBalance(CurrencyType currency) const;
    /// Saves what is queued of the currency as sent, and sends it once the save has been kept.
    void SendQueued(CurrencyType currency, std::optional<std::int64_t> balanceBefore);
    void Send(CurrencyType currency, std::int64_t amount);
    /// Reads the backend's balance of the currency and sends what is queued of it, so that the
    /// subtraction can be checked if its answer is lost.
    void ReadBalanceAndSend(CurrencyType currency);
    /// Whether the answer being handled tells the balance after every change of it that has been
    /// answered: its request went after the last of them was answered, and none is on its way.
    bool IsAnswerPlaced(CurrencyType currency) const;
    /// The same, or the answer being handled is that of the last change, which nothing overlapped.
    bool IsBalancePlaced(CurrencyType currency) const;
    /// A subtraction or a purchase has been answered or has failed; the balance is the answer's
    /// when it can be placed, else unknown. Whether no other change overlapped it.
    bool SettleChange(CurrencyType currency, std::optional<std::int64_t> balance);
    void OnSendFailed(CurrencyType currency, std::int64_t amount, const BackendError& error);
    /// Puts a sent subtraction back in the queue, to be sent again.
    void SendAgain(CurrencyType currency);
    /// Asks the backend for its balance of the currency, then `onBalance` with it, or nothing when
    /// the answer lacks it or cannot be placed. No callback runs on failure. A currency that an
    /// answer which can be placed lacks is not read again.
    void ReadServerBalance(CurrencyType currency,
                           std::function<void(std::optional<std::int64_t>)> onBalance);
    void Confirm(CurrencyType currency);
    /// Reads the backend's balance after it refused a subtraction for good, and takes it.
    void TakeBalanceAfterRefusal(CurrencyType currency);
    /// Notes the backend's balance and sets the device's to it, less what is still to be sent.
    void TakeServerBalance(CurrencyType currency, std::int64_t balance);
    void ShowServerBalance(CurrencyType currency, std::int64_t balance);

    Inject<BackendClient> backend;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;

    std::shared_ptr<SaveGame> saveGame;
    bool isRequestInProgress = false;
    /// The currency whose subtraction is on its way.
    std::optional<CurrencyType> sending;
    double timeLastRequest = 0;
    /// The last balances that the backend reported.
    std::map<CurrencyType, std::int64_t> serverBalances;
    /// The subtractions and purchases of each currency that are on their way, and how many
    /// requests had been sent when the last of them was answered.
    std::map<CurrencyType, int> changesInFlight;
    std::map<CurrencyType, std::uint64_t> lastChangeSettled;
    /// The request whose answer settled the last change of each currency, when nothing overlapped
    /// it.
    std::map<CurrencyType, std::uint64_t> placedChangeAnswer;
    /// The currencies whose last change was answered with a balance that could not be placed; the
    /// device shows the backend's once it has been read.
    std::set<CurrencyType> balancesToRead;
};

}  // namespace vusk
