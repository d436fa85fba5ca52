#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Inject.h"

namespace vusk {

class BackendVirtualCurrencies;
class GameController;
class IGameSettings;
class ISaveGameManager;
class PopupHelper;
class TrackingController;
struct Costs;
enum class CurrencyType;
enum class HowShopWasEntered;

/// Something bought for emeralds, and what follows from each outcome. The callbacks may be empty.
struct EmeraldPayment {
    std::int64_t emeraldCost = 0;
    HowShopWasEntered howShopWasEntered{};
    std::function<void()> onSuccess;
    std::function<void()> onCannotAfford;
    std::function<void()> onShopEntered;
    std::string trackingItemType;
    std::string trackingItemId;
};

/// The side of `GameController` that weighs prices and takes payment; nothing else spends currency.
/// Until the main tutorial is finished everything counts as affordable, so that a late reward never
/// blocks a new player.
class HubPayment {
public:
    static Costs ToCosts(std::int64_t coins, std::int64_t t1, std::int64_t t2, std::int64_t t3,
                         std::int64_t t4);

    bool CanAfford(CurrencyType currency, std::int64_t amount);
    bool CanAfford(const Costs& costs);
    /// For a price that a table may lack: none is never affordable.
    bool CanAfford(const std::optional<Costs>& costs);
    /// Leaves the coins out of the question.
    bool CanAffordTickets(const Costs& costs);
    void GetUnaffordableCosts(const Costs& costs, Costs& affordableCosts,
                              Costs& unaffordableCosts) const;
    /// Counts coins and tickets, rounding up.
    std::int64_t ConvertToEmeraldCost(const Costs& costs) const;

    /// Takes the price from the inventory and queues it for the backend. Nothing is saved.
    void Consume(const Costs& costs);
    void ConsumeEmeralds(std::int64_t amount);
    void PayWithEMeraldsOrGoToShop(const EmeraldPayment& payment);

private:
    std::int64_t Balance(CurrencyType currency) const;
    bool IsShortfallForgiven();
    void OfferShop(const EmeraldPayment& payment);

    Inject<GameController> hub;
    Inject<IGameSettings> gameSettings;
    Inject<BackendVirtualCurrencies> virtualCurrencies;
    Inject<PopupHelper> popupHelper;
    Inject<TrackingController> trackingController;

    bool showCanAffordWarningOnce = true;
};

}  // namespace vusk
