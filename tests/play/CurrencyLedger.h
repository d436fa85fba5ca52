#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Owner.h"
#include "platform/net/Json.h"

namespace vusk {
struct BackendReward;
class Costs;
}  // namespace vusk

namespace vusk::test {

class TestWorld;

/// Counts every currency from what the game granted and took: each reward as the player is shown it
/// and each payment that the device takes. What the backend decides itself (the price of a purchase
/// or a swap, the points of a claim, a league's or a login's reward) is taken from the backend's
/// balances around the request that made it. Then the backend's balance of each currency is the
/// start plus what was earned less what was spent. The login bonus and its compensation are counted
/// both ways: what the player was shown collected must be what the backend paid for it. A day of
/// the calendar is shown once the backend has granted its claim, the first time the game hears so,
/// and the ticket as it is collected.
class CurrencyLedger : public Owner {
public:
    CurrencyLedger(TestWorld& game, std::string playerId);
    ~CurrencyLedger();
    CurrencyLedger(const CurrencyLedger&) = delete;
    CurrencyLedger& operator=(const CurrencyLedger&) = delete;

    /// Listens to the game that runs now; after every launch.
    void Follow();
    /// The game ends without a word. What it granted or took since it last saved, and did not send,
    /// is gone with the play that earned or paid it, which the saved game has yet to play; so is
    /// what a request on its way carries that the backend refuses once it arrives.
    void OnCrash();
    /// The player's action, for the record of each request.
    void SetAction(int number) { action = number; }

    /// A request that paid what was paid already, since the last call.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }
    /// Once nothing is on its way: each currency whose balance on the backend or on the device
    /// breaks the count, with the requests that changed it since the last check.
    std::vector<std::string> Check();

private:
    /// Granted or taken, and neither saved nor sent yet.
    struct Unsaved {
        std::string itemId;
        std::map<std::string, std::int64_t> amounts;
        bool isSpend = false;
        /// Shown as the login bonus or its compensation, which the backend pays as it decides.
        bool isLoginBonus = false;
        /// A day of the calendar, which is shown once the backend has granted it.
        bool isCalendarDay = false;
        int action = 0;
    };

    struct Change {
        int action = 0;
        std::string request;
        std::map<std::string, std::int64_t> amounts;
    };

    void OnCollected(const BackendReward& reward);
    void OnAnswered(const BackendReward& reward, bool isGranted);
    void OnSpent(const Costs& costs);
    /// Counts what the game granted or took for good.
    void Keep(const Unsaved& entry);
    void Note(int atAction, std::string what, std::map<std::string, std::int64_t> amounts);
    /// What of the unsaved the request grants or takes, which it removes from there. Only an
    /// arrival at the backend counts a spend's id as sent.
    std::vector<Unsaved> Take(const std::string& operation, const Json& json, bool isArrival);
    /// A request that reaches the backend: what it grants or takes of the game's is kept for good,
    /// whatever becomes of the game, unless the backend refuses it.
    void Reached(const std::string& operation, const Json& json, const std::string& body,
                 bool isCarriedOut);
    void Record(const std::string& operation, const std::string& body,
                const std::map<std::string, std::int64_t>& change, bool isCarriedOut);
    std::map<std::string, std::int64_t> BackendBalances();

    TestWorld& game;
    std::string playerId;
    int action = 0;
    std::map<std::string, std::int64_t> start;
    std::map<std::string, std::int64_t> earned;
    std::map<std::string, std::int64_t> spent;
    std::vector<Unsaved> unsaved;
    /// A request that was on its way when the game ended, by its body, and what it grants or
    /// takes, until it reaches the backend.
    struct Travelling {
        std::string body;
        std::vector<Unsaved> entries;
    };
    std::vector<Travelling> travelling;
    /// The days of the calendar that were saved or sent, and whose answer the game has not had.
    std::vector<Unsaved> unanswered;
    /// What the backend priced or paid itself.
    std::map<std::string, std::int64_t> decided;
    /// The login bonuses and compensations that the player was shown collected, and what the
    /// backend paid for them.
    std::map<std::string, std::int64_t> loginBonusShown;
    std::map<std::string, std::int64_t> loginBonusPaid;
    /// The ids of the subtractions that have been sent.
    std::set<std::string> sentSpends;
    /// The claims that are paid once, by what names them, that have been paid.
    std::set<std::string> paidClaims;
    /// The requests that changed a balance since the last check.
    std::vector<Change> changes;
    std::vector<std::string> faults;
};

}  // namespace vusk::test
