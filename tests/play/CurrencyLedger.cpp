/*
 * Keeps books on a player's currencies beside the running game and finds where game and backend
 * disagree. Payments and the rewards counted here wait in unsaved until a save or the matching
 * request at the backend makes them final, and Keep then sorts them into the totals. A watcher
 * around each request measures how the backend's balances change, and Record books what the
 * backend decided itself. Check compares the totals: start plus earned plus decided less spent
 * must be the balance. A crash drops what was neither saved nor sent.
 */
#include "tests/play/CurrencyLedger.h"

#include <fmt/format.h>

#include "backend/rewards/BackendReward.h"
#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

using Amounts = std::map<std::string, std::int64_t>;

// Limits only the history quoted in messages. The totals are kept apart, so dropping the oldest
// entry changes no result.
constexpr std::size_t MostChangesKept = 100;

/// The kinds whose amounts the backend decides: an achievement's from its catalog, a login bonus's
/// from its own calendar, a compensation once.
bool IsDecidedByTheBackend(BackendRewardType type) {
    using enum BackendRewardType;
    return type == Achievement || type == DailyLoginBonus || type == DailyLoginBonus2 ||
           type == DailyLoginCompensation || type == CheatMenu;
}

/// The claims whose amounts the player is shown and the backend decides, which must agree.
bool IsLoginBonus(const std::string& function, const std::string& item) {
    return function == "VerifyDailyLogin2Function" ||
           (function == "VerifyRewardFunction" && item.starts_with("loginCompensation_"));
}

// Empty when the parameters are no object or lack the key. A number comes back as its JSON text, 5
// as "5", so ids of either type compare alike.
std::string TextOf(const Json& parameters, const char* key) {
    const Json* value =
        parameters.is_object() && parameters.contains(key) ? &parameters[key] : nullptr;
    if (!value) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}

/// What makes a claim that the backend pays once, or nothing for one that it may pay again.
std::string ClaimOf(const std::string& operation, const std::string& function,
                    const Json& parameters, const Json& body) {
    if (operation == "RedeemReceipt") return "receipt " + TextOf(body, "TransactionId");
    const std::string item = TextOf(parameters, "ItemId");
    if (function == "VerifyAchievementFunction") return "achievement " + item;
    if (function == "VerifyRewardFunction" && item.starts_with("loginCompensation_"))
        return "compensation " + item;
    if (function == "GrantPendingRewardFunction")
        return "league rewards " + TextOf(parameters, "reasonId");
    // The same milestone may be paid again at another total spent, so both numbers make up the
    // claim. A request without the total is not followed.
    if (function == "ClaimMilestoneFunction" && parameters.contains("totalSpentCP"))
        return fmt::format("milestone {} after {} points spent",
                           TextOf(parameters, "milestoneIndex"),
                           TextOf(parameters, "totalSpentCP"));
    return {};
}

std::string Describe(const Amounts& amounts) {
    std::vector<std::string> parts;
    for (const auto& [code, amount] : amounts)
        parts.push_back(fmt::format("{:+} {}", amount, code));
    return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace

CurrencyLedger::CurrencyLedger(TestWorld& world, std::string player)
    : game(world), playerId(std::move(player)) {
    // Taken before the first request is watched, so what the player already has counts as neither
    // earned nor decided.
    start = BackendBalances();
    game.transport.Watch(
        [this](const HttpRequest& request, const std::function<HttpResponse()>& serve) {
            // Read from the server's admin and not through the transport, so that looking does not
            // set off the watcher again. A currency that was not there before counts as 0: one
            // that appears with 50 is a change of +50.
            const Amounts before = BackendBalances();
            HttpResponse response = serve();
            Amounts change;
            for (const auto& [code, amount] : BackendBalances())
                if (const auto was = before.find(code);
                    amount != (was == before.end() ? 0 : was->second))
                    change[code] = amount - (was == before.end() ? 0 : was->second);
            Record(request.url.substr(request.url.rfind('/') + 1), request.body, change,
                   response.IsSuccess());
            return response;
        });
    Follow();
}

CurrencyLedger::~CurrencyLedger() {
    // The watcher holds this ledger, so it must be gone before the ledger is.
    game.transport.Watch({});
}

void CurrencyLedger::Follow() {
    game.Get<IRewardsController>().OnRewardCollected.Subscribe(this, &CurrencyLedger::OnCollected);
    game.Get<IRewardsController>().OnRewardAnswered.Subscribe(this, &CurrencyLedger::OnAnswered);
    game.Hub().OnCurrenciesSpent.Subscribe(this, &CurrencyLedger::OnSpent);
    // A save makes everything shown so far final, so a later crash can no longer undo it.
    game.Hub().OnBeforeSave.Subscribe(this, [this] {
        for (const Unsaved& entry : std::exchange(unsaved, {})) Keep(entry);
    });
}

void CurrencyLedger::OnCrash() {
    // A request that the game sent before it ended may still reach the backend, which may carry
    // it out or refuse it then, as when its ticket has run out meanwhile.
    for (const HttpRequest& request : game.transport.OnTheirWay()) {
        // One that an earlier game sent is followed already.
        if (std::ranges::find(travelling, request.body, &Travelling::body) != travelling.end())
            continue;
        const auto json = ParseJson(request.body);
        // Takes the entries out of unsaved before the rest is written off below. The request has
        // not arrived, so its id is not yet remembered as a spend carried out.
        travelling.push_back({request.body, Take(request.url.substr(request.url.rfind('/') + 1),
                                                 json ? *json : Json(), false)});
    }
    // What is left is only noted and enters no total: a reward of 50 that was shown but neither
    // saved nor sent must not raise the expected balance.
    for (const Unsaved& entry : std::exchange(unsaved, {}))
        Note(entry.action,
             fmt::format("a crash ended {}, neither saved nor sent, which leaves the count",
                         entry.isSpend ? std::string("a payment") : entry.itemId),
             entry.amounts);
}

void CurrencyLedger::OnCollected(const BackendReward& reward) {
    const bool isCalendarDay = reward.rewardType == BackendRewardType::DailyLoginBonus2;
    const bool isLoginBonus =
        isCalendarDay || reward.rewardType == BackendRewardType::DailyLoginCompensation;
    // Record counts these from the change at the backend. An achievement worth 50 would otherwise
    // enter both decided and earned, and the expected balance would be 50 too high.
    if (IsDecidedByTheBackend(reward.rewardType) && !isLoginBonus) return;
    Unsaved entry{.itemId = reward.itemId,
                  .isLoginBonus = isLoginBonus,
                  .isCalendarDay = isCalendarDay,
                  .action = action};
    for (const auto& [currency, amount] : reward.currencyReward)
        if (amount > 0) entry.amounts[VUSKCurrencies::GetString(currency)] = amount;
    unsaved.push_back(std::move(entry));
}

// A day of the calendar is shown collected once the backend has granted its claim. The claim that
// a file holds goes again after a restart, and its answer then shows nothing: it is counted once.
void CurrencyLedger::OnAnswered(const BackendReward& reward, bool isGranted) {
    if (reward.rewardType != BackendRewardType::DailyLoginBonus2) return;
    Amounts amounts;
    for (const auto& [currency, amount] : reward.currencyReward)
        if (amount > 0) amounts[VUSKCurrencies::GetString(currency)] = amount;
    const auto found = std::ranges::find_if(unanswered, [&](const Unsaved& entry) {
        return entry.itemId == reward.itemId && entry.amounts == amounts;
    });
    // Only a claim still waiting is counted, and it leaves the list even when it was refused. A
    // second answer for it then finds nothing.
    if (found == unanswered.end()) return;
    unanswered.erase(found);
    if (!isGranted) return;
    for (const auto& [code, amount] : amounts) loginBonusShown[code] += amount;
    Note(action, "the game showed the login bonus " + reward.itemId, std::move(amounts));
}

void CurrencyLedger::OnSpent(const Costs& costs) {
    Unsaved entry{.isSpend = true, .action = action};
    for (const auto& [currency, amount] : costs.Values())
        if (amount > 0) entry.amounts[VUSKCurrencies::GetString(currency)] = amount;
    unsaved.push_back(std::move(entry));
}

// Sorts an entry that has become final. A calendar day waits further for its answer, and other
// login bonuses go to loginBonusShown, not to earned, since Record has the backend's payment of
// them in decided. Everything else goes to earned or spent.
void CurrencyLedger::Keep(const Unsaved& entry) {
    if (entry.isCalendarDay) return unanswered.push_back(entry);
    if (entry.isLoginBonus) {
        for (const auto& [code, amount] : entry.amounts) loginBonusShown[code] += amount;
        return Note(entry.action, "the game showed the login bonus " + entry.itemId, entry.amounts);
    }
    Amounts byCurrency;
    for (const auto& [code, amount] : entry.amounts) {
        (entry.isSpend ? spent : earned)[code] += amount;
        // Only the note carries a sign: a payment of 30 adds 30 to spent and is noted as -30.
        byCurrency[code] = entry.isSpend ? -amount : amount;
    }
    Note(entry.action,
         entry.isSpend ? std::string("the device took a payment")
                       : "the game showed " + entry.itemId,
         std::move(byCurrency));
}

void CurrencyLedger::Note(int atAction, std::string what, Amounts amounts) {
    if (amounts.empty()) return;
    changes.push_back({atAction, std::move(what), std::move(amounts)});
    if (changes.size() > MostChangesKept) changes.erase(changes.begin());
}

// Moves what a request settles from unsaved to the result, leaving the caller to count it or hold
// it back. isArrival tells a request at the backend from one still on its way, as only the first
// may mark a spend's id as used.
std::vector<CurrencyLedger::Unsaved> CurrencyLedger::Take(const std::string& operation,
                                                          const Json& json, bool isArrival) {
    std::vector<Unsaved> taken;
    const std::string function = operation == "ExecuteFunction" ? TextOf(json, "FunctionName") : "";
    const Json parameters =
        json.is_object() && json.contains("FunctionParameter") ? json["FunctionParameter"] : Json();
    // A repeat of a spend, with its id, is the same spend, which the backend carries out once.
    const bool isSpend = operation == "SubtractVirtualCurrency";
    const std::string requestId = isSpend ? TextOf(json, "RequestId") : "";
    // A spend without an id cannot be recognised as a repeat, so it counts as a new one each time.
    if (isSpend && (requestId.empty() || !sentSpends.contains(requestId))) {
        if (isArrival && !requestId.empty()) sentSpends.insert(requestId);
        const std::string code = TextOf(json, "VirtualCurrency");
        std::int64_t left = 0;
        if (const auto amount = json.is_object() ? json.find("Amount") : json.end();
            amount != json.end() && amount->is_number_integer())
            left = amount->get<std::int64_t>();
        // Payments are used up oldest first, and one request may cover several or part of one.
        // With 30 and 20 waiting, a request for 40 takes 30 and 10 and leaves 10 in the second.
        for (Unsaved& entry : unsaved) {
            const auto found = entry.amounts.find(code);
            if (!entry.isSpend || found == entry.amounts.end() || left <= 0) continue;
            const std::int64_t sent = std::min(left, found->second);
            taken.push_back({.amounts = {{code, sent}}, .isSpend = true, .action = entry.action});
            left -= sent;
            if ((found->second -= sent) == 0) entry.amounts.erase(found);
        }
        std::erase_if(unsaved, [](const Unsaved& entry) { return entry.amounts.empty(); });
    }
    if (function == "VerifyRewardFunction" || function == "VerifyDailyLogin2Function") {
        const std::string sent = TextOf(parameters, "ItemId");
        const bool isLoginBonus = IsLoginBonus(function, sent);
        // One request settles one reward, the first that matches. The id alone does not decide, as
        // a login bonus must not be settled by a claim of another kind.
        const auto found = std::ranges::find_if(unsaved, [&](const Unsaved& entry) {
            return !entry.isSpend && entry.isLoginBonus == isLoginBonus && entry.itemId == sent;
        });
        if (found != unsaved.end()) {
            taken.push_back(*found);
            unsaved.erase(found);
        }
    }
    return taken;
}

void CurrencyLedger::Reached(const std::string& operation, const Json& json,
                             const std::string& body, bool isCarriedOut) {
    // One that a game sent before it ended grants or takes what it took from that game.
    if (const auto late = std::ranges::find(travelling, body, &Travelling::body);
        late != travelling.end()) {
        // Moved out first, since erase ends the life of what late points to. These entries left
        // unsaved in OnCrash, so Take must not look for them again among those of the new game.
        const std::vector<Unsaved> entries = std::move(late->entries);
        travelling.erase(late);
        if (isCarriedOut) {
            // Remembered so that a repeat from the restarted game is not counted a second time.
            if (const std::string id = TextOf(json, "RequestId");
                operation == "SubtractVirtualCurrency" && !id.empty())
                sentSpends.insert(id);
            for (const Unsaved& entry : entries) Keep(entry);
            return;
        }
        for (const Unsaved& entry : entries)
            Note(entry.action,
                 fmt::format("the backend refused {}, which arrived after the game had ended",
                             entry.isSpend ? std::string("a payment") : entry.itemId),
                 entry.amounts);
        return;
    }
    // A spend or a reward that reached the backend stays, whatever becomes of the game, even where
    // no save followed it.
    if (isCarriedOut)
        for (const Unsaved& entry : Take(operation, json, true)) Keep(entry);
}

void CurrencyLedger::Record(const std::string& operation, const std::string& body,
                            const Amounts& change, bool isCarriedOut) {
    const auto request = ParseJson(body);
    const Json json = request ? *request : Json();
    const std::string function = operation == "ExecuteFunction" ? TextOf(json, "FunctionName") : "";
    const Json parameters =
        json.is_object() && json.contains("FunctionParameter") ? json["FunctionParameter"] : Json();
    const std::string name = function.empty() ? operation : function;

    // Comes before the check for an empty change, because a payment that the backend accepted
    // settles its entry even if no balance moved. Check then shows the difference.
    Reached(operation, json, body, isCarriedOut);

    if (change.empty()) return;
    const std::string described =
        fmt::format("{} {}", name, parameters.is_null() ? body : parameters.dump());
    Note(action, described, change);

    // The game counts these itself: the spends it took, the rewards it showed.
    const std::string item = TextOf(parameters, "ItemId");
    const bool isCountedByTheGame =
        operation == "SubtractVirtualCurrency" ||
        (function == "VerifyRewardFunction" && !item.starts_with("loginCompensation_"));
    if (!isCountedByTheGame)
        for (const auto& [code, amount] : change) decided[code] += amount;
    // These amounts are in decided as well. This second total serves only the comparison with what
    // the player was shown.
    if (IsLoginBonus(function, item))
        for (const auto& [code, amount] : change) loginBonusPaid[code] += amount;

    // Reached only when a balance changed, so a repeated claim that is answered without paying is
    // no fault.
    if (const std::string claim = ClaimOf(operation, function, parameters, json); !claim.empty())
        if (!paidClaims.insert(claim).second)
            faults.push_back(fmt::format("the backend paid {} again, {}, for the request {}", claim,
                                         Describe(change), described));
}

std::map<std::string, std::int64_t> CurrencyLedger::BackendBalances() {
    Amounts balances;
    for (const auto& [code, amount] : game.server->Admin().Inventory(playerId).virtualCurrency)
        balances[code] = amount;
    return balances;
}

// Compares totals since the ledger began. Entries still waiting are counted first, so nothing may
// be on its way to the backend: a payment of 30 not yet sent would be in spent while the balance
// still has it.
std::vector<std::string> CurrencyLedger::Check() {
    std::vector<std::string> broken;
    const auto saved = game.Hub().GetSaveGame();
    for (const Unsaved& entry : std::exchange(unsaved, {})) Keep(entry);
    const auto requestsOf = [this](const std::string& code) {
        std::vector<std::string> seen;
        for (const Change& change : changes)
            if (change.amounts.contains(code))
                seen.push_back(fmt::format("at action {}: {} ({})", change.action, change.request,
                                           Describe(change.amounts)));
        return seen.empty() ? std::string("nothing changed it since the last check")
                            : fmt::format("what changed it since the last check:\n    {}",
                                          fmt::join(seen, "\n    "));
    };
    // Taken from both sides, so that a bonus only shown or only paid is found too.
    std::set<std::string> loginBonusCodes;
    for (const auto& [code, amount] : loginBonusShown) loginBonusCodes.insert(code);
    for (const auto& [code, amount] : loginBonusPaid) loginBonusCodes.insert(code);
    for (const std::string& code : loginBonusCodes)
        if (loginBonusShown[code] != loginBonusPaid[code])
            broken.push_back(fmt::format(
                "the game showed {} {} collected as login bonuses, and the backend paid {} for "
                "them; {}",
                loginBonusShown[code], code, loginBonusPaid[code], requestsOf(code)));
    for (const auto& [code, balance] : BackendBalances()) {
        // With 100 at the start, 50 earned, 20 decided by the backend and 30 spent, the balance
        // must be 140.
        const std::int64_t expected = start[code] + earned[code] + decided[code] - spent[code];
        const std::string requests = requestsOf(code);
        // The device is compared only where the backend's own sum is right, so one currency gives
        // at most one of these two messages.
        if (balance != expected)
            broken.push_back(fmt::format(
                "the backend's balance of {} is {}, but it began at {}, the game showed {} earned "
                "and took {}, and the backend decided {} itself, which make {}; {}",
                code, balance, start[code], earned[code], spent[code], decided[code], expected,
                requests));
        else if (saved && saved->inventory.GetCurrencyAmount(code) != balance)
            broken.push_back(fmt::format("the device's balance of {} is {}, the backend's {}; {}",
                                         code, saved->inventory.GetCurrencyAmount(code), balance,
                                         requests));
    }
    // Kept after a failure, so that the next check can still say what led to a difference that
    // remains.
    if (broken.empty()) changes.clear();
    return broken;
}

}  // namespace vusk::test
