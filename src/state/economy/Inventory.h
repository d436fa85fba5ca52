#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/net/BackendRecords.h"
#include "state/economy/CurrencyType.h"

namespace vusk {

class AchievementController;
class BackendVirtualCurrencies;
class GameConfig;
class PlayerTitleController;
class SaveGame;
class UnlockHintsController;
struct AvatarPiece;

/// An item that runs out.
struct ConsumableItem {
    std::string id;
    std::optional<DateTime> expiration;

    void MapJson(JsonFields& field);
};

/// The player's purse and cupboard: currency balances, durable items and the VIP month. The backend
/// has the last word on all of them.
class Inventory {
public:
    static constexpr std::string_view VIPItemId = "VIP.1Month";
    static constexpr int VIPDays = 30;

    /// By the backend's code; 0 when there is no such balance.
    std::int64_t GetCurrencyAmount(std::string_view currency) const;
    std::int64_t GetCurrencyAmount(CurrencyType currencyType) const;
    /// False, and nothing changes, when there is no such balance or it does not suffice.
    bool ConsumeVirtualCurrency(CurrencyType currencyType, std::int64_t amount);
    void CollectVirtualCurrency(CurrencyType currencyType, std::int64_t amount);
    void SetVirtualCurrency(CurrencyType currencyType, std::int64_t amount);

    bool HasDurableItem(std::string_view itemId) const;
    bool HasAvatarItem(const AvatarPiece& partConfig) const;
    void CollectDurableItem(const std::string& itemId);

    /// Whether or not it has expired.
    bool HasConsumableItem(std::string_view itemId) const;
    /// Knows only the VIP month, which adds to the time that is left.
    void CollectConsumableItem(std::string_view itemId);
    bool ExistsVIPItem() const { return HasConsumableItem(VIPItemId); }
    /// The default date when there is none.
    DateTime FindVIPExpiration() const;

    /// Takes the backend's balances and replaces the items by its. Without a result nothing
    /// changes.
    void LoadFromResult(const std::optional<api::UserInventory>& result);
    /// Takes one of the backend's balances, less what was spent here and has not reached it yet.
    void LoadVCFromResult(const std::optional<api::UserInventory>& result,
                          std::string_view currency);

    /// These two put a "new" badge on what the player owns and has not been told about.
    void CheckAvatarItemsHints(SaveGame& saveGame) const;
    void CheckPlayerTitlesHints(SaveGame& saveGame) const;

    void LogInventory() const;
    void MapJson(JsonFields& field);

    OrderedMap<std::string, std::int64_t> virtualCurrency;
    OrderedMap<std::string, api::RechargeTime> virtualCurrencyRechargeTimes;
    std::vector<std::string> items;
    std::vector<ConsumableItem> consumableItems;
    /// The latest purchase for real money, in UTC. Not stored.
    DateTime mostRecentRMPurchase;

    Event<CurrencyType> OnCurrencyChanged;

private:
    void LoadDurableItem(const api::ItemInstance& item);
    void LoadConsumableItem(const api::ItemInstance& item);

    Inject<AchievementController> achievementController;
    Inject<BackendVirtualCurrencies> virtualCurrencies;
    Inject<GameConfig> gameConfig;
    Inject<PlayerTitleController> playerTitleController;
    Inject<UnlockHintsController> unlockHintsController;
};

}  // namespace vusk
