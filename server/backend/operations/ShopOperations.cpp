/*
 * Serves the shop: balances, catalogs, stores, purchases with virtual currency and the redeeming
 * of real-money receipts. A catalog says what an item is and grants, while a store says at what
 * price it is offered, so a purchase needs the item in both. Checks come first, then the
 * withdrawal, then the grant, so that a refusal costs the player nothing. Operations that change
 * possessions answer with the state after the change.
 */
#include "server/backend/Database.h"
#include "server/backend/Operations.h"
#include "server/backend/Possessions.h"
#include "state/economy/CurrencyType.h"

namespace vusk::server {
namespace {

// Shared by both operations that withdraw, so a balance that is too low looks the same to the
// client in either.
BackendError TooPoor(const std::string& currency) {
    return {BackendErrorCode::InsufficientFunds, "The balance of " + currency + " is too low"};
}

Outcome<api::UserInventory> GetInventory(Call& call,
                                         const api::GetUserInventoryRequest& /*request*/) {
    return Possessions::Read(call);
}

/// A subtraction with an id is carried out once, as every request with one (`FirstAnswers`).
Outcome<api::CurrencyBalanceResult> Subtract(Call& call,
                                             const api::SubtractVirtualCurrencyRequest& request) {
    const std::string& currency = request.virtualCurrency;
    if (!Possessions::IsCurrency(call, currency)) return Invalid("There is no such currency");
    // An amount of 0 or below is stopped here, as subtracting a negative one would add to the
    // balance.
    if (request.amount <= 0) return Invalid("The amount must be above 0");
    // Withdraw reports a balance that is too low by returning false, so the balance needs no
    // separate check beforehand.
    if (!Possessions::Withdraw(call, currency, request.amount)) return TooPoor(currency);
    return api::CurrencyBalanceResult{currency, Possessions::Balance(call, currency)};
}

Outcome<api::CatalogItemsResult> GetCatalog(Call& call,
                                            const api::GetCatalogItemsRequest& request) {
    const BackendCatalog* catalog = call.content.FindCatalog(request.catalogVersion);
    if (!catalog) return BackendError{BackendErrorCode::NotFound, "There is no such catalog"};
    return api::CatalogItemsResult{catalog->catalog};
}

Outcome<api::StoreItemsResult> GetStore(Call& call, const api::GetStoreItemsRequest& request) {
    const ShopBundlesStore* store = call.content.FindStore(request.storeId);
    // An unknown store is answered with an empty result, unlike an unknown catalog, which is an
    // error.
    return store ? api::StoreItemsResult{store->storeId, store->store} : api::StoreItemsResult{};
}

Outcome<api::UserInventory> Purchase(Call& call, const api::PurchaseItemRequest& request) {
    const BackendCatalog* catalog = call.content.FindCatalog(request.catalogVersion);
    const ShopBundlesStore* store = call.content.FindStore(request.storeId);
    // Either lookup may fail at the catalog or store or at the item; all of these end in the same
    // NotFound answer.
    const auto* item = catalog ? catalog->Find(request.itemId) : nullptr;
    const auto* offer = store ? store->Find(request.itemId) : nullptr;
    if (!item || !offer)
        return BackendError{BackendErrorCode::NotFound, "That item is not for sale"};

    const std::string& currency = request.virtualCurrency;
    const auto* price = offer->virtualCurrencyPrices.Find(currency);
    // The price in the request is only compared and the store's own price is charged, so a client
    // that shows an outdated price is refused and not charged a different one. cmp_not_equal
    // compares by value even if one side is unsigned, where a plain comparison could turn -1 into
    // a huge number.
    if (!price || !Possessions::IsCurrency(call, currency) ||
        std::cmp_not_equal(*price, request.price))
        return BackendError{BackendErrorCode::WrongPrice, "That is not the item's price"};
    // Stands before the withdrawal, so that a second attempt to buy the item takes no currency.
    if (Possessions::Owns(call, item->itemId))
        return BackendError{BackendErrorCode::AlreadyOwned, "That item can be bought only once"};
    if (!Possessions::Withdraw(call, currency, *price)) return TooPoor(currency);

    // Grants the catalog's item, not the store's offer, which has served only for the price.
    Possessions::Grant(call, *catalog, *item);
    return Possessions::Read(call);
}

/// The app store is simulated and signs nothing, so any receipt is believed, once per transaction.
/// What was paid for is granted even if it has left the store since.
Outcome<api::UserInventory> RedeemReceipt(Call& call, const api::RedeemReceiptRequest& request) {
    // Relies on the content always holding this catalog; the pointer is not tested.
    const BackendCatalog& catalog = *call.content.FindCatalog(CatalogVersions::ShopBundles);
    const auto* item = catalog.Find(request.productId);
    // A real-money price in the catalog is what makes a product redeemable; items with only
    // virtual prices are refused.
    if (!item || !item->virtualCurrencyPrices.contains(std::string(VUSKCurrencies::RealMoney)))
        return BackendError{BackendErrorCode::NotFound, "That product is not sold for real money"};
    if (Text::IsBlank(request.receipt) || !IsName(request.transactionId))
        return BackendError{BackendErrorCode::InvalidReceipt,
                            "The receipt or its transaction id is missing"};

    // The insert counts 1 row for a new transaction id and 0 for one already stored. A receipt
    // sent again therefore grants nothing more but still gets the inventory, so a client that
    // missed the first answer can repeat the request.
    if (call.database.Run("INSERT OR IGNORE INTO redeemed_receipts VALUES (?)",
                          request.transactionId) > 0)
        Possessions::Grant(call, catalog, *item);
    return Possessions::Read(call);
}

}  // namespace

// Only the three plain queries are marked Reads; the others change balances or possessions.
void AddShopOperations(Operations& operations) {
    operations.Add<api::GetUserInventoryRequest>(GetInventory, Operations::Access::Reads);
    operations.Add<api::SubtractVirtualCurrencyRequest>(Subtract);
    operations.Add<api::GetCatalogItemsRequest>(GetCatalog, Operations::Access::Reads);
    operations.Add<api::GetStoreItemsRequest>(GetStore, Operations::Access::Reads);
    operations.Add<api::PurchaseItemRequest>(Purchase);
    operations.Add<api::RedeemReceiptRequest>(RedeemReceipt);
}

}  // namespace vusk::server
