/*
 * Checks prices against the player's balance, converts them to emeralds and takes payment.
 * `CanAfford` compares one currency at a time and falls back on `IsShortfallForgiven`, while
 * `Balance` gives the plain amount without that leniency. Spending ends in `Consume`, which
 * updates the inventory, then queues the backend's share, then tells listeners.
 * `PayWithEMeraldsOrGoToShop` joins these steps and hands over to `OfferShop` when the price is
 * out of reach.
 */
#include "core/hub/HubPayment.h"

#include "backend/rewards/BackendVirtualCurrencies.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/hub/GameController.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/economy/Inventory.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

using CommonExtensions::InvokeSafe;

Costs HubPayment::ToCosts(std::int64_t coins, std::int64_t t1, std::int64_t t2, std::int64_t t3,
                          std::int64_t t4) {
    using enum CurrencyType;
    Costs costs;
    // Only the first entry names `std::pair`; the element type is deduced from it, and the others
    // are converted to it.
    for (const auto& [currency, amount] :
         {std::pair{Coins, coins}, {T1, t1}, {T2, t2}, {T3, t3}, {T4, t4}})
        costs.Add(currency, amount);
    return costs;
}

std::int64_t HubPayment::Balance(CurrencyType currency) const {
    const auto& saveGame = hub->GetSaveGame();
    return saveGame ? saveGame->inventory.GetCurrencyAmount(currency) : 0;
}

bool HubPayment::IsShortfallForgiven() {
    if (hub->IsMainTutorialFinished()) return false;
    // `std::exchange` clears the flag as it reads it, so the warning is logged once per object,
    // however often a shortfall is forgiven.
    if (std::exchange(showCanAffordWarningOnce, false))
        Log::Warning(
            "CanAfford is false while tutorial is running. This can only happen in case of a "
            "severe "
            "server-delay or downtime. Returning true to prevent tutorial blocker.");
    return true;
}

bool HubPayment::CanAfford(CurrencyType currency, std::int64_t amount) {
    // The balance is tested first, so forgiveness and its warning come into play only for a real
    // shortfall.
    return Balance(currency) >= amount || IsShortfallForgiven();
}

bool HubPayment::CanAfford(const Costs& costs) {
    // Every currency must pass on its own; a surplus in one does not cover another. Empty costs
    // are affordable.
    return std::ranges::all_of(
        costs.Values(), [this](const auto& cost) { return CanAfford(cost.first, cost.second); });
}

bool HubPayment::CanAfford(const std::optional<Costs>& costs) {
    if (!costs) Log::Warning("costs == null");
    return costs && CanAfford(*costs);
}

bool HubPayment::CanAffordTickets(const Costs& costs) {
    // Works on a copy, so the caller's costs keep their coins. A price in coins alone passes.
    Costs tickets = costs;
    tickets.Values().erase(CurrencyType::Coins);
    return CanAfford(tickets);
}

void HubPayment::GetUnaffordableCosts(const Costs& costs, Costs& affordableCosts,
                                      Costs& unaffordableCosts) const {
    // Both results are cleared before `costs` is read, so neither may be the same object as
    // `costs`.
    affordableCosts = unaffordableCosts = {};
    for (const auto& [currency, amount] : costs.Values()) {
        const std::int64_t balance = Balance(currency);
        // With a price of 100 and a balance of 30, 70 goes to the unaffordable part and 30 to the
        // affordable one. The tutorial's leniency plays no part here.
        if (amount > balance) unaffordableCosts.Add(currency, amount - balance);
        affordableCosts.Add(currency, std::min(amount, balance));
    }
}

std::int64_t HubPayment::ConvertToEmeraldCost(const Costs& costs) const {
    const auto worth = [&](CurrencyType currency, std::string_view rateKey, double defaultRate) {
        return static_cast<double>(costs.Get(currency)) *
               gameSettings->GetDouble(rateKey, defaultRate);
    };
    const double emeralds = worth(CurrencyType::Coins, "coinsToEmeralds", 0.001) +
                            worth(CurrencyType::T1, "t1ToEmeralds", 100) +
                            worth(CurrencyType::T2, "t2ToEmeralds", 200) +
                            worth(CurrencyType::T3, "t3ToEmeralds", 800) +
                            worth(CurrencyType::T4, "t4ToEmeralds", 2000);
    // With the default rates, 1500 coins and 2 T1 are worth 1.5 + 200 = 201.5, which becomes 202.
    // Rounding once, after adding up, keeps the fractions from being rounded up one by one.
    return Math::Truncate<std::int64_t>(std::ceil(emeralds));
}

void HubPayment::Consume(const Costs& costs) {
    const auto saveGame = hub->GetSaveGame();
    for (const auto& [currency, amount] : costs.Values())
        if (!saveGame || !saveGame->inventory.ConsumeVirtualCurrency(currency, amount))
            Log::Warning("Couldn't afford {}", currency);
    virtualCurrencies->Consume(costs.Values());
    // Listeners are told last, when the inventory and the backend queue have both been dealt with.
    if (saveGame) hub->OnCurrenciesSpent(costs);
}

void HubPayment::ConsumeEmeralds(std::int64_t amount) {
    Consume(Costs{{CurrencyType::EMeralds, amount}});
}

void HubPayment::PayWithEMeraldsOrGoToShop(const EmeraldPayment& payment) {
    std::int64_t price = payment.emeraldCost;
    if (!CanAfford(CurrencyType::EMeralds, price)) return OfferShop(payment);

    // Only the tutorial's leniency gets this far with too little.
    if (Balance(CurrencyType::EMeralds) < price) {
        Log::Warning("Insufficient funds for PayWithEMeralds. Using fallback costs.");
        // Lowered before anything is charged, so inventory, backend and tracking all get the same
        // amount: a price of 50 with 20 held charges 20.
        price = Balance(CurrencyType::EMeralds);
    }
    ConsumeEmeralds(price);
    InvokeSafe(payment.onSuccess);
    trackingController->TrackResourceChange(VUSKCurrencies::EMeralds, payment.trackingItemType,
                                            payment.trackingItemId, -price);
}

void HubPayment::OfferShop(const EmeraldPayment& payment) {
    if (auto* popup = popupHelper->ShowPayWithEmeralds()) {
        // Captures the payment by value because the popup calls back after this function has
        // returned, when the caller's reference may be gone.
        const auto goToShop = [this, payment] {
            hub->GetMainView()->OpenShop(ShopItemCategory::Currencies, payment.howShopWasEntered);
            InvokeSafe(payment.onShopEntered);
        };
        popup->SetAmount(payment.emeraldCost);
        popup->SetCallback({}, goToShop, {});
    }
    // Runs at once, whether or not a popup opened, and does not wait for the player's answer.
    // `onShopEntered` may still follow for the same payment.
    InvokeSafe(payment.onCannotAfford);
}

}  // namespace vusk
