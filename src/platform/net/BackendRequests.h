#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/net/BackendRecords.h"

/// The backend's calls. Each request names its operation and the type of its answer; it travels as
/// JSON in a POST to `PathPrefix` + operation. `BackendClient` sends them.
namespace vusk::api {

inline constexpr const char* PathPrefix = "/backend/";

/// The answer of a call that only succeeds or fails.
struct EmptyResult {
    void MapJson(JsonFields& /*field*/) {}
};

// Accounts

/// Who vouches for a player.
enum class IdentityProvider { Device, GameServices, GoogleAccount, Apple };

struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
    /// Of the login before this one.
    std::optional<DateTime> lastLoginTime;
    EntityToken entityToken;
    PlayerProfile playerProfile;

    void MapJson(JsonFields& field);
};

/// The only call that needs no login. The client keeps the ticket of its answer.
struct LoginRequest {
    static constexpr const char* Operation = "Login";
    using Answer = LoginResult;

    IdentityProvider provider = IdentityProvider::Device;
    /// The device id, server auth code or identity token. The local backend cannot ask a platform
    /// whose code it is, so it takes all before the first "#" for the identity.
    std::string credential;
    bool createAccount = false;
    std::string deviceModel;
    std::string operatingSystem;

    void MapJson(JsonFields& field);
};

struct GetEntityTokenRequest {
    static constexpr const char* Operation = "GetEntityToken";
    using Answer = EntityToken;

    void MapJson(JsonFields& /*field*/) {}
};

/// Lets that identity log in to this account from now on.
struct LinkIdentityRequest {
    static constexpr const char* Operation = "LinkIdentity";
    using Answer = EmptyResult;

    IdentityProvider provider = IdentityProvider::GameServices;
    std::string credential;

    void MapJson(JsonFields& field);
};

struct UnlinkDeviceRequest {
    static constexpr const char* Operation = "UnlinkDevice";
    using Answer = EmptyResult;

    std::string deviceId;

    void MapJson(JsonFields& field);
};

struct GetPlayerProfileRequest {
    static constexpr const char* Operation = "GetPlayerProfile";
    using Answer = PlayerProfile;

    std::string playerId;

    void MapJson(JsonFields& field);
};

struct UpdateDisplayNameRequest {
    static constexpr const char* Operation = "UpdateDisplayName";
    /// The name that the backend holds, which is another when a later one was chosen.
    using Answer = PlayerProfile;

    std::string displayName;
    /// When the player chose it, by the game's clock: a name that arrives after one chosen later
    /// is not taken. Without it, from an older game, a name is taken whenever it arrives.
    std::optional<DateTime> chosenAt;

    void MapJson(JsonFields& field);
};

/// Chooses the language of the title news.
struct SetProfileLanguageRequest {
    static constexpr const char* Operation = "SetProfileLanguage";
    using Answer = EmptyResult;

    /// A code such as "en".
    std::string language;

    void MapJson(JsonFields& field);
};

// User data

struct UserDataResult {
    OrderedMap<std::string, UserDataRecord> data;
    /// Counts the updates of this player's data.
    int dataVersion = 0;
    /// Which copy the save game among `data` is; none for one that an older game saved.
    std::optional<SaveCopyMark> saveCopy;

    void MapJson(JsonFields& field);
};

struct GetUserDataRequest {
    static constexpr const char* Operation = "GetUserData";
    using Answer = UserDataResult;

    /// Empty for all. A key without a value is left out of the answer.
    std::vector<std::string> keys;

    void MapJson(JsonFields& field);
};

/// Reads what cloud functions have stored about the player.
struct GetUserReadOnlyDataRequest {
    static constexpr const char* Operation = "GetUserReadOnlyData";
    using Answer = UserDataResult;

    /// Empty for all.
    std::vector<std::string> keys;

    void MapJson(JsonFields& field);
};

struct UpdateUserDataResult {
    int dataVersion = 0;

    void MapJson(JsonFields& field);
};

struct UpdateUserDataRequest {
    static constexpr const char* Operation = "UpdateUserData";
    using Answer = UpdateUserDataResult;

    OrderedMap<std::string, std::string> data;
    std::vector<std::string> keysToRemove;
    /// With a save game among `data`: which copy it is, and the copy from which its line began.
    /// The backend takes it only when `MayReplace` the copy that it holds, so that an upload that
    /// arrives late, or again, or from a device that played an older copy, changes nothing. An
    /// upload without them, from an older game, is taken whatever the backend holds.
    std::optional<SaveCopyMark> saveCopy;
    std::optional<SaveCopyMark> grownFrom;

    void MapJson(JsonFields& field);
};

// What the operators publish

struct TitleDataResult {
    std::optional<std::map<std::string, std::string>> data;

    void MapJson(JsonFields& field);
};

struct GetTitleDataRequest {
    static constexpr const char* Operation = "GetTitleData";
    using Answer = TitleDataResult;

    void MapJson(JsonFields& /*field*/) {}
};

struct TitleNewsResult {
    /// The newest first.
    std::vector<TitleNewsItem> news;

    void MapJson(JsonFields& field);
};

struct GetTitleNewsRequest {
    static constexpr const char* Operation = "GetTitleNews";
    using Answer = TitleNewsResult;

    void MapJson(JsonFields& /*field*/) {}
};

struct ContentDownloadUrlResult {
    std::string url;

    void MapJson(JsonFields& field);
};

struct GetContentDownloadUrlRequest {
    static constexpr const char* Operation = "GetContentDownloadUrl";
    using Answer = ContentDownloadUrlResult;

    std::string key;
    std::string httpMethod = "GET";
    bool thruCdn = true;

    void MapJson(JsonFields& field);
};

// Statistics and friends

struct PlayerStatisticsResult {
    std::vector<StatisticValue> statistics;

    void MapJson(JsonFields& field);
};

struct GetPlayerStatisticsRequest {
    static constexpr const char* Operation = "GetPlayerStatistics";
    using Answer = PlayerStatisticsResult;

    /// Empty for all. One that was not written since its last reset is left out of the answer.
    std::vector<std::string> names;

    void MapJson(JsonFields& field);
};

struct UpdatePlayerStatisticsRequest {
    static constexpr const char* Operation = "UpdatePlayerStatistics";
    using Answer = EmptyResult;

    std::vector<StatisticValue> statistics;
    /// The same for every time the same write is sent, so that a copy that arrives after a later
    /// write is not carried out over it; empty for a write that may be carried out each time.
    std::string requestId;

    void MapJson(JsonFields& field);
};

struct FriendsListResult {
    std::vector<PlayerProfile> friends;

    void MapJson(JsonFields& field);
};

struct GetFriendsListRequest {
    static constexpr const char* Operation = "GetFriendsList";
    using Answer = FriendsListResult;

    void MapJson(JsonFields& /*field*/) {}
};

struct AddFriendResult {
    /// False when they were a friend already.
    bool created = false;

    void MapJson(JsonFields& field);
};

struct AddFriendRequest {
    static constexpr const char* Operation = "AddFriend";
    using Answer = AddFriendResult;

    std::string friendId;

    void MapJson(JsonFields& field);
};

struct RemoveFriendRequest {
    static constexpr const char* Operation = "RemoveFriend";
    using Answer = EmptyResult;

    std::string friendId;

    void MapJson(JsonFields& field);
};

struct LeaderboardResult {
    std::vector<LeaderboardRow> leaderboard;
    /// Rises with each reset of the statistic.
    int version = 0;
    std::optional<DateTime> nextReset;

    void MapJson(JsonFields& field);
};

/// Ranks the player and their friends by one statistic.
struct GetFriendLeaderboardRequest {
    static constexpr const char* Operation = "GetFriendLeaderboard";
    using Answer = LeaderboardResult;

    std::string statisticName;
    int startPosition = 0;
    int maxResultsCount = 100;

    void MapJson(JsonFields& field);
};

// Inventory and store

struct GetUserInventoryRequest {
    static constexpr const char* Operation = "GetUserInventory";
    using Answer = UserInventory;

    void MapJson(JsonFields& /*field*/) {}
};

struct CurrencyBalanceResult {
    std::string virtualCurrency;
    /// Unset when the answer does not tell it.
    std::optional<int> balance;

    void MapJson(JsonFields& field);
};

struct SubtractVirtualCurrencyRequest {
    static constexpr const char* Operation = "SubtractVirtualCurrency";
    using Answer = CurrencyBalanceResult;

    std::string virtualCurrency;
    int amount = 0;
    /// The same for every time the same subtraction is sent, so that the backend carries it out
    /// once; empty from an older game.
    std::string requestId;

    void MapJson(JsonFields& field);
};

struct CatalogItemsResult {
    std::vector<CatalogItem> catalog;

    void MapJson(JsonFields& field);
};

struct GetCatalogItemsRequest {
    static constexpr const char* Operation = "GetCatalogItems";
    using Answer = CatalogItemsResult;

    std::string catalogVersion;

    void MapJson(JsonFields& field);
};

struct StoreItemsResult {
    /// Empty when there is no such store.
    std::string storeId;
    std::vector<StoreItem> store;

    void MapJson(JsonFields& field);
};

struct GetStoreItemsRequest {
    static constexpr const char* Operation = "GetStoreItems";
    using Answer = StoreItemsResult;

    std::string storeId;

    void MapJson(JsonFields& field);
};

/// Buys an item for virtual currency. The answer is the inventory afterwards.
struct PurchaseItemRequest {
    static constexpr const char* Operation = "PurchaseItem";
    using Answer = UserInventory;

    std::string itemId;
    std::string catalogVersion;
    std::string storeId;
    std::string virtualCurrency;
    /// What the player was shown; any other price refuses the purchase.
    int price = 0;
    /// The same for every time the same purchase is sent, so that the backend carries it out once.
    std::string requestId;

    void MapJson(JsonFields& field);
};

/// Grants what was bought for real money; a transaction that was redeemed before succeeds without
/// a second grant. The answer is the inventory afterwards.
struct RedeemReceiptRequest {
    static constexpr const char* Operation = "RedeemReceipt";
    using Answer = UserInventory;

    std::string productId;
    std::string transactionId;
    std::string receipt;

    void MapJson(JsonFields& field);
};

}  // namespace vusk::api
