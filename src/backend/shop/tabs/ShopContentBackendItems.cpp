/*
 * Fills a shop tab with a row per backend store item of the tab's category and keeps the rows in
 * step with prices and purchases. Entering the tab, a finished purchase and a delayed retry after
 * app resume all lead to UpdateUI, which makes missing rows, fills in prices and applies the
 * purchase lock. While no row has a price, the tab counts as loading and a sign-in hint is
 * scheduled. The lock flag sits in SharedState, which the tabs have in common.
 */
#include "backend/shop/tabs/ShopContentBackendItems.h"

#include <algorithm>

#include "backend/shop/items/ShopItemBackendItem.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "screens/gates/PopupSignIntoGooglePlay.h"
#include "state/SaveGame.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

namespace {

constexpr double SecondsUntilSignInHint = 2;
constexpr double SecondsUntilRetry = 3;

/// What the store's tabs have in common.
struct SharedState {
    bool isAnyPurchaseInProgress = false;
};

}  // namespace

using CommonExtensions::InvokeDelayedBySeconds;

std::vector<std::string> ShopContentBackendItems::FindItemIds() const {
    return IdsOf(shopItems);
}

void ShopContentBackendItems::OnTabMenuAwake() {
    gameController->OnAppResume.Subscribe(this, &ShopContentBackendItems::OnAppResume);
}

void ShopContentBackendItems::OnEnter() {
    ShopTabContent::OnEnter();
    UpdateUI();
}

std::vector<Item> ShopContentBackendItems::FindStoreItems() const {
    std::vector<Item> items = shop->GetStoreItems(StoreConstants::StoreIdBundles);
    // Both row creation and the price refresh read this list, so an item dropped here for its
    // category or for being unknown to the database gets neither.
    std::erase_if(items, [this](const Item& item) {
        return gameConfig->FindCategory(item.id) != ItemCategory() ||
               !gameConfig->IsItemInDatabase(item.id);
    });
    return items;
}

void ShopContentBackendItems::EnsureRows() {
    // CreateShopItems dereferences the save game, so without one the rows wait for a later
    // refresh.
    if (!hasStoreRows && gameController->GetSaveGame()) CreateShopItems();
}

void ShopContentBackendItems::CreateShopItems() {
    const Inventory& inventory = gameController->GetSaveGame()->inventory;
    for (const Item& item : FindStoreItems()) {
        // A consumable can be bought again, so only a durable item already in the inventory starts
        // out as purchased.
        CreateAndAddRow(*rowTemplate, item,
                        !item.isConsumable && inventory.HasDurableItem(item.id));
        // Set inside the loop, so an empty store leaves it false and the next refresh tries again.
        hasStoreRows = true;
    }
}

ShopItemBackendItem* ShopContentBackendItems::CreateAndAddRow(QQmlComponent& component,
                                                              const Item& item,
                                                              bool isOneTimeAndPurchased) {
    auto* row = CreateRow<ShopItemBackendItem>(component);
    if (!row) return nullptr;
    row->setObjectName(QString::fromStdString(item.id));
    row->SetItem(item);
    row->OnPurchaseProgressChanged.Subscribe(this,
                                             &ShopContentBackendItems::OnPurchaseProgressChanged);
    // UpdateUI is virtual, so a purchase in the currencies tab runs that tab's override too.
    row->OnItemPurchased.Subscribe(this, &ShopContentBackendItems::UpdateUI);
    row->SetIsOneTimeAndPurchased(isOneTimeAndPurchased);
    shopItems.push_back(row);
    return row;
}

/// The app store may name its prices after the rows were made.
void ShopContentBackendItems::FetchMissingPrices() {
    for (const Item& item : FindStoreItems())
        if (auto* row = FindRow(item.id); row && !row->HasPrice()) row->SetItem(item);
}

void ShopContentBackendItems::UpdateUI() {
    if (!gameController->IsGameLoaded()) return;
    // Rows have to exist before prices are filled in, and prices have to be in before
    // hasItemsWithPrice is worked out.
    EnsureRows();
    FetchMissingPrices();
    for (ShopItemBackendItem* row : shopItems)
        row->SetIsPurchaseLocked(PerGame<SharedState>().isAnyPurchaseInProgress);

    hasItemsWithPrice = std::ranges::any_of(shopItems, &ShopItemBackendItem::HasPrice);
    Publish(isLoading, !hasItemsWithPrice);
    if (!hasItemsWithPrice)
        InvokeDelayedBySeconds(*coroutineRunner, Guard(this, [this] { ShowSignIntoGooglePlay(); }),
                               SecondsUntilSignInHint);
}

void ShopContentBackendItems::ShowSignIntoGooglePlay() {
    // Every refresh of every tab asks for it, and one hint is enough.
    if (!FindInScene<PopupSignIntoGooglePlay>()) popupHelper->ShowSignIntoGooglePlay();
    Publish(isLoading, false);
}

void ShopContentBackendItems::OnAppResume() {
    // The flag starts as true, so a resume before the first full refresh does nothing. Later it
    // retries only while prices are missing.
    if (hasItemsWithPrice) return;
    Publish(isLoading, true);
    InvokeDelayedBySeconds(*coroutineRunner, Guard(this, [this] { UpdateUI(); }),
                           SecondsUntilRetry);
}

void ShopContentBackendItems::OnPurchaseProgressChanged(ShopItemBackendItem& /*row*/,
                                                        bool isInProgress) {
    // Stored before the event is raised, so a listener that refreshes its tab reads the new value.
    // The rows here take it over in UpdateUI.
    PerGame<SharedState>().isAnyPurchaseInProgress = isInProgress;
    OnPurchaseInProgressChanged();
}

ShopItemBackendItem* ShopContentBackendItems::FindRow(const std::string& id) const {
    const auto row = std::ranges::find(shopItems, id, &ShopItemBackendItem::Id);
    return row == shopItems.end() ? nullptr : *row;
}

void ShopContentBackendItems::SetPurchaseInProgress(bool value, const std::string& id) {
    // A purchase can be reported before the tab was ever entered, when no rows exist yet. An id
    // without a row is ignored.
    EnsureRows();
    if (auto* row = FindRow(id)) row->SetPurchaseInProgress(value);
}

void ShopContentBackendItems::OnPurchaseCompleted(bool success, const std::string& itemId) {
    if (auto* row = FindRow(itemId)) row->OnMoneyPurchaseCompleted(success, itemId);
}

void ShopContentBackendItems::SetOneTimePurchase(const std::string& id) {
    if (auto* row = FindRow(id)) row->SetIsOneTimeAndPurchased(true);
}

void ShopContentCurrencies::UpdateUI() {
    ShopContentBackendItems::UpdateUI();

    // A copy, because the sort below must not disturb the order of shopItems, which FindItemIds
    // reports.
    std::vector<ShopItemBackendItem*> packs = shopItems;
    std::erase_if(packs,
                  [this](const auto* row) { return !gameConfig->IsRealMoneyPurchase(row->Id()); });
    // The sort dereferences the price, so rows without one have to be gone by then.
    if (const auto removed =
            std::erase_if(packs, [](const auto* row) { return !row->GetItem().price; }))
        Log::Info("Removed {} items from realMoneyItems. Count: {}", removed, packs.size());
    if (packs.size() < 3) return;

    // Dearest first: amounts 2, 5, 10 and 20 become 20, 10, 5 and 2, so 10 is marked as best deal
    // and 5 as most popular.
    std::ranges::sort(packs, std::greater{},
                      [](const auto* row) { return row->GetItem().price->amount; });
    packs[1]->SetIsBestDeal(true);
    packs[2]->SetIsMostPopular(true);
}

}  // namespace vusk

#include "moc_ShopContentBackendItems.cpp"
