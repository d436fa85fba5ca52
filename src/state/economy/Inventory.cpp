/*
 * Keeps the player's balances, durable items and expiring items, and merges what the backend
 * reports into them. Local changes to a balance go through SetVirtualCurrency, which stores the
 * amount and then announces it, while backend balances pass through LoadVCFromResult, which first
 * allows for subtractions still pending. Balances are keyed by code string, so even a code without
 * a CurrencyType can be held. The hint checks compare the owned items with lists in the SaveGame,
 * so that each id is announced once.
 */
#include "state/economy/Inventory.h"

#include <algorithm>

#include "backend/rewards/BackendVirtualCurrencies.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/net/JsonMapping.h"
#include "progression/achievements/AchievementController.h"
#include "progression/hints/UnlockHintsController.h"
#include "progression/profile/AvatarView.h"
#include "progression/profile/PlayerTitleController.h"
#include "state/SaveGame.h"

namespace vusk {
namespace {

/// False when the list has it already.
bool AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (std::ranges::find(list, id) != list.end()) return false;
    list.push_back(id);
    return true;
}

}  // namespace

void ConsumableItem::MapJson(JsonFields& field) {
    // An empty id is written as null instead of an empty string.
    field.NullIfEmpty("Id", id);
    field("Expiration", expiration);
}

std::int64_t Inventory::GetCurrencyAmount(std::string_view currency) const {
    return virtualCurrency.ValueOr(std::string(currency));
}

std::int64_t Inventory::GetCurrencyAmount(CurrencyType currencyType) const {
    return GetCurrencyAmount(VUSKCurrencies::GetString(currencyType));
}

bool Inventory::ConsumeVirtualCurrency(CurrencyType currencyType, std::int64_t amount) {
    // A currency without an entry fails here even for an amount of 0. With a balance of 50,
    // consuming 60 returns false and leaves the 50 untouched, while consuming 50 leaves an entry
    // of 0.
    const std::int64_t* balance = virtualCurrency.Find(VUSKCurrencies::GetString(currencyType));
    if (!balance || *balance < amount) return false;
    SetVirtualCurrency(currencyType, *balance - amount);
    return true;
}

void Inventory::CollectVirtualCurrency(CurrencyType currencyType, std::int64_t amount) {
    SetVirtualCurrency(currencyType, Math::SaturatingAdd(GetCurrencyAmount(currencyType), amount));
}

void Inventory::SetVirtualCurrency(CurrencyType currencyType, std::int64_t amount) {
    // The amount is stored before the notification, so a listener that reads the balance sees the
    // new value.
    virtualCurrency[VUSKCurrencies::GetString(currencyType)] = amount;
    OnCurrencyChanged(currencyType);
}

bool Inventory::HasDurableItem(std::string_view itemId) const {
    return std::ranges::find(items, itemId) != items.end();
}

bool Inventory::HasAvatarItem(const AvatarPiece& partConfig) const {
    return HasDurableItem(partConfig.id);
}

void Inventory::CollectDurableItem(const std::string& itemId) {
    AddOnce(items, itemId);
}

bool Inventory::HasConsumableItem(std::string_view itemId) const {
    return std::ranges::find(consumableItems, itemId, &ConsumableItem::id) != consumableItems.end();
}

void Inventory::CollectConsumableItem(std::string_view itemId) {
    // Only the VIP item has a known duration, so any other id is logged and not collected.
    if (itemId != VIPItemId) {
        Log::Error("Cannot parse expiration for item {}", itemId);
        return;
    }
    // The days are added to the later of now and the current end, so buying early loses nothing:
    // with 10 days left, VIP runs for 10 days plus VIPDays. An expired VIP starts again from now.
    const DateTime expiration =
        std::max(VuskDateTime::UtcNow(), FindVIPExpiration()).AddDays(VIPDays);
    const auto vip = std::ranges::find(consumableItems, VIPItemId, &ConsumableItem::id);
    if (vip != consumableItems.end()) vip->expiration = expiration;
    else consumableItems.push_back({std::string(VIPItemId), expiration});
}

DateTime Inventory::FindVIPExpiration() const {
    const auto vip = std::ranges::find(consumableItems, VIPItemId, &ConsumableItem::id);
    // A missing item and one without an expiration both give DateTime(), so the result alone does
    // not show whether VIP is owned.
    return vip != consumableItems.end() ? vip->expiration.value_or(DateTime()) : DateTime();
}

void Inventory::LoadFromResult(const std::optional<api::UserInventory>& result) {
    // Without a result the whole inventory stays as it is. With one, the items are replaced, but
    // balances are only updated: a code that the result leaves out keeps its old amount.
    if (!result) return;
    for (const auto& balance : result->virtualCurrency) LoadVCFromResult(result, balance.first);
    virtualCurrencyRechargeTimes = result->virtualCurrencyRechargeTimes;

    // Both lists must be emptied before loading. Otherwise items gone from the backend would
    // remain, and consumables would be turned away as duplicates, keeping their old expiration.
    items.clear();
    consumableItems.clear();
    for (const api::ItemInstance& item : result->inventory) {
        if (Text::IsBlank(item.itemId)) continue;
        // The presence of an expiration alone decides which list an item joins.
        if (item.expiration) LoadConsumableItem(item);
        else LoadDurableItem(item);
    }
}

// For a listed currency the stored balance is the backend's less what is pending here: 100 with 30
// pending gives 70, and 100 with 120 pending gives 0.
void Inventory::LoadVCFromResult(const std::optional<api::UserInventory>& result,
                                 std::string_view currency) {
    const std::string code(currency);
    const int* balance = result ? result->virtualCurrency.Find(code) : nullptr;
    if (!balance) return;
    // An unknown code such as "XX" comes back as Coins, whose code "CO" differs from it. The
    // comparison below detects this and skips NoteServerBalance.
    const CurrencyType type = VUSKCurrencies::GetCurrencyType(code);
    // A code outside the list is stored as it came and tells nothing of the coins. A balance that
    // a change of it overlapped may be older than the device's, which stays.
    if (VUSKCurrencies::GetString(type) == code &&
        !virtualCurrencies->NoteServerBalance(type, *balance))
        return;
    // More may be queued than the backend holds while a subtraction's answer is looked into.
    virtualCurrency[code] =
        std::max<std::int64_t>(0, *balance - virtualCurrencies->GetPending(type));
    OnCurrencyChanged(type);
}

void Inventory::LoadDurableItem(const api::ItemInstance& item) {
    CollectDurableItem(item.itemId);
    // Taking the maximum makes the order of the items irrelevant, and the date never moves
    // backwards, even across several loads.
    if (item.purchaseDate && gameConfig->IsRealMoneyPurchase(item.itemId))
        mostRecentRMPurchase = std::max(mostRecentRMPurchase, *item.purchaseDate);
}

void Inventory::LoadConsumableItem(const api::ItemInstance& item) {
    // The first entry for an id wins; a later one is dropped along with its expiration.
    if (HasConsumableItem(item.itemId))
        Log::Warning("Consumable item {} is already in inventory. Not adding twice.", item.itemId);
    else consumableItems.push_back({item.itemId, item.expiration});
}

void Inventory::CheckAvatarItemsHints(SaveGame& saveGame) const {
    constexpr auto Task = AchievementTask::XAdditionalAvatarItems;
    for (const std::string& id : items) {
        // The validity test comes first, so ids that are no avatar items never enter the list.
        // AddOnce then both tests and records, which makes repeated calls harmless.
        if (!gameConfig->avatarsConfig.IsValidAvatarId(id) ||
            !AddOnce(saveGame.newAvatarUnlocks, id))
            continue;
        // An id whose layer cannot be parsed still gets its hint, under Head.
        const AvatarLayerType layer =
            AvatarView::ParseAvatarLayer(id).value_or(AvatarLayerType::Head);
        unlockHintsController->AddUnlockHint(UnlockHintMenu::AvatarDesigner, EnumName(layer), id);
        // This raises the achievement to the length of the list: a count of 2 with 4 unlocks gives
        // two increments, and a count already at or above the length gives none.
        for (int counted = achievementController->GetStatValue(Task);
             counted < std::ssize(saveGame.newAvatarUnlocks); ++counted)
            achievementController->Increment(Task, 1);
    }
}

void Inventory::CheckPlayerTitlesHints(SaveGame& saveGame) const {
    for (const std::string& id : items)
        if (playerTitleController->IsValidTitleId(id) &&
            AddOnce(saveGame.newPlayerTitleUnlocks, id))
            unlockHintsController->AddUnlockHint(UnlockHintMenu::PlayerTitles, "", id);
}

void Inventory::LogInventory() const {
    std::string balances;
    for (const auto& [code, amount] : virtualCurrency)
        balances += fmt::format("{}: {}, ", code, amount);
    std::vector<std::string> consumables;
    for (const ConsumableItem& item : consumableItems) consumables.push_back(item.id);
    Log::Info("{}Durable Items: {}Consumable Items: {}Most recent RM date: {}", balances,
              Text::Join(items, ", "), Text::Join(consumables, ", "), mostRecentRMPurchase);
}

// The most recent real-money purchase date is not among the stored fields; LoadDurableItem works
// it out from the backend's purchase dates.
void Inventory::MapJson(JsonFields& field) {
    field("virtualCurrency", virtualCurrency);
    field("virtualCurrencyRechargeTimes", virtualCurrencyRechargeTimes);
    field("items", items);
    field("consumableItems", consumableItems);
}

}  // namespace vusk
