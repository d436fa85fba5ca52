/*
 * Names the JSON fields of the backend's typed requests and their results. BackendClient::Send
 * runs a request's MapJson at once to fill the body, and a result's later, on what stands under
 * "Data" in a successful answer. If the fields can't be read, the caller gets UnreadableAnswer in
 * place of the result. The operation travels in the URL and the ticket in a header, so neither is
 * mapped here.
 */
#include "platform/net/BackendRequests.h"

#include "platform/net/JsonMapping.h"

namespace vusk::api {

// The one result that the client uses itself: Observe takes the session from `entityToken` before
// the caller's callback runs, so a request sent from that callback already carries the new ticket.
void LoginResult::MapJson(JsonFields& field) {
    field("PlayerId", playerId);
    field("NewlyCreated", newlyCreated);
    field("LastLoginTime", lastLoginTime);
    field("EntityToken", entityToken);
    field("PlayerProfile", playerProfile);
}

// The first login goes out without an Authorization header, as no session is held yet; a later one
// still carries the former ticket.
void LoginRequest::MapJson(JsonFields& field) {
    field("Provider", provider);
    field("Credential", credential);
    field("CreateAccount", createAccount);
    field("DeviceModel", deviceModel);
    field("OperatingSystem", operatingSystem);
}

void LinkIdentityRequest::MapJson(JsonFields& field) {
    field("Provider", provider);
    field("Credential", credential);
}

void UnlinkDeviceRequest::MapJson(JsonFields& field) {
    field("DeviceId", deviceId);
}

void GetPlayerProfileRequest::MapJson(JsonFields& field) {
    field("PlayerId", playerId);
}

void UpdateDisplayNameRequest::MapJson(JsonFields& field) {
    field("DisplayName", displayName);
    field("ChosenAt", chosenAt);
}

void SetProfileLanguageRequest::MapJson(JsonFields& field) {
    field("Language", language);
}

void UserDataResult::MapJson(JsonFields& field) {
    // Not the wrapper that the client strips: the whole answer nests the name twice, as {"Data":
    // {"Data": ...}}.
    field("Data", data);
    field("DataVersion", dataVersion);
    field("SaveCopy", saveCopy);
}

void GetUserDataRequest::MapJson(JsonFields& field) {
    field("Keys", keys);
}

// The body has the same form as that of GetUserDataRequest; only the operation in the URL tells
// the two apart.
void GetUserReadOnlyDataRequest::MapJson(JsonFields& field) {
    field("Keys", keys);
}

void UpdateUserDataResult::MapJson(JsonFields& field) {
    field("DataVersion", dataVersion);
}

void UpdateUserDataRequest::MapJson(JsonFields& field) {
    field("Data", data);
    field("KeysToRemove", keysToRemove);
    // Both marks are needed to judge a copy from another line: its own version says nothing about
    // the held copy, only the mark that it grew from does.
    field("SaveCopy", saveCopy);
    field("GrownFrom", grownFrom);
}

void TitleDataResult::MapJson(JsonFields& field) {
    field("Data", data);
}

void TitleNewsResult::MapJson(JsonFields& field) {
    field("News", news);
}

void ContentDownloadUrlResult::MapJson(JsonFields& field) {
    field("Url", url);
}

void GetContentDownloadUrlRequest::MapJson(JsonFields& field) {
    field("Key", key);
    field("HttpMethod", httpMethod);
    field("ThruCdn", thruCdn);
}

void PlayerStatisticsResult::MapJson(JsonFields& field) {
    field("Statistics", statistics);
}

void GetPlayerStatisticsRequest::MapJson(JsonFields& field) {
    field("Names", names);
}

void UpdatePlayerStatisticsRequest::MapJson(JsonFields& field) {
    field("Statistics", statistics);
    // The client retries nothing, and after a ConnectionError the update may have been made:
    // whoever sends it again should keep this id.
    field("RequestId", requestId);
}

void FriendsListResult::MapJson(JsonFields& field) {
    field("Friends", friends);
}

void AddFriendResult::MapJson(JsonFields& field) {
    field("Created", created);
}

void AddFriendRequest::MapJson(JsonFields& field) {
    field("FriendId", friendId);
}

void RemoveFriendRequest::MapJson(JsonFields& field) {
    field("FriendId", friendId);
}

void LeaderboardResult::MapJson(JsonFields& field) {
    field("Leaderboard", leaderboard);
    field("Version", version);
    field("NextReset", nextReset);
}

void GetFriendLeaderboardRequest::MapJson(JsonFields& field) {
    field("StatisticName", statisticName);
    field("StartPosition", startPosition);
    field("MaxResultsCount", maxResultsCount);
}

void CurrencyBalanceResult::MapJson(JsonFields& field) {
    field("VirtualCurrency", virtualCurrency);
    field("Balance", balance);
}

void SubtractVirtualCurrencyRequest::MapJson(JsonFields& field) {
    field("VirtualCurrency", virtualCurrency);
    field("Amount", amount);
    field("RequestId", requestId);
}

void CatalogItemsResult::MapJson(JsonFields& field) {
    field("Catalog", catalog);
}

void GetCatalogItemsRequest::MapJson(JsonFields& field) {
    field("CatalogVersion", catalogVersion);
}

void StoreItemsResult::MapJson(JsonFields& field) {
    field("StoreId", storeId);
    field("Store", store);
}

void GetStoreItemsRequest::MapJson(JsonFields& field) {
    field("StoreId", storeId);
}

void PurchaseItemRequest::MapJson(JsonFields& field) {
    field("ItemId", itemId);
    field("CatalogVersion", catalogVersion);
    field("StoreId", storeId);
    field("VirtualCurrency", virtualCurrency);
    field("Price", price);
    // Belongs to one purchase, not to one attempt: a new id on a repeat would make it look like a
    // second purchase.
    field("RequestId", requestId);
}

// Has no RequestId, unlike the purchase above; what identifies it is the transaction.
void RedeemReceiptRequest::MapJson(JsonFields& field) {
    field("ProductId", productId);
    field("TransactionId", transactionId);
    field("Receipt", receipt);
}

}  // namespace vusk::api
