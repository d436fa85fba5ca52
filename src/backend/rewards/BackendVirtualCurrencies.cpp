#include "backend/rewards/BackendVirtualCurrencies.h"

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "state/SaveGame.h"
#include "state/economy/Inventory.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

/// In seconds of game time.
constexpr double RequestMinInterval = 2.5;
/// The backend takes 32-bit amounts.
constexpr std::int64_t LargestAmount = std::numeric_limits<std::int32_t>::max();

/// The balance is too low, or the backend knows no such currency or amount: the same request would
/// be refused again.
bool IsRefusedForGood(const BackendError& error) {
    return error.code == BackendErrorCode::InsufficientFunds ||
           error.code == BackendErrorCode::InvalidRequest;
}

}  // namespace

void BackendVirtualCurrencies::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(this,
                                                [this](const std::shared_ptr<SaveGame>& loaded) {
                                                    saveGame = loaded;
                                                    // The queue is that save game's now.
                                                    unconfirmed.clear();
                                                });
}

void BackendVirtualCurrencies::Consume(const CurrencyAmounts& costs) {
    if (!saveGame) return Log::Error("saveGame == null");
    for (const auto& [currency, amount] : costs)
        if (amount > 0) Enqueue(currency, amount);
}

std::int64_t BackendVirtualCurrencies::GetPending(CurrencyType currency) const {
    if (!saveGame) return 0;
    const std::int64_t queued = saveGame->pendingSubtractCurrencies.ValueOr(currency);
    // An amount whose answer was lost is still to be taken unless the backend's last balance shows
    // it taken already; a balance that does not would otherwise give it back.
    const auto found = unconfirmed.find(currency);
    const auto known = serverBalances.find(currency);
    if (found == unconfirmed.end() || known == serverBalances.end() ||
        !found->second.IsShownTakenBy(known->second))
        return queued;
    return std::max<std::int64_t>(0, queued - found->second.amount);
}

void BackendVirtualCurrencies::NoteServerBalance(CurrencyType currency, std::int64_t balance) {
    if (IsAnswerPlaced(currency)) serverBalances[currency] = balance;
}

void BackendVirtualCurrencies::OnWithdrawalSent(CurrencyType currency) {
    ++changesInFlight[currency];
    serverBalances.erase(currency);
    unconfirmed.erase(currency);
}

void BackendVirtualCurrencies::OnWithdrawalAnswered(CurrencyType currency,
                                                    std::optional<std::int64_t> balance) {
    SettleChange(currency, balance);
}

/// Answers may come in another order than their requests went, and any change of the balance on
/// the backend between a request and its answer leaves open which balance the answer tells.
bool BackendVirtualCurrencies::IsAnswerPlaced(CurrencyType currency) const {
    const auto inFlight = changesInFlight.find(currency);
    if (inFlight != changesInFlight.end() && inFlight->second > 0) return false;
    const auto settled = lastChangeSettled.find(currency);
    return backend->AnsweredRequest() >
           (settled != lastChangeSettled.end() ? settled->second : std::uint64_t{0});
}

bool BackendVirtualCurrencies::SettleChange(CurrencyType currency,
                                            std::optional<std::int64_t> balance) {
    int& inFlight = changesInFlight[currency];
    inFlight = std::max(0, inFlight - 1);
    const bool isPlaced = IsAnswerPlaced(currency);
    lastChangeSettled[currency] = backend->RequestsSent();
    if (isPlaced && balance) serverBalances[currency] = *balance;
    else serverBalances.erase(currency);
    return isPlaced;
}

void BackendVirtualCurrencies::Enqueue(CurrencyType currency, std::int64_t amount) {
    std::int64_t& queued = saveGame->pendingSubtractCurrencies[currency];
    if (queued > LargestAmount - amount) {
        Log::Error("Max value exceeded. Capping value to upper bound.");
        queued = LargestAmount;
    } else {
        queued += amount;
    }
}

void BackendVirtualCurrencies::Tick() {
    if (!saveGame || isRequestInProgress || Time::Game() <= timeLastRequest + RequestMinInterval)
        return;
    timeLastRequest = Time::Game();

    for (auto& [currency, queued] : saveGame->pendingSubtractCurrencies) {
        if (queued <= 0) continue;
        if (unconfirmed.contains(currency)) return Confirm(currency);
        Send(currency, std::min(std::exchange(queued, 0), LargestAmount));
        gameController->Save({}, SaveTarget::LocalOnly);
        return;
    }
}

void BackendVirtualCurrencies::Send(CurrencyType currency, std::int64_t amount) {
    isRequestInProgress = true;
    const auto known = serverBalances.find(currency);
    const std::optional<std::int64_t> balanceBefore =
        known != serverBalances.end() && changesInFlight[currency] == 0
            ? std::optional(known->second)
            : std::nullopt;
    ++changesInFlight[currency];
    backend->Send(
        this,
        api::SubtractVirtualCurrencyRequest{VUSKCurrencies::GetString(currency),
                                            static_cast<int>(amount)},
        [this, currency](const api::CurrencyBalanceResult& result) {
            isRequestInProgress = false;
            SettleChange(currency, result.balance);
            ShowServerBalance(currency, result.balance);
        },
        [this, currency, amount, balanceBefore](const BackendError& error) {
            OnSendFailed(currency, amount, balanceBefore, error);
        });
}

void BackendVirtualCurrencies::OnSendFailed(CurrencyType currency, std::int64_t amount,
                                            std::optional<std::int64_t> balanceBefore,
                                            const BackendError& error) {
    gameController->HandleBannedPlayerError(error);
    Log::Error("error: {}", error.Report());
    isRequestInProgress = false;
    // Whether or not it was carried out, nothing else changed the balance meanwhile.
    const bool isAlone = SettleChange(currency, std::nullopt);
    if (IsRefusedForGood(error)) {
        Log::Error("Not adding to queue, the backend refuses it: {} {}", amount, currency);
        ReadServerBalance(currency, [this, currency](std::optional<std::int64_t> balance) {
            if (balance) TakeServerBalance(currency, *balance);
        });
        return;
    }
    Log::Error("Adding to queue: {} {}", amount, currency);
    Enqueue(currency, amount);
    // The queue was saved without it when it was sent.
    gameController->Save({}, SaveTarget::LocalOnly);
    if (balanceBefore && isAlone) unconfirmed[currency] = {amount, *balanceBefore};
}

void BackendVirtualCurrencies::ReadServerBalance(
    CurrencyType currency, std::function<void(std::optional<std::int64_t>)> onBalance) {
    isRequestInProgress = true;
    backend->Send(
        this, api::GetUserInventoryRequest{},
        [this, currency, onBalance = std::move(onBalance)](const api::UserInventory& result) {
            isRequestInProgress = false;
            const int* balance = result.virtualCurrency.Find(VUSKCurrencies::GetString(currency));
            if (!balance || !IsAnswerPlaced(currency)) return onBalance(std::nullopt);
            NoteServerBalance(currency, *balance);
            onBalance(*balance);
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("error: {}", error.Report());
            isRequestInProgress = false;
        });
}

/// Before a subtraction whose answer was lost is sent again, the backend's balance tells whether
/// it was carried out. Only when the balance is exactly what it would be then is the amount taken
/// off the queue; when something else has changed it meanwhile, the amount is sent again.
void BackendVirtualCurrencies::Confirm(CurrencyType currency) {
    ReadServerBalance(currency, [this, currency](std::optional<std::int64_t> balance) {
        const auto found = unconfirmed.find(currency);
        if (found == unconfirmed.end()) return;
        const Unconfirmed spend = found->second;
        unconfirmed.erase(found);
        if (!balance || !spend.IsShownTakenBy(*balance)) {
            if (balance != spend.balanceBefore)
                Log::Warning("Cannot tell whether the backend has taken {} {}; sending it again",
                             spend.amount, currency);
            return;
        }
        Log::Info("The backend has taken {} {} already", spend.amount, currency);
        std::int64_t& queued = saveGame->pendingSubtractCurrencies[currency];
        queued = std::max<std::int64_t>(0, queued - spend.amount);
        TakeServerBalance(currency, *balance);
        gameController->Save({}, SaveTarget::LocalOnly);
    });
}

void BackendVirtualCurrencies::TakeServerBalance(CurrencyType currency, std::int64_t balance) {
    NoteServerBalance(currency, balance);
    ShowServerBalance(currency, balance);
}

void BackendVirtualCurrencies::ShowServerBalance(CurrencyType currency, std::int64_t balance) {
    // What was spent while the request travelled is not in the answer yet.
    saveGame->inventory.SetVirtualCurrency(
        currency, std::max<std::int64_t>(0, balance - GetPending(currency)));
}

}  // namespace vusk
