#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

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
/// is still to be subtracted there, in the save game, and sends it one currency at a time, at least
/// 2.5 seconds apart.
///
/// - A subtraction that goes gets an id, and stays in the saved list of those sent, with its id,
///   until its answer has been handled. It goes only once the device's file holds it so: while the
///   game cannot save, it waits in the queue.
/// - One whose answer fails is sent again, with the same id, also after a restart, until it is
///   answered; the backend carries out each id once and answers a repeat as it answered the first.
///   Meanwhile what is spent after it of the same currency waits in the queue.
/// - One that the backend refuses for good is not sent again; the device takes the backend's
///   balance.
/// - An answer's balance is shown less what is still queued, unless another change of the currency
///   overlapped it or it answers a repeat: then it may be older than the backend's, and the
///   backend's balance is read once nothing overlaps.
/// - A subtraction that an older game saved as sent, without an id, is looked into as that game
///   did, as soon as the backend can be asked after the file is loaded: unless the backend's
///   balance shows it taken, it gets an id and goes again. The backend of that game kept no ids, so
///   an id cannot tell; meanwhile rewards and spends of the currency wait, and so does every
///   request that changes balances outside this queue.
class BackendVirtualCurrencies : public Owner {
public:
    void Initialize();
    void Tick();

    void Consume(const CurrencyAmounts& costs);
    /// What was spent and not sent yet, with what was sent and got no answer; every balance from
    /// the backend is that much too high.
    std::int64_t GetPending(CurrencyType currency) const;
    /// A subtraction that an older game sent without an id waits for the backend's balance to tell
    /// whether it was taken; a reward of the currency paid meanwhile would leave it unable to.
    bool IsSpendUnchecked(CurrencyType currency) const;
    /// The same of any currency: the requests that change balances outside this queue (purchases,
    /// receipts, swaps, claims, grants) wait meanwhile, as each may pay or take more than one.
    bool IsAnySpendUnchecked() const;
    /// Every answer that carries a balance tells it here. A balance that may be older than a change
    /// of it is not shown: the answer tells whether the device may show it.
    bool NoteServerBalance(CurrencyType currency, std::int64_t balance);
    /// A request that takes the currency on the backend outside this queue, such as a purchase,
    /// is on its way.
    void OnWithdrawalSent(CurrencyType currency);
    /// Its answer came, or it failed.
    void OnWithdrawalAnswered(CurrencyType currency);
    /// A request that pays the currency on the backend, such as a reward, is on its way.
    void OnGrantSent(CurrencyType currency);
    /// Its answer came, or it failed.
    void OnGrantAnswered(CurrencyType currency);
    /// An answer to a repeat, which the backend answers as it answered the first, told a balance
    /// that may be older than other changes of it: the device shows the backend's once it has been
    /// read while nothing else changes it.
    void ReadBalanceLater(CurrencyType currency);

private:
    void Enqueue(CurrencyType currency, std::int64_t amount);
    /// Saves what is queued of the currency as sent, with a new id, and sends it once the save has
    /// been kept.
    void SendQueued(CurrencyType currency);
    /// Sends the currency's entry of the sent list; `isRepeat` when it has been sent before.
    void Send(CurrencyType currency, bool isRepeat);
    void OnSendFailed(CurrencyType currency, std::int64_t amount, const BackendError& error);
    /// Whether the answer being handled tells the balance after every change of it that has been
    /// answered: its request went after the last of them was answered, and none is on its way.
    bool IsAnswerPlaced(CurrencyType currency) const;
    /// The same, or the answer being handled is that of the last change, which nothing overlapped.
    bool IsBalancePlaced(CurrencyType currency) const;
    /// A change of the currency has been answered or has failed. Whether no other change overlapped
    /// it.
    bool SettleChange(CurrencyType currency);
    /// Asks the backend for its balance of the currency, then `onBalance` with it, or nothing when
    /// the answer lacks it or cannot be placed. No callback runs on failure. A currency that an
    /// answer which can be placed lacks is not read again.
    void ReadServerBalance(CurrencyType currency,
                           std::function<void(std::optional<std::int64_t>)> onBalance);
    /// Looks into a subtraction that an older game sent without an id.
    void CheckOldSpend(CurrencyType currency);
    /// Reads the backend's balance after it refused a subtraction for good, and takes it.
    void TakeBalanceAfterRefusal(CurrencyType currency);
    /// Sets the device's balance to the backend's, less what is still to be sent.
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
    /// A file of an older game holds a spend sent without an id, which is looked into first.
    bool isOldSpendToCheck = false;
    /// The changes of each currency that are on their way, and how many requests had been sent
    /// when the last of them was answered.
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
