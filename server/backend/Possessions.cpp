/*
 * Reads and changes what the calling player has in two tables, `balances` and `items`. Deposit and
 * Withdraw both take the old amount from Balance and write the new one with SetBalance. A row in
 * `items` is durable when its `expires` is null and runs out at that time otherwise. Grant sends a
 * catalog item and what it bundles through AddItem, which picks the kind of row, and the bundled
 * currencies through Deposit.
 */
#include "server/backend/Possessions.h"

#include "server/backend/Database.h"

namespace vusk::server::Possessions {
namespace {

constexpr std::int64_t LargestBalance = std::numeric_limits<int>::max();

void SetBalance(Call& call, const std::string& code, std::int64_t amount) {
    call.database.Run("INSERT OR REPLACE INTO balances VALUES (?, ?, ?)", call.playerId, code,
                      amount);
}

/// A second one is added to the time that the first has left.
void AddExpiringItem(Call& call, const std::string& itemId, std::uint32_t seconds) {
    // Only a row that still runs counts: with 100 seconds left, 3600 more end 3700 from now, while
    // an expired item starts afresh from now.
    const auto running = call.database.Number(
        "SELECT expires FROM items WHERE player = ? AND item = ? AND expires > ?", call.playerId,
        itemId, call.now);
    const DateTime start = running ? DateTime::FromTicks(*running) : call.now;
    call.database.Run("INSERT OR REPLACE INTO items VALUES (?, ?, ?, ?)", call.playerId, itemId,
                      call.now, start.AddSeconds(seconds));
}

void AddItem(Call& call, const BackendCatalog& catalog, const std::string& itemId) {
    const auto* item = catalog.Find(itemId);
    // An item that the catalog does not know is added as a durable one too.
    if (!item || !item->consumable) AddDurableItem(call, itemId);
    // A consumable bundle is only wrapping: opening it uses it up.
    else if (!item->bundle) AddExpiringItem(call, itemId, item->consumable->usagePeriod);
}

}  // namespace

api::UserInventory Read(Call& call) {
    api::UserInventory owned;
    // Each currency of the content is listed, also one without a row, which reads as 0; the
    // starting balance itself is not used here.
    for (const auto& [code, startingBalance] : call.content.StartingBalances())
        owned.virtualCurrency[code] = Balance(call, code);

    auto rows = call.database.Query(
        "SELECT item, granted, expires FROM items "
        "WHERE player = ? AND (expires IS NULL OR expires > ?) ORDER BY rowid",
        call.playerId, call.now);
    while (rows.executeStep())
        owned.inventory.push_back({.itemId = rows.getColumn(0).getString(),
                                   .purchaseDate = ReadTime(rows.getColumn(1)),
                                   .expiration = ReadTime(rows.getColumn(2))});
    return owned;
}

bool IsCurrency(Call& call, const std::string& code) {
    return call.content.StartingBalances().contains(code);
}

int Balance(Call& call, const std::string& code) {
    const auto amount = call.database.Number(
        "SELECT amount FROM balances WHERE player = ? AND currency = ?", call.playerId, code);
    return static_cast<int>(amount.value_or(0));
}

void Deposit(Call& call, const std::string& code, std::int64_t amount) {
    const std::int64_t balance = Balance(call, code);
    // The amount is cut to the room left, so the sum cannot pass the limit: with 2147483600 held,
    // a deposit of 100 adds 47.
    SetBalance(call, code, balance + std::min(amount, LargestBalance - balance));
}

bool Withdraw(Call& call, const std::string& code, std::int64_t amount) {
    const std::int64_t balance = Balance(call, code);
    if (amount > balance) return false;
    SetBalance(call, code, balance - amount);
    return true;
}

// An item that is merely running does not count as owned.
bool Owns(Call& call, const std::string& itemId) {
    return call.database
        .Number("SELECT 1 FROM items WHERE player = ? AND item = ? AND expires IS NULL",
                call.playerId, itemId)
        .has_value();
}

void AddDurableItem(Call& call, const std::string& itemId) {
    call.database.Run("INSERT OR IGNORE INTO items VALUES (?, ?, ?, NULL)", call.playerId, itemId,
                      call.now);
}

void Grant(Call& call, const BackendCatalog& catalog, const api::CatalogItem& item) {
    AddItem(call, catalog, item.itemId);
    if (!item.bundle) return;
    for (const std::string& itemId : item.bundle->bundledItems) AddItem(call, catalog, itemId);
    for (const auto& [code, amount] : item.bundle->bundledVirtualCurrencies)
        Deposit(call, code, amount);
}

}  // namespace vusk::server::Possessions
