/*
 * Ties the members of the backend's records to their JSON names, and decides which copy of a save
 * game may replace another. JsonFields is used both for writing a request and for reading an
 * answer, so a mapping holds only names and no direction. The names are the protocol: a member can
 * be renamed freely, its string can't.
 */
#include "platform/net/BackendRecords.h"

#include "platform/net/JsonMapping.h"

namespace vusk::api {

void EntityKey::MapJson(JsonFields& field) {
    field("Id", id);
    field("Type", type);
}

void EntityToken::MapJson(JsonFields& field) {
    field("Entity", entity);
    field("Token", token);
    // The client counts this down from the answer's own date: an expiration of 12:00 in an answer
    // dated 11:00 gives the ticket one hour, whatever the phone shows. Without an expiration,
    // IsTicketCurrent is false.
    field("Expiration", expiration);
}

void PlayerProfile::MapJson(JsonFields& field) {
    field("PlayerId", playerId);
    field("DisplayName", displayName);
}

void UserDataRecord::MapJson(JsonFields& field) {
    field("Value", value);
    field("LastUpdated", lastUpdated);
}

void SaveCopyMark::MapJson(JsonFields& field) {
    field("Line", line);
    field("Version", version);
}

// Say the backend holds version 5 of line A. Version 1 of line B may replace it if B grew from A
// at 5 or later; if B grew from A at 4, the held copy has a save that B lacks, and the answer is
// no.
bool MayReplace(const SaveCopyMark& held, const SaveCopyMark& copy, const SaveCopyMark& grownFrom) {
    // Has to come first: two copies without a line would otherwise pass for copies of one line and
    // be compared by version.
    if (held.line.empty()) return true;
    // Equal versions pass, so the same save can be sent again.
    if (held.line == copy.line) return held.version <= copy.version;
    // A line is saved on one device only: a copy that grew from a later save of the held copy's
    // line holds everything the held copy does.
    return held.line == grownFrom.line && held.version <= grownFrom.version;
}

void TitleNewsItem::MapJson(JsonFields& field) {
    field("Timestamp", timestamp);
    field("Title", title);
    field("Body", body);
}

void StatisticValue::MapJson(JsonFields& field) {
    field("Name", name);
    field("Value", value);
}

void LeaderboardRow::MapJson(JsonFields& field) {
    field("PlayerId", playerId);
    field("DisplayName", displayName);
    field("Value", value);
    field("Position", position);
}

void RechargeTime::MapJson(JsonFields& field) {
    field("RechargeMax", rechargeMax);
    field("RechargeTime", rechargeTime);
    field("SecondsToRecharge", secondsToRecharge);
}

void ItemInstance::MapJson(JsonFields& field) {
    field("ItemId", itemId);
    field("PurchaseDate", purchaseDate);
    field("Expiration", expiration);
}

void UserInventory::MapJson(JsonFields& field) {
    field("Inventory", inventory);
    field("VirtualCurrency", virtualCurrency);
    field("VirtualCurrencyRechargeTimes", virtualCurrencyRechargeTimes);
}

void BundleInfo::MapJson(JsonFields& field) {
    field("BundledItems", bundledItems);
    field("BundledVirtualCurrencies", bundledVirtualCurrencies);
}

void ConsumableInfo::MapJson(JsonFields& field) {
    field("UsagePeriod", usagePeriod);
    field("UsagePeriodGroup", usagePeriodGroup);
}

void CatalogItem::MapJson(JsonFields& field) {
    field("ItemId", itemId);
    field("CatalogVersion", catalogVersion);
    field("DisplayName", displayName);
    field("IsStackable", isStackable);
    field("Bundle", bundle);
    field("Consumable", consumable);
    field("VirtualCurrencyPrices", virtualCurrencyPrices);
}

void StoreItem::MapJson(JsonFields& field) {
    field("ItemId", itemId);
    field("VirtualCurrencyPrices", virtualCurrencyPrices);
    field("CustomData", customData);
}

}  // namespace vusk::api
