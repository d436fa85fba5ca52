#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/net/Json.h"

namespace vusk {

class BackendClient;
class BackendVirtualCurrencies;
class GameController;
class ISaveGameManager;
class SaveGame;
struct SentRequest;

/// The requests that change what the player holds on the backend outside the queue of spends and
/// the rewards: purchases for the game's currencies, the receipts of purchases for real money, a
/// challenge's swap and claim, the vault's and a milestone's claim, a league's grant, the reloads
/// of a rotation that must not overtake them, and a deletion of the account and its stop. Each gets
/// an id and goes only once the device's file holds it with that id, until its answer has been
/// handled:
///
/// - They go one at a time, in the order in which they were made, so that each answer tells what
///   the backend held after every one before it, and none overtakes another.
/// - One that gets no answer is not taken for failed: it goes again with its id, 5 seconds later
///   and after a restart, until it is answered. The backend carries out each id once and answers
///   a repeat as it answered the first, so what the device then shows is what the backend did.
/// - One made while the game cannot save waits until it can; a game that ends first has sent none.
/// - None goes while a spend that an older game sent without an id has yet to be looked into.
/// - Each is carried out on the account of the player for whom it was made, or on none: one of
///   another player than the one logged in waits, kept, until that player logs in here again.
class SentRequests : public Owner {
public:
    /// Sends a kept request with its id. `isRepeat` when it may have gone before, so that its
    /// answer may be older than other changes of the balances. It calls `settled` once: with true
    /// when its answer, or a refusal, has been handled, with false when none came.
    using Sender = std::function<void(const SentRequest& sent, bool isRepeat,
                                      std::function<void(bool isAnswered)> settled)>;
    /// Told whether the backend carried the request out, once its answer or refusal came.
    using Waiter = std::function<void(bool isCarriedOut)>;

    void Initialize();
    void Tick();

    /// How requests of a kind go. Their owner tells it once, before a save game is loaded.
    void Handle(const std::string& kind, Sender sender);
    /// Keeps the request in the save game with a new id, which it returns, and sends it in its
    /// turn. `waiter`, if any, waits for it in this run: a restart leaves nobody waiting.
    std::string Add(const std::string& kind, Json parameters, Waiter waiter = {});
    /// Empty unless somebody in this run waits for the request; it is told once, so this takes it.
    Waiter TakeWaiter(const std::string& requestId);
    /// Whether a request of one of the kinds, made for the player of the save game, has not been
    /// answered yet.
    bool IsWaiting(std::initializer_list<std::string_view> kinds) const;
    /// Whether the request came with the save game rather than from this run since it was loaded:
    /// another device that played a copy holding it may have sent it, and changed more since.
    bool MayBeAnsweredElsewhere(const std::string& requestId) const;

private:
    /// Sends the first request of the player who is logged in once the device's file holds it.
    void SendNext();
    bool IsForThisLogin(const SentRequest& sent) const;
    void OnSettled(const std::string& requestId, bool isAnswered);

    Inject<BackendClient> backend;
    Inject<BackendVirtualCurrencies> virtualCurrencies;
    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;

    std::shared_ptr<SaveGame> saveGame;
    std::map<std::string, Sender, std::less<>> senders;
    /// Made in this run and not yet kept in the device's file, or not yet sent.
    std::set<std::string> unsaved;
    std::set<std::string> unsent;
    /// Made in this run since the save game was loaded.
    std::set<std::string> madeHere;
    std::map<std::string, Waiter> waiters;
    bool isSending = false;
    std::optional<double> timeLastTry;
};

}  // namespace vusk
