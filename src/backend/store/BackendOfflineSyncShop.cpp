/*
 * Joins three parties for the shop: the backend's catalog and store, the app store, and the queue
 * of kept requests. Start-up is a chain in which catalog, store and app store connection follow
 * one another, and isInitialized is set only at its end. Purchases for the game's currencies and
 * receipts for real money both go through sentRequests, which calls back into SendPurchase and
 * SendReceipt. Those two report through `settled`: true ends the kept request, false leaves it to
 * be sent again. Real-money results arrive as app store events and are matched to the waiting
 * buyer by product id.
 */
#include "backend/store/BackendOfflineSyncShop.h"

#include "backend/account/IPlayerManager.h"
#include "backend/functions/SentRequests.h"
#include "backend/rewards/BackendVirtualCurrencies.h"
#include "backend/shop/ShopView.h"
#include "backend/store/BackendCatalog.h"
#include "core/hub/GameController.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/device/purchasing/Purchasing.h"
#include "platform/net/BackendClient.h"
#include "services/tracking/ITracking.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/saving/CacheToDisk.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

// The ids of products paid for with real money, kept on the device so that HasPurchasedIAP needs
// neither the backend nor the app store to answer.
constexpr std::string_view PurchasedProductsFile = "PIAPs.json";

// The type follows from the start of the id alone, and case matters: "coins_500" is Coins, while
// "pack_coins" matches no prefix and becomes a Bundle.
ShopItemType TypeOf(const std::string& itemId) {
    if (itemId.starts_with("avatars")) return ShopItemType::Avatars;
    if (itemId.starts_with("tickets")) return ShopItemType::Tickets;
    if (itemId.starts_with("coins")) return ShopItemType::Coins;
    return itemId.starts_with("emeralds") ? ShopItemType::EmeraldPack : ShopItemType::Bundle;
}

// Both parts are needed. CompletePurchase applies the same test to a redeemed receipt, so restored
// and fresh purchases are remembered under one rule.
bool IsPaidFor(const Product& product) {
    return !product.receipt.empty() && !Text::IsBlank(product.transactionId);
}

// Inactive views count too, so a closed shop screen is still updated. The result is null when the
// scene has none, which callers must check.
ShopView* FindShopView() {
    return FindInScene<ShopView>(Inactive::Include);
}

/// The game's currencies that the article pays on the backend.
std::vector<CurrencyType> CurrenciesPaid(const api::CatalogItem* entry) {
    std::vector<CurrencyType> paid;
    // Null is accepted, so callers can hand over the result of FindCatalogItem without checking
    // it.
    if (!entry || !entry->bundle) return paid;
    for (const auto& [code, amount] : entry->bundle->bundledVirtualCurrencies) {
        const CurrencyType currency = VUSKCurrencies::GetCurrencyType(code);
        // A code counts only if it survives the way to the enum and back. One that maps to a
        // currency with a different code is left out, as is an amount of zero.
        if (amount > 0 && VUSKCurrencies::GetString(currency) == code) paid.push_back(currency);
    }
    return paid;
}

}  // namespace

// Loading

void BackendOfflineSyncShop::Initialize() {
    // Both handlers are set before the login check, so that kept requests have a sender even while
    // the store cannot be loaded yet.
    sentRequests->Handle(api::PurchaseItemRequest::Operation,
                         [this](const SentRequest& sent, bool isRepeat, auto settled) {
                             SendPurchase(sent, isRepeat, settled);
                         });
    sentRequests->Handle(
        api::RedeemReceiptRequest::Operation,
        [this](const SentRequest& sent, bool, auto settled) { SendReceipt(sent, settled); });
    // Without a stored list this starts empty, and OnAppStoreReady then fills in the
    // non-consumables that the app store still shows as paid.
    purchasedIAPs = CacheToDisk::Load<std::vector<std::string>>(PurchasedProductsFile)
                        .value_or(std::vector<std::string>{});
    // Dropped before every attempt: repeated calls without a login leave one subscription instead
    // of several, and a call that gets past the login check leaves none.
    gameController->OnAfterCheckLoginToken.Unsubscribe(this);
    if (!playerManager->IsLoggedIn()) {
        Log::Warning("Not logged in (offline?), unable to retrieve the store items");
        // A receipt at the head of the line waits for the store, and holds the line: the store is
        // readied once the login holds.
        return gameController->OnAfterCheckLoginToken.Subscribe(this, [this] {
            if (playerManager->IsLoggedIn()) Initialize();
        });
    }

    backend->Send(
        this, api::GetCatalogItemsRequest{StoreConstants::DefaultCatalog},
        [this](const api::CatalogItemsResult& result) {
            catalogItems = result.catalog;
            LoadStore();
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to retrieve catalog items: {}", error.message);
            // A failed catalog does not break the chain. The store and the app store are still
            // tried, with whatever catalogItems held before.
            LoadStore();
        });
}

void BackendOfflineSyncShop::LoadStore() {
    backend->Send(
        this, api::GetStoreItemsRequest{StoreConstants::StoreIdBundles},
        [this](const api::StoreItemsResult& result) {
            // Without an entry in `stores`, CreateItems logs the missing store and returns an
            // empty list, so the connection below still goes ahead.
            if (Text::IsBlank(result.storeId))
                Log::Warning("No store items found for store id {}",
                             StoreConstants::StoreIdBundles);
            else stores[result.storeId] = result.store;
            ConnectToAppStore();
        },
        [this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to retrieve store items: {}", error.Report());
            ConnectToAppStore();
        });
}

void BackendOfflineSyncShop::ConnectToAppStore() {
    // A later run of Initialize may refresh the catalog and the store, but it ends here.
    // Rebuilding storeItems would drop the prices, and OnAppStoreReady does not fill them a second
    // time.
    if (isInitialized) return;

    std::vector<Product> products;
    for (const std::string storeId : StoreConstants::AllStoreIds) {
        // CreateItems yields one item per store article in the same order, so the index `i` below
        // fits both lists. Leaving an article out there would pair items with the wrong prices
        // here.
        const auto& items = storeItems[storeId] = CreateItems(storeId);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto* cents = stores[storeId][i].virtualCurrencyPrices.Find(
                std::string(VUSKCurrencies::RealMoney));
            // An article without a real-money price is sold for the game's currencies, so the app
            // store never hears of it and FindPrice falls back to the catalog.
            if (!cents) continue;
            const auto type =
                items[i].isConsumable ? ProductType::Consumable : ProductType::NonConsumable;
            products.push_back({items[i].id, type, Math::Truncate(*cents)});
        }
    }
    // If the connection fails, isInitialized stays false: real-money purchases cannot start and a
    // kept receipt goes on waiting.
    purchasing->Connect(std::move(products), Guard(this, [this](const Result<>& connected) {
                            if (connected) OnAppStoreReady();
                            else
                                Log::Error("The app store is not available: {}", connected.Error());
                        }));
}

std::vector<Item> BackendOfflineSyncShop::CreateItems(const std::string& storeId) const {
    const auto store = stores.find(storeId);
    if (store == stores.end()) {
        Log::Error("Unknown store id {}, returning empty list", storeId);
        return {};
    }
    std::vector<Item> items;
    for (const api::StoreItem& article : store->second) {
        Item& item = items.emplace_back(Item{article.itemId, TypeOf(article.itemId)});
        const api::CatalogItem* entry = FindCatalogItem(item.id);
        if (!entry) {
            Log::Error("Catalog item with id {} not found", item.id);
            // The item stays in the list with only its id and type, and counts as consumable by
            // default. Removing it would shift the indices that ConnectToAppStore relies on.
            continue;
        }
        // This decides the product type given to the app store, and with it whether
        // OnAppStoreReady may restore the purchase.
        item.isConsumable = entry->consumable.has_value();
        if (!entry->bundle) continue;
        item.bundledItems = entry->bundle->bundledItems;
        item.bundledVirtualCurrencies = entry->bundle->bundledVirtualCurrencies;
    }
    return items;
}

void BackendOfflineSyncShop::OnAppStoreReady() {
    // The flag is set before anything else. A second call therefore subscribes nothing twice, and
    // the waiting receipt sent at the end finds the store ready instead of parking itself again.
    if (std::exchange(isInitialized, true)) return;
    purchasing->OnPurchase.Subscribe(this, &BackendOfflineSyncShop::ProcessPurchase);
    purchasing->OnPurchaseFailed.Subscribe(this, &BackendOfflineSyncShop::OnPurchaseFailed);

    for (const Product& product : purchasing->Products()) {
        // Restores only what is non-consumable, paid for and not yet listed, for example when the
        // local file was lost. The last check keeps the list from growing at every start.
        if (product.type != ProductType::NonConsumable || !IsPaidFor(product) ||
            std::ranges::count(purchasedIAPs, product.id) > 0)
            continue;
        Log::Info("Restoring IAP: {}", product.id);
        RememberPurchase(product.id);
    }
    // Prices are filled in this late because the localized ones exist only once the app store has
    // answered.
    for (auto& [storeId, items] : storeItems)
        for (Item& item : items) item.price = FindPrice(item.id);
    // The slot is emptied before the call, so the receipt is sent once.
    if (const auto send = std::exchange(receiptWaitingForStore, {})) send();
}

std::optional<Price> BackendOfflineSyncShop::FindPrice(const std::string& itemId) const {
    // The app store's price wins over the catalog's, since it is what the player is really
    // charged, in their own currency.
    if (const Product* product = FindProduct(itemId))
        return Price{product->isoCurrencyCode, product->localizedPrice,
                     product->localizedPriceString, CurrencyType::RealMoney};

    const api::CatalogItem* entry = FindCatalogItem(itemId);
    if (!entry) Log::Error("The item {} was not found in the backend's catalog", itemId);
    if (!entry || entry->virtualCurrencyPrices.empty()) return std::nullopt;
    // Where several currencies are listed, the first entry is the price. PurchaseItem takes the
    // same entry, so what is shown and what is charged stay in step; change both together.
    const auto& [code, amount] = *entry->virtualCurrencyPrices.begin();
    return Price{code, static_cast<double>(amount), "", VUSKCurrencies::GetCurrencyType(code)};
}

// The pointer leads into catalogItems and dies when a new catalog is stored. Copy what is needed
// before waiting for an answer, as SendPurchase does with the currencies paid.
const api::CatalogItem* BackendOfflineSyncShop::FindCatalogItem(const std::string& itemId) const {
    const auto found = std::ranges::find(catalogItems, itemId, &api::CatalogItem::itemId);
    return found == catalogItems.end() ? nullptr : &*found;
}

const Product* BackendOfflineSyncShop::FindProduct(const std::string& productId) const {
    const auto& products = purchasing->Products();
    const auto found = std::ranges::find(products, productId, &Product::id);
    return found == products.end() ? nullptr : &*found;
}

std::vector<Item> BackendOfflineSyncShop::GetStoreItems(const std::string& storeId) const {
    // Returns a copy. Until ConnectToAppStore has built the lists every id is unknown, which gives
    // an error in the log and an empty list.
    if (const auto items = storeItems.find(storeId); items != storeItems.end())
        return items->second;
    Log::Error("Store id not found: {}", storeId);
    return {};
}

bool BackendOfflineSyncShop::HasPurchasedIAP(const std::string& itemId) const {
    // Looks only at the local list. Consumables appear there as well, because CompletePurchase
    // remembers any product with a receipt and a transaction id.
    const bool hasPurchased = std::ranges::count(purchasedIAPs, itemId) > 0;
    Log::Info("HasPurchasedIAP {}: {}", itemId, hasPurchased);
    return hasPurchased;
}

// Buying for the game's currencies

void BackendOfflineSyncShop::PurchaseItem(const std::string& itemId, Done callback) {
    const api::CatalogItem* entry = FindCatalogItem(itemId);
    // An article sold only for real money ends here too if its catalog entry has no price, and the
    // callback then runs before this method returns.
    if (!entry || entry->virtualCurrencyPrices.empty()) {
        Log::Error("Item {} not found in catalog", itemId);
        return InvokeSafe(callback, false);
    }
    // The same first entry that FindPrice shows.
    const auto& [code, amount] = *entry->virtualCurrencyPrices.begin();
    const api::PurchaseItemRequest request{.itemId = itemId,
                                           .catalogVersion = entry->catalogVersion,
                                           .storeId = StoreConstants::StoreIdBundles,
                                           .virtualCurrency = code,
                                           .price = Math::Truncate(amount)};
    // Kept with its id until it is answered, so that one whose answer is lost is not bought twice.
    sentRequests->Add(api::PurchaseItemRequest::Operation, ToJson(request), std::move(callback));
}

// Called by sentRequests for new and repeated purchases alike. Each path must call `settled`
// exactly once. The buyer's callback is not passed in but fetched with TakeWaiter, and is empty
// when nobody waits any more.
void BackendOfflineSyncShop::SendPurchase(const SentRequest& sent, bool isRepeat,
                                          const std::function<void(bool)>& settled) {
    api::PurchaseItemRequest request;
    if (const auto read = FromJson(sent.parameters, request); !read) {
        Log::Error("A kept purchase cannot be read: {}", read.Error());
        InvokeSafe(sentRequests->TakeWaiter(sent.requestId), false);
        // Sending it again could not make it readable, so the request is ended rather than
        // repeated.
        return settled(true);
    }
    // The stored parameters were written before the request had an id, so it is added here. A
    // repeat carries the same one, which lets the backend recognize it.
    request.requestId = sent.requestId;
    // The price is taken and the contents are paid on the backend at once, not through the queue
    // of spends, which must know: a balance answered meanwhile may or may not hold them.
    const CurrencyType currency = VUSKCurrencies::GetCurrencyType(request.virtualCurrency);
    const std::vector<CurrencyType> paid = CurrenciesPaid(FindCatalogItem(request.itemId));
    virtualCurrencies->OnWithdrawalSent(currency);
    for (const CurrencyType each : paid) virtualCurrencies->OnGrantSent(each);
    // The counterpart of the marks set above, run first by both answer handlers so that none stays
    // open whatever the outcome. The currencies are copied, since the catalog may be replaced in
    // the meantime.
    const auto settle = [this, currency, paid] {
        virtualCurrencies->OnWithdrawalAnswered(currency);
        for (const CurrencyType each : paid) virtualCurrencies->OnGrantAnswered(each);
    };
    backend->Send(
        this, request,
        [this, request, settle, settled, isRepeat, currency, paid](const api::UserInventory&) {
            settle();
            // The one who bought it shows it; without them, as after a restart, the inventory
            // does. The answer to a repeat may be older than other changes, so it is read again.
            const Done callback = sentRequests->TakeWaiter(request.requestId);
            if (callback) callback(true);
            // A first answer with its buyer present needs no reload. A repeat in the same run does
            // both, telling the buyer and reloading, and after a restart only the reload is left.
            if (!callback || isRepeat) {
                inventoryManager->LoadInventory(gameController->GetSaveGame());
                virtualCurrencies->ReadBalanceLater(currency);
                for (const CurrencyType each : paid) virtualCurrencies->ReadBalanceLater(each);
            }
            // Tracked as a change of the balance, hence the minus: an article for 120 is reported
            // as -120.
            trackingController->TrackResourceChange(request.virtualCurrency, request.catalogVersion,
                                                    request.itemId, -request.price);
            settled(true);
        },
        [this, request, settle, settled](const BackendError& error) {
            settle();
            gameController->HandleBannedPlayerError(error);
            if (!error.IsRefusal()) {
                // The backend may have bought it, or not: it goes again with its id.
                Log::Warning("The purchase of {} got no answer and goes again: {}", request.itemId,
                             error.message);
                return settled(false);
            }
            Log::Error("Unable to purchase {}: {}", request.itemId, error.message);
            // A refusal is final, so the buyer hears of it now and the request is not kept.
            InvokeSafe(sentRequests->TakeWaiter(request.requestId), false);
            settled(true);
        });
}

// Buying for real money

void BackendOfflineSyncShop::PurchaseVirtualCurrency(const std::string& itemId, Done callback) {
    PurchaseIAP(itemId, [itemId, callback](bool success) {
        if (success) Log::Info("Successfully purchased {}", itemId);
        else Log::Info("Unable to purchase IAP item {{itemId}}");
        InvokeSafe(callback, success);
    });
}

void BackendOfflineSyncShop::PurchaseIAP(const std::string& itemId, Done callback) {
    if (!isInitialized) return Log::Error("IAP Service is not initialized!");
    // Only one purchase can be waited for at a time. The slot is filled before the app store is
    // called, so that even an outcome reported during the call finds its callback.
    purchaseProductId = itemId;
    purchaseCallback = [this, itemId, callback](bool success) {
        // Tracking belongs to the callback here. CompletePurchase tracks by itself only when it
        // finds no callback, so a payment is counted once.
        if (success) TrackPayment(itemId);
        InvokeSafe(callback, success);
    };
    purchasing->InitiatePurchase(itemId);
}

IShop::Done BackendOfflineSyncShop::TakeCallback(const std::string& productId) {
    // Taking the callback empties the slot, so it runs at most once. A second event for the same
    // product gets an empty one and is treated as having no buyer waiting.
    return productId == purchaseProductId ? std::exchange(purchaseCallback, {}) : Done{};
}

void BackendOfflineSyncShop::OnPurchaseFailed(const Product& product,
                                              PurchaseFailureReason reason) {
    Log::Error("The purchase of {} failed: {}", product.id, reason);
    Done callback = TakeCallback(product.id);
    // A player who cancelled knows why; an open purchase of the product is still to be granted.
    const bool isUnexplained = reason == PurchaseFailureReason::PaymentDeclined ||
                               reason == PurchaseFailureReason::ProductUnavailable;
    // Without a callback nobody is waiting in this run, so the late failure of an older purchase
    // opens no popup.
    if (callback && isUnexplained) popupHelper->ShowPaymentFailed();
    InvokeSafe(callback, false);
}

void BackendOfflineSyncShop::ProcessPurchase(const Product& product) {
    Log::Info("Processing purchase");
    const bool isKnown = FindProduct(product.id) != nullptr;
    if (!isKnown || product.receipt.empty()) {
        if (isKnown) Log::Warning("Attempted to process purchase with no receipt: ignoring");
        else Log::Warning("Attempted to process purchase with unknown product. Ignoring");
        // Confirming closes the transaction. Left open, it would be handed over again at every
        // start with nothing to redeem.
        return purchasing->ConfirmPurchase(product.transactionId);
    }
    // A deferred purchase is neither confirmed nor sent to the backend. The shop shows it as in
    // progress until CompletePurchase clears the mark.
    if (product.isDeferred) {
        Log::Warning("Attempted to process a deferred purchase: return PENDING");
        if (ShopView* shopView = FindShopView()) shopView->SetPurchaseInProgress(true, product.id);
        return;
    }
    // Kept with its transaction until it is answered, so that a receipt whose answer is lost, or
    // that reaches the backend after the game gave up on it, goes again and what the backend
    // granted is shown in this run. The app store hands an open purchase over again at every start.
    if (!IsReceiptKept(product.transactionId))
        sentRequests->Add(
            api::RedeemReceiptRequest::Operation,
            ToJson(api::RedeemReceiptRequest{product.id, product.transactionId, product.receipt}));
}

// Compares transactions, not products, because a consumable bought twice has two receipts that
// must both be sent. Without a save game the answer is false; a receipt sent twice is still
// granted once by the backend.
bool BackendOfflineSyncShop::IsReceiptKept(const std::string& transactionId) const {
    const auto saveGame = gameController->GetSaveGame();
    return saveGame &&
           std::ranges::any_of(saveGame->sentRequests, [&transactionId](const SentRequest& sent) {
               // The member name must match the one that ToJson writes for the request, or every
               // receipt would look new.
               return sent.kind == api::RedeemReceiptRequest::Operation &&
                      ReadMember<std::string>(sent.parameters, "TransactionId") == transactionId;
           });
}

void BackendOfflineSyncShop::SendReceipt(const SentRequest& sent,
                                         const std::function<void(bool)>& settled) {
    api::RedeemReceiptRequest request;
    if (const auto read = FromJson(sent.parameters, request); !read) {
        // The app store still holds the purchase and hands it over again at the next start.
        Log::Error("A kept receipt cannot be read: {}", read.Error());
        // Ending the request frees the line for those behind it.
        return settled(true);
    }
    if (!isInitialized) {
        // What the pack pays is known once the catalog is, and the app store confirms nothing
        // before it is ready.
        receiptWaitingForStore = [this, sent, settled] { SendReceipt(sent, settled); };
        // Leaves without calling `settled`, so the receipt keeps its place until OnAppStoreReady
        // runs the stored call.
        return;
    }
    // What the pack pays reaches the backend's balances before the answer does.
    const std::vector<CurrencyType> paid = CurrenciesPaid(FindCatalogItem(request.productId));
    RedeemReceipt(request, paid, settled);
}

void BackendOfflineSyncShop::RedeemReceipt(const api::RedeemReceiptRequest& request,
                                           const std::vector<CurrencyType>& paid,
                                           const std::function<void(bool)>& settled) {
    // Marked before sending, because a balance read from now on may already contain the grant.
    for (const CurrencyType each : paid) virtualCurrencies->OnGrantSent(each);
    const auto settle = [this, paid] {
        for (const CurrencyType each : paid) virtualCurrencies->OnGrantAnswered(each);
    };
    // The backend grants a transaction once, so a repeat is answered with the inventory of now.
    backend->Send(
        this, request,
        [this, request, settle, settled](const api::UserInventory& owned) {
            settle();
            CompletePurchase(request);
            // Comes only after the grant. If it were confirmed earlier and the game ended before
            // the answer, the app store would have nothing left to hand over at the next start.
            purchasing->ConfirmPurchase(request.transactionId);
            // The answer holds what was granted, also when the one who waited for it is gone.
            if (const auto saveGame = gameController->GetSaveGame())
                saveGame->inventory.LoadFromResult(owned);
            settled(true);
        },
        [this, request, settle, settled](const BackendError& error) {
            settle();
            gameController->HandleBannedPlayerError(error);
            if (!error.IsRefusal()) {
                // The backend may have granted it, or not: the device shows that now, and the
                // receipt goes again until it is answered.
                Log::Warning("The receipt of {} got no answer and goes again: {}",
                             request.productId, error.message);
                inventoryManager->LoadInventory(gameController->GetSaveGame());
                // The callback stays in its slot, so a buyer who is still waiting is told when the
                // repeat is answered.
                return settled(false);
            }
            Log::Error("The purchase of {} stays open: {}", request.productId, error.Report());
            // The transaction is left unconfirmed on purpose: the app store hands it over at the
            // next start, and ProcessPurchase then adds the receipt anew.
            InvokeSafe(TakeCallback(request.productId), false);
            settled(true);
        });
}

void BackendOfflineSyncShop::CompletePurchase(const api::RedeemReceiptRequest& request) {
    const std::string& productId = request.productId;
    // With a callback the buyer updates the inventory and the screen. Without one, as after a
    // restart or a deferral, the other branch does all of that here, including the tracking.
    if (const Done callback = TakeCallback(productId)) {
        callback(true);
    } else {
        Log::Warning("A delayed purchase of {} has completed.", productId);
        inventoryManager->LoadInventory(gameController->GetSaveGame());
        ShopView* shopView = FindShopView();
        if (shopView) shopView->SetPurchaseInProgress(false, productId);
        TrackPayment(productId);
        if (shopView) shopView->OnPurchaseCompleted(true, productId);
    }
    if (!request.receipt.empty() && !Text::IsBlank(request.transactionId))
        RememberPurchase(productId);
}

void BackendOfflineSyncShop::TrackPayment(const std::string& productId) {
    // Price and currency come from the app store's product, so nothing is tracked for an id it
    // does not know.
    if (const Product* product = FindProduct(productId))
        tracking->TrackPayment(productId, product->localizedPrice, product->isoCurrencyCode);
    else Log::Error("Unable to track purchase event, no product found for id {}", productId);
}

void BackendOfflineSyncShop::RememberPurchase(const std::string& productId) {
    // The whole list is written with each new id, so that a purchase is not forgotten if the game
    // ends right after.
    purchasedIAPs.push_back(productId);
    CacheToDisk::Save(purchasedIAPs, PurchasedProductsFile);
}

}  // namespace vusk
