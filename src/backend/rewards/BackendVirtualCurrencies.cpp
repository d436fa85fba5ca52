#include "backend/rewards/BackendVirtualCurrencies.h"

#include <algorithm>

#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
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

bool IsOld(const SentSubtraction& sent) {
    return sent.requestId.empty() && !sent.isRefused;
}

}  // namespace

void BackendVirtualCurrencies::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) {
            saveGame = loaded;
            isOldSpendToCheck = false;
            // What was sent in an earlier run goes again in the queue's order.
            for (const auto& [currency, sent] : loaded->sentSubtractCurrencies) {
                loaded->pendingSubtractCurrencies[currency];
                if (IsOld(sent)) isOldSpendToCheck = true;
            }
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
    // One on its way may be in a balance or not; one whose answer failed goes again.
    const SentSubtraction* sent = saveGame->sentSubtractCurrencies.Find(currency);
    if (!sent || sent->isRefused || sending == currency) return queued;
    return queued + std::max<std::int64_t>(0, sent->amount);
}

bool BackendVirtualCurrencies::IsSpendUnchecked(CurrencyType currency) const {
    if (!saveGame) return false;
    const SentSubtraction* sent = saveGame->sentSubtractCurrencies.Find(currency);
    return sent && IsOld(*sent) && sent->balanceBefore;
}

bool BackendVirtualCurrencies::IsAnySpendUnchecked() const {
    if (!saveGame) return false;
    for (const auto& [currency, sent] : saveGame->sentSubtractCurrencies)
        if (IsOld(sent) && sent.balanceBefore) return true;
    return false;
}

bool BackendVirtualCurrencies::NoteServerBalance(CurrencyType currency, std::int64_t /*balance*/) {
    // A balance given outside any answer cannot be older than a change.
    if (!IsBalancePlaced(currency)) return backend->AnsweredRequest() == 0;
    balancesToRead.erase(currency);
    return true;
}

void BackendVirtualCurrencies::OnWithdrawalSent(CurrencyType currency) {
    ++changesInFlight[currency];
}

void BackendVirtualCurrencies::OnWithdrawalAnswered(CurrencyType currency) {
    SettleChange(currency);
}

void BackendVirtualCurrencies::OnGrantSent(CurrencyType currency) {
    ++changesInFlight[currency];
}

void BackendVirtualCurrencies::OnGrantAnswered(CurrencyType currency) {
    SettleChange(currency);
}

void BackendVirtualCurrencies::ReadBalanceLater(CurrencyType currency) {
    balancesToRead.insert(currency);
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

bool BackendVirtualCurrencies::SettleChange(CurrencyType currency) {
    int& inFlight = changesInFlight[currency];
    inFlight = std::max(0, inFlight - 1);
    const bool isPlaced = IsAnswerPlaced(currency);
    lastChangeSettled[currency] = backend->RequestsSent();
    if (isPlaced) {
        placedChangeAnswer[currency] = backend->AnsweredRequest();
    } else {
        placedChangeAnswer.erase(currency);
        balancesToRead.insert(currency);
    }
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
    if (!saveGame || isRequestInProgress) return;
    // What this copy's player spent is not taken from another player who logged in since: the
    // copy gives way to theirs.
    if (!saveGame->IsPlayedBy(backend->PlayerId())) return;
    // A spend that an older game sent without an id is looked into as soon as the backend can be
    // asked, before the player can buy anything that changes the balance which tells about it.
    if (isOldSpendToCheck && backend->IsLoggedIn()) {
        isOldSpendToCheck = false;
        for (const auto& [currency, sent] : saveGame->sentSubtractCurrencies)
            if (IsOld(sent)) return CheckOldSpend(currency);
    }
    if (Time::Game() <= timeLastRequest + RequestMinInterval) return;
    timeLastRequest = Time::Game();

    for (const auto& [currency, queued] : saveGame->pendingSubtractCurrencies) {
        // What was sent before goes again, with its id, before anything more of it goes.
        if (const SentSubtraction* sent = saveGame->sentSubtractCurrencies.Find(currency)) {
            if (sent->isRefused) return TakeBalanceAfterRefusal(currency);
            if (IsOld(*sent)) return CheckOldSpend(currency);
            return Send(currency, true);
        }
        if (queued <= 0) continue;
        // While the game refuses to save, such as before its clock is trusted, nothing could keep
        // a record that the amount went, and after a restart the file would send it again.
        if (!gameController->CanSave()) continue;
        return SendQueued(currency);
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

void BackendVirtualCurrencies::SendQueued(CurrencyType currency) {
    std::int64_t& queued = saveGame->pendingSubtractCurrencies[currency];
    const std::int64_t amount = std::min(std::exchange(queued, 0), LargestAmount);
    saveGame->sentSubtractCurrencies[currency] = {.amount = amount, .requestId = Random::NewGuid()};
    // The device's save answers at once.
    const auto isKept = std::make_shared<bool>(false);
    gameController->Save([isKept](bool isSaved) { *isKept = isSaved; }, SaveTarget::LocalOnly);
    if (*isKept) return Send(currency, false);
    // Not sent, it stays queued.
    saveGame->sentSubtractCurrencies.erase(currency);
    Enqueue(currency, amount);
}

void BackendVirtualCurrencies::Send(CurrencyType currency, bool isRepeat) {
    const SentSubtraction& sent = *saveGame->sentSubtractCurrencies.Find(currency);
    const std::int64_t amount = sent.amount;
    isRequestInProgress = true;
    sending = currency;
    ++changesInFlight[currency];
    backend->Send(
        this,
        api::SubtractVirtualCurrencyRequest{.virtualCurrency = VUSKCurrencies::GetString(currency),
                                            .amount = static_cast<int>(amount),
                                            .requestId = sent.requestId},
        [this, currency, amount, isRepeat](const api::CurrencyBalanceResult& result) {
            // Without the currency's balance the answer cannot tell that the amount was taken.
            if (!result.balance || result.virtualCurrency != VUSKCurrencies::GetString(currency))
                return OnSendFailed(currency, amount,
                                    {.code = BackendErrorCode::UnreadableAnswer,
                                     .message = "The answer tells no balance of the currency",
                                     .operation = api::SubtractVirtualCurrencyRequest::Operation});
            isRequestInProgress = false;
            sending.reset();
            saveGame->sentSubtractCurrencies.erase(currency);
            // The answer to a repeat is the first one's, and may be older than other changes.
            if (SettleChange(currency) && !isRepeat) ShowServerBalance(currency, *result.balance);
            else balancesToRead.insert(currency);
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
    SettleChange(currency);
    if (IsRefusedForGood(error)) {
        Log::Error("Not adding to queue, the backend refuses it: {} {}", amount, currency);
        // Kept only until the device has the backend's balance, also across a restart.
        saveGame->sentSubtractCurrencies[currency].isRefused = true;
        gameController->Save({}, SaveTarget::LocalOnly);
        return TakeBalanceAfterRefusal(currency);
    }
    // It stays saved as sent, and goes again with its id.
    Log::Error("Adding to queue: {} {}", amount, currency);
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
            onBalance(*balance);
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("error: {}", error.Report());
            isRequestInProgress = false;
        });
}

/// An older game sent a subtraction without an id. Only a balance that is exactly what it would be
/// after it shows it taken; any other, or none to compare with, sends it again, now with an id.
void BackendVirtualCurrencies::CheckOldSpend(CurrencyType currency) {
    const auto giveId = [this, currency] {
        saveGame->sentSubtractCurrencies[currency].requestId = Random::NewGuid();
        gameController->Save({}, SaveTarget::LocalOnly);
    };
    const SentSubtraction& sent = *saveGame->sentSubtractCurrencies.Find(currency);
    if (!sent.balanceBefore) return giveId();
    ReadServerBalance(currency, [this, currency, giveId](std::optional<std::int64_t> balance) {
        const SentSubtraction* found = saveGame->sentSubtractCurrencies.Find(currency);
        // A balance that cannot be read or placed tells nothing; it is looked at again later.
        if (!found || !IsOld(*found) || !balance) return;
        if (*balance != *found->balanceBefore - found->amount) return giveId();
        Log::Info("The backend has taken {} {} already", found->amount, currency);
        saveGame->sentSubtractCurrencies.erase(currency);
        TakeServerBalance(currency, *balance);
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
    if (IsBalancePlaced(currency)) ShowServerBalance(currency, balance);
}

void BackendVirtualCurrencies::ShowServerBalance(CurrencyType currency, std::int64_t balance) {
    balancesToRead.erase(currency);
    // What was spent while the request travelled is not in the answer yet.
    saveGame->inventory.SetVirtualCurrency(
        currency, std::max<std::int64_t>(0, balance - GetPending(currency)));
}

}  // namespace vusk
