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
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) {
            saveGame = loaded;
            // What was sent in an earlier run is looked into in the queue's order.
            for (const auto& [currency, sent] : loaded->sentSubtractCurrencies)
                loaded->pendingSubtractCurrencies[currency];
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
    // it taken already; a balance that does not would otherwise give it back. One on its way may
    // be in a balance or not.
    const SentSubtraction* sent = saveGame->sentSubtractCurrencies.Find(currency);
    if (!sent || sent->isRefused || sending == currency) return queued;
    const auto known = serverBalances.find(currency);
    if (known != serverBalances.end() && sent->IsShownTakenBy(known->second)) return queued;
    return queued + std::max<std::int64_t>(0, sent->amount);
}

bool BackendVirtualCurrencies::IsSpendUnsettled(CurrencyType currency) const {
    if (!saveGame) return false;
    const SentSubtraction* sent = saveGame->sentSubtractCurrencies.Find(currency);
    return sent && !sent->isRefused;
}

bool BackendVirtualCurrencies::NoteServerBalance(CurrencyType currency, std::int64_t balance) {
    // A balance given outside any answer cannot be older than a change.
    if (!NoteBalance(currency, balance)) return backend->AnsweredRequest() == 0;
    balancesToRead.erase(currency);
    return true;
}

bool BackendVirtualCurrencies::NoteBalance(CurrencyType currency, std::int64_t balance) {
    if (!IsBalancePlaced(currency)) return false;
    serverBalances[currency] = balance;
    return true;
}

void BackendVirtualCurrencies::OnWithdrawalSent(CurrencyType currency) {
    ++changesInFlight[currency];
    serverBalances.erase(currency);
    if (saveGame && sending != currency) SendAgain(currency);
}

void BackendVirtualCurrencies::OnWithdrawalAnswered(CurrencyType currency,
                                                    std::optional<std::int64_t> balance) {
    SettleChange(currency, balance);
}

void BackendVirtualCurrencies::OnGrantSent(CurrencyType currency) {
    ++changesInFlight[currency];
    serverBalances.erase(currency);
}

void BackendVirtualCurrencies::OnGrantAnswered(CurrencyType currency,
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

bool BackendVirtualCurrencies::IsBalancePlaced(CurrencyType currency) const {
    if (IsAnswerPlaced(currency)) return true;
    const auto inFlight = changesInFlight.find(currency);
    const auto placed = placedChangeAnswer.find(currency);
    return backend->AnsweredRequest() != 0 &&
           (inFlight == changesInFlight.end() || inFlight->second <= 0) &&
           placed != placedChangeAnswer.end() && placed->second == backend->AnsweredRequest();
}

bool BackendVirtualCurrencies::SettleChange(CurrencyType currency,
                                            std::optional<std::int64_t> balance) {
    int& inFlight = changesInFlight[currency];
    inFlight = std::max(0, inFlight - 1);
    const bool isPlaced = IsAnswerPlaced(currency);
    lastChangeSettled[currency] = backend->RequestsSent();
    if (isPlaced) placedChangeAnswer[currency] = backend->AnsweredRequest();
    else placedChangeAnswer.erase(currency);
    if (!isPlaced) balancesToRead.insert(currency);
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

std::optional<std::int64_t> BackendVirtualCurrencies::PlacedServerBalance(
    CurrencyType currency) const {
    const auto known = serverBalances.find(currency);
    const auto inFlight = changesInFlight.find(currency);
    if (known == serverBalances.end() ||
        (inFlight != changesInFlight.end() && inFlight->second > 0))
        return std::nullopt;
    return known->second;
}

void BackendVirtualCurrencies::Tick() {
    if (!saveGame || isRequestInProgress || Time::Game() <= timeLastRequest + RequestMinInterval)
        return;
    timeLastRequest = Time::Game();

    for (const auto& [currency, queued] : saveGame->pendingSubtractCurrencies) {
        // What was sent before is looked into before anything more of it goes.
        if (saveGame->sentSubtractCurrencies.contains(currency)) return Confirm(currency);
        if (queued <= 0) continue;
        // While the game refuses to save, such as before its clock is trusted, nothing could keep
        // a record that the amount went, and after a restart the file would send it again.
        if (!gameController->CanSave()) continue;
        if (const auto balance = PlacedServerBalance(currency))
            return SendQueued(currency, *balance);
        return ReadBalanceAndSend(currency);
    }
    // An answer that a change overlapped was not shown; the device waits for a balance that tells.
    for (const CurrencyType currency : balancesToRead) {
        const auto inFlight = changesInFlight.find(currency);
        if (inFlight != changesInFlight.end() && inFlight->second > 0) continue;
        return ReadServerBalance(currency, [this, currency](std::optional<std::int64_t> balance) {
            if (balance) TakeServerBalance(currency, *balance);
        });
    }
}

void BackendVirtualCurrencies::SendQueued(CurrencyType currency,
                                          std::optional<std::int64_t> balanceBefore) {
    std::int64_t& queued = saveGame->pendingSubtractCurrencies[currency];
    if (queued <= 0) return;
    const std::int64_t amount = std::min(std::exchange(queued, 0), LargestAmount);
    // The amount stays in the saved queue, as sent, until its answer has been handled. It goes only
    // once the device's file holds it so: a game that ends before the answer then looks into it
    // rather than sending it again blindly.
    saveGame->sentSubtractCurrencies[currency] = {.amount = amount, .balanceBefore = balanceBefore};
    // The device's save answers at once.
    const auto isKept = std::make_shared<bool>(false);
    gameController->Save([isKept](bool isSaved) { *isKept = isSaved; }, SaveTarget::LocalOnly);
    if (!*isKept) return SendAgain(currency);
    Send(currency, amount);
}

void BackendVirtualCurrencies::ReadBalanceAndSend(CurrencyType currency) {
    isRequestInProgress = true;
    backend->Send(
        this, api::GetUserInventoryRequest{},
        [this, currency](const api::UserInventory& result) {
            isRequestInProgress = false;
            // Another change overlapped it: the next tick reads again.
            if (!IsAnswerPlaced(currency)) return;
            const int* balance = result.virtualCurrency.Find(VUSKCurrencies::GetString(currency));
            if (!balance) {
                Log::Warning("The backend tells no balance of {}; a lost answer cannot be checked",
                             currency);
                return SendQueued(currency, std::nullopt);
            }
            NoteBalance(currency, *balance);
            SendQueued(currency, *balance);
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("error: {}", error.Report());
            isRequestInProgress = false;
        });
}

void BackendVirtualCurrencies::Send(CurrencyType currency, std::int64_t amount) {
    isRequestInProgress = true;
    sending = currency;
    ++changesInFlight[currency];
    backend->Send(
        this,
        api::SubtractVirtualCurrencyRequest{VUSKCurrencies::GetString(currency),
                                            static_cast<int>(amount)},
        [this, currency, amount](const api::CurrencyBalanceResult& result) {
            // Without the currency's balance the answer cannot tell that the amount was taken.
            if (!result.balance || result.virtualCurrency != VUSKCurrencies::GetString(currency))
                return OnSendFailed(currency, amount,
                                    {.code = BackendErrorCode::UnreadableAnswer,
                                     .message = "The answer tells no balance of the currency",
                                     .operation = api::SubtractVirtualCurrencyRequest::Operation});
            isRequestInProgress = false;
            sending.reset();
            saveGame->sentSubtractCurrencies.erase(currency);
            // An answer that another change overlapped may be older than the device's balance.
            if (SettleChange(currency, *result.balance))
                ShowServerBalance(currency, *result.balance);
            gameController->Save({}, SaveTarget::LocalOnly);
        },
        [this, currency, amount](const BackendError& error) {
            OnSendFailed(currency, amount, error);
        });
}

void BackendVirtualCurrencies::OnSendFailed(CurrencyType currency, std::int64_t amount,
                                            const BackendError& error) {
    gameController->HandleBannedPlayerError(error);
    Log::Error("error: {}", error.Report());
    isRequestInProgress = false;
    sending.reset();
    // Whether or not it was carried out, nothing else changed the balance meanwhile.
    const bool isAlone = SettleChange(currency, std::nullopt);
    if (IsRefusedForGood(error)) {
        Log::Error("Not adding to queue, the backend refuses it: {} {}", amount, currency);
        // Kept only until the device has the backend's balance, also across a restart.
        saveGame->sentSubtractCurrencies[currency].isRefused = true;
        gameController->Save({}, SaveTarget::LocalOnly);
        return TakeBalanceAfterRefusal(currency);
    }
    Log::Error("Adding to queue: {} {}", amount, currency);
    // It stays saved as sent, and the backend's balance tells before it goes again whether it was
    // taken. When another change overlapped it, nothing can tell.
    if (!isAlone) SendAgain(currency);
    gameController->Save({}, SaveTarget::LocalOnly);
}

void BackendVirtualCurrencies::SendAgain(CurrencyType currency) {
    const SentSubtraction* sent = saveGame->sentSubtractCurrencies.Find(currency);
    if (!sent || sent->isRefused) return;
    if (sent->amount > 0) Enqueue(currency, sent->amount);
    saveGame->sentSubtractCurrencies.erase(currency);
}

void BackendVirtualCurrencies::ReadServerBalance(
    CurrencyType currency, std::function<void(std::optional<std::int64_t>)> onBalance) {
    isRequestInProgress = true;
    backend->Send(
        this, api::GetUserInventoryRequest{},
        [this, currency, onBalance = std::move(onBalance)](const api::UserInventory& result) {
            isRequestInProgress = false;
            const int* balance = result.virtualCurrency.Find(VUSKCurrencies::GetString(currency));
            if (!IsAnswerPlaced(currency)) return onBalance(std::nullopt);
            // A currency that the backend does not know has no balance to wait for.
            if (!balance) {
                balancesToRead.erase(currency);
                return onBalance(std::nullopt);
            }
            NoteBalance(currency, *balance);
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
/// off the queue; when something else has changed it meanwhile, the amount is sent again. A
/// balance that cannot be read or placed tells nothing, and it is looked at again later.
void BackendVirtualCurrencies::Confirm(CurrencyType currency) {
    const SentSubtraction& sent = *saveGame->sentSubtractCurrencies.Find(currency);
    if (sent.isRefused) return TakeBalanceAfterRefusal(currency);
    if (!sent.balanceBefore) {
        Log::Warning("Cannot tell whether the backend has taken {}; sending it again", currency);
        SendAgain(currency);
        gameController->Save({}, SaveTarget::LocalOnly);
        return;
    }
    ReadServerBalance(currency, [this, currency](std::optional<std::int64_t> balance) {
        const SentSubtraction* found = saveGame->sentSubtractCurrencies.Find(currency);
        if (!found || found->isRefused) return;
        const SentSubtraction spend = *found;
        if (!balance)
            return Log::Warning("No balance of {} tells yet whether {} were taken", currency,
                                spend.amount);
        if (spend.IsShownTakenBy(*balance)) {
            Log::Info("The backend has taken {} {} already", spend.amount, currency);
            saveGame->sentSubtractCurrencies.erase(currency);
            TakeServerBalance(currency, *balance);
        } else {
            if (balance != spend.balanceBefore)
                Log::Warning("Cannot tell whether the backend has taken {} {}; sending it again",
                             spend.amount, currency);
            SendAgain(currency);
        }
        gameController->Save({}, SaveTarget::LocalOnly);
    });
}

void BackendVirtualCurrencies::TakeBalanceAfterRefusal(CurrencyType currency) {
    isRequestInProgress = true;
    backend->Send(
        this, api::GetUserInventoryRequest{},
        [this, currency](const api::UserInventory& result) {
            isRequestInProgress = false;
            const SentSubtraction* found = saveGame->sentSubtractCurrencies.Find(currency);
            // Another change overlapped it: the next tick reads again.
            if (!found || !found->isRefused || !IsAnswerPlaced(currency)) return;
            saveGame->sentSubtractCurrencies.erase(currency);
            // A currency that the backend does not know has no balance to take.
            if (const int* balance =
                    result.virtualCurrency.Find(VUSKCurrencies::GetString(currency)))
                TakeServerBalance(currency, *balance);
            gameController->Save({}, SaveTarget::LocalOnly);
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("error: {}", error.Report());
            isRequestInProgress = false;
        });
}

void BackendVirtualCurrencies::TakeServerBalance(CurrencyType currency, std::int64_t balance) {
    if (NoteBalance(currency, balance)) ShowServerBalance(currency, balance);
}

void BackendVirtualCurrencies::ShowServerBalance(CurrencyType currency, std::int64_t balance) {
    balancesToRead.erase(currency);
    // What was spent while the request travelled is not in the answer yet.
    saveGame->inventory.SetVirtualCurrency(
        currency, std::max<std::int64_t>(0, balance - GetPending(currency)));
}

}  // namespace vusk
