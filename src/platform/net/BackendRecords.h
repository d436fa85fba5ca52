#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/OrderedMap.h"

namespace vusk {
class JsonFields;
}

/// What the backend keeps, in the form in which it travels.
namespace vusk::api {

/// Amounts by two-letter currency code. Real money, "RM", is counted in hundredths.
using CurrencyAmounts = OrderedMap<std::string, std::uint32_t>;

/// Whom a token stands for.
struct EntityKey {
    std::string id;
    std::string type;

    void MapJson(JsonFields& field);
};

/// A login's proof. Its token is the session ticket that every later call carries.
struct EntityToken {
    EntityKey entity;
    std::string token;
    std::optional<DateTime> expiration;

    void MapJson(JsonFields& field);
};

/// What any player may see of another.
struct PlayerProfile {
    std::string playerId;
    /// Empty until the player has chosen one.
    std::string displayName;

    void MapJson(JsonFields& field);
};

struct UserDataRecord {
    std::string value;
    DateTime lastUpdated;

    void MapJson(JsonFields& field);
};

/// Which copy of the save game is meant. A copy belongs to a line of saves, which a device begins
/// whenever it takes up the backend's copy, and its version counts the saves along that line: so
/// versions order the copies of one line, and never those of two devices.
struct SaveCopyMark {
    /// Empty for a copy that an older game saved, which belongs to no line.
    std::string line;
    int version = 0;

    bool operator==(const SaveCopyMark&) const = default;
    void MapJson(JsonFields& field);
};

/// Whether `copy`, whose line began from the backend's copy `grownFrom`, may take the place of
/// the copy `held`: a later copy of the same line may, and so may any copy of a line that grew from
/// `held` or from a later copy of `held`'s line, as a copy put on another device does. A copy of an
/// older game, which names no line, may be replaced by any: such copies are ordered by their
/// versions alone, as that game ordered them.
bool MayReplace(const SaveCopyMark& held, const SaveCopyMark& copy, const SaveCopyMark& grownFrom);

struct TitleNewsItem {
    DateTime timestamp;
    std::string title;
    std::string body;

    void MapJson(JsonFields& field);
};

struct StatisticValue {
    std::string name;
    int value = 0;

    void MapJson(JsonFields& field);
};

struct LeaderboardRow {
    std::string playerId;
    std::string displayName;
    int value = 0;
    /// 0 is the top.
    int position = 0;

    void MapJson(JsonFields& field);
};

struct RechargeTime {
    int rechargeMax = 0;
    DateTime rechargeTime;
    int secondsToRecharge = 0;

    void MapJson(JsonFields& field);
};

/// An item that a player holds.
struct ItemInstance {
    std::string itemId;
    std::optional<DateTime> purchaseDate;
    /// None for a durable item.
    std::optional<DateTime> expiration;

    void MapJson(JsonFields& field);
};

/// All that a player owns.
struct UserInventory {
    std::vector<ItemInstance> inventory;
    OrderedMap<std::string, int> virtualCurrency;
    OrderedMap<std::string, RechargeTime> virtualCurrencyRechargeTimes;

    void MapJson(JsonFields& field);
};

/// What comes with a catalog item. An id may repeat.
struct BundleInfo {
    std::vector<std::string> bundledItems;
    CurrencyAmounts bundledVirtualCurrencies;

    void MapJson(JsonFields& field);
};

/// How long an item lasts.
struct ConsumableInfo {
    /// In seconds.
    std::uint32_t usagePeriod = 0;
    std::string usagePeriodGroup;

    void MapJson(JsonFields& field);
};

struct CatalogItem {
    std::string itemId;
    std::string catalogVersion;
    std::string displayName;
    bool isStackable = false;
    std::optional<BundleInfo> bundle;
    /// None for an item that is kept for good.
    std::optional<ConsumableInfo> consumable;
    CurrencyAmounts virtualCurrencyPrices;

    void MapJson(JsonFields& field);
};

struct StoreItem {
    std::string itemId;
    CurrencyAmounts virtualCurrencyPrices;
    std::string customData;

    void MapJson(JsonFields& field);
};

}  // namespace vusk::api
