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

}  // namespace

void BackendVirtualCurrencies::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
}

void BackendVirtualCurrencies::Consume(const CurrencyAmounts& costs) {
    if (!saveGame) return Log::Error("saveGame == null");
    for (const auto& [currency, amount] : costs)
        if (amount > 0) Enqueue(currency, amount);
}

std::int64_t BackendVirtualCurrencies::GetPending(CurrencyType currency) const {
    return saveGame ? saveGame->pendingSubtractCurrencies.ValueOr(currency) : 0;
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
        Send(currency, std::min(std::exchange(queued, 0), LargestAmount));
        gameController->Save({}, SaveTarget::LocalOnly);
        return;
    }
}

void BackendVirtualCurrencies::Send(CurrencyType currency, std::int64_t amount) {
    isRequestInProgress = true;
    backend->Send(
        this,
        api::SubtractVirtualCurrencyRequest{VUSKCurrencies::GetString(currency),
                                            static_cast<int>(amount)},
        [this, currency](const api::CurrencyBalanceResult& result) {
            isRequestInProgress = false;
            // What was spent while the request travelled is not in the answer yet.
            saveGame->inventory.SetVirtualCurrency(
                currency, std::max<std::int64_t>(0, result.balance - GetPending(currency)));
        },
        [this, currency, amount](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("error: {}", error.Report());
            Log::Error("Adding to queue: {} {}", amount, currency);
            Enqueue(currency, amount);
            isRequestInProgress = false;
        });
}

}  // namespace vusk
