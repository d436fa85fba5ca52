/*
 * Shows one store article and carries it through its purchase. A tap marks the row as in progress
 * and then takes one of three paths: the app store for real money, an offer of emeralds if they
 * fall short, or a confirmation popup before the backend is asked. Each path has to end the
 * progress again, on failure and cancelling too, or the buy button stays hidden. After a success
 * the local inventory is filled first and OnAfterPurchase follows, since that is where the game is
 * saved.
 */
#include "backend/shop/items/ShopItemBackendItem.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/shop/HowShopWasEntered.h"
#include "backend/store/IShop.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "progression/hints/WidgetNewShopItem.h"
#include "screens/main/MainView.h"
#include "screens/popups/PopupConfirmPurchase.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "services/tracking/ITracking.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

namespace {

// Rounds to the nearest whole number, so 99.6 becomes 100. The result is only meaningful within
// the 64-bit range, which CanAfford checks before it converts.
std::int64_t WholeAmount(const Price& price) {
    return std::llrint(price.amount);
}

}  // namespace

// Showing

void ShopItemBackendItem::SetItem(Item value) {
    item = std::move(value);
    if (widgetNewItem) widgetNewItem->SetItemId(item.id);
    UpdateUI();
}

void ShopItemBackendItem::Change(bool& flag, bool value) {
    // The flag has to be set first, because UpdateUI reads it to decide what the row shows.
    Publish(flag, value);
    UpdateUI();
}

void ShopItemBackendItem::OnEnable() {
    ShopItem::OnEnable();
    // The balance may have changed while the row was hidden, and the price text depends on whether
    // the player can afford it.
    UpdateCosts();
}

bool ShopItemBackendItem::HasPrice() const {
    return item.price && !Text::IsBlank(item.price->GetPriceString(true));
}

bool ShopItemBackendItem::CanAfford(const std::optional<Price>& price) const {
    using Limits = std::numeric_limits<std::int64_t>;
    // Real money cannot be checked here, so it passes. A missing price passes as well, unlike in
    // the base class, where it counts as not affordable.
    if (!price || price->currencyType == CurrencyType::RealMoney) return true;
    // The two comparisons differ on purpose. As a double, the largest 64-bit value rounds up to
    // 2^63, which no longer fits, so equality must fail too; the smallest is exactly -2^63 and
    // still fits.
    if (price->amount >= static_cast<double>(Limits::max())) Log::Error("Price exceeds max value.");
    else if (price->amount < static_cast<double>(Limits::min()))
        Log::Error("Price is below min value.");
    else return gameController->CanAfford(price->currencyType, WholeAmount(*price));
    return false;
}

CurrencyType ShopItemBackendItem::GetCurrencyType() const {
    if (item.price) return item.price->currencyType;
    Log::Error("Item.Price == null");
    return CurrencyType::EMeralds;
}

std::string ShopItemBackendItem::GetItemSprite() const {
    return gameConfig->shopContent.FindSprite(item.id);
}

void ShopItemBackendItem::UpdateCosts() {
    if (textPrice)
        textPrice->SetMarkup(item.price ? item.price->GetPriceString(CanAfford(item.price)) : "");
}

void ShopItemBackendItem::UpdateUI() {
    // A row can be refreshed before SetItem has given it an article.
    if (item.id.empty()) return;
    ShopItem::UpdateUI();
    textName->SetTerm("Shop/" + item.id);
    if (textDescription) textDescription->SetTerm("Shop/" + item.id + "_desc");
    UpdateCosts();
    const auto& currencies = item.bundledVirtualCurrencies;
    // Shows only the first bundled currency, even if the article holds several.
    if (textAmount)
        textAmount->SetText(currencies.empty() ? "" : std::to_string(currencies.begin()->second));
    image->SetSprite(GetItemSprite());

    SetBuyButtonInteractable(HasPrice() && !isPurchaseLocked);
    // Replaces the choice the base class has just made, which is why the maximum count is tested
    // again. A lock or a missing price leaves the button visible but disabled; a purchase in
    // progress or an article already owned hides it.
    SetBuyButtonShown(!HasMaxItemCount() && !isPurchaseInProgress && !isOneTimeAndPurchased);
    if (!HasCustomActivation()) SetActive(!isOneTimeAndPurchased);
    ShowVIPBadge();
}

void ShopItemBackendItem::ShowVIPBadge() {
    if (Text::ToLower(item.id).find("vip") == std::string::npos) return;
    // A bundle lists the VIP item once per month, so three equal entries mean three months. Other
    // counts, such as 2, get no badge.
    const auto months = std::ranges::count(item.bundledItems, Inventory::VIPItemId);
    if (months == 1) Publish(isVIPOneMonth, true);
    if (months == 3 || months == 6) Publish(isVIPThreeOrSixMonths, true);
}

// Buying

void ShopItemBackendItem::SetPurchaseInProgress(bool value) {
    Change(isPurchaseInProgress, value);
    // Sent after the row has been updated, so listeners find it in its new state.
    OnPurchaseProgressChanged(*this, value);
}

void ShopItemBackendItem::OnButtonBuy() {
    ShopItem::OnButtonBuy();
    SetPurchaseInProgress(true);
    const CurrencyType currency = GetCurrencyType();
    Log::Info("currencyType: {}", currency);

    // Must come first, as the later branches dereference the price. Without one, GetCurrencyType
    // has only returned its fallback.
    if (!item.price) EndPurchase(false, item.id);
    else if (currency == CurrencyType::RealMoney)
        shop->PurchaseVirtualCurrency(item.id, EvenIfDestroyed([this](bool success) {
                                          OnMoneyPurchaseCompleted(success, item.id);
                                      }));
    else if (currency == CurrencyType::EMeralds && !CanAfford(item.price))
        OfferEmeralds(WholeAmount(*item.price));
    else AskToConfirm(currency, WholeAmount(*item.price));
}

/// A row in a popup can be closed before the store answers; then the backend says what was granted.
ShopItemBackendItem::Completion ShopItemBackendItem::EvenIfDestroyed(Completion completion) {
    // The completion may point into the row, so it runs only after the check that the row is
    // alive. The other branch uses no members and fetches its services anew. A failure after the
    // row has gone needs no action.
    return [row = GetLifetime(), completion = std::move(completion)](bool success) {
        if (row.IsAlive()) completion(success);
        else if (success)
            Inject<PlayFabInventoryManager>()->LoadInventory(
                Inject<GameController>()->GetSaveGame());
    };
}

void ShopItemBackendItem::OfferEmeralds(std::int64_t amount) {
    Log::Warning("Cannot afford to pay with emeralds.");
    if (auto* popup = popupHelper->ShowPayWithEmeralds()) {
        // Captures nothing and looks up the controller when called, so it still works once the row
        // has gone.
        const auto goToShop = [] {
            Inject<GameController>()->GetMainView()->OpenShop(
                ShopItemCategory::Currencies, HowShopWasEntered::CannotAffordBackendItem);
        };
        popup->SetAmount(amount);
        popup->SetCallback({}, goToShop, {});
    }
    // The purchase ends here whatever the player answers; after getting emeralds they have to tap
    // buy again.
    SetPurchaseInProgress(false);
}

void ShopItemBackendItem::AskToConfirm(CurrencyType currency, std::int64_t amount) {
    auto* popup = popupHelper->ShowConfirmPurchase(displayConfirmPopupAboveOtherPopups);
    if (!popup) return SetPurchaseInProgress(false);
    popup->SetCosts({{currency, amount}});
    popup->SetSprite(GetItemSprite());

    // Currency and amount are copied, so what is deducted is what the popup showed, even if the
    // row is given another article in the meantime.
    const auto onAnswer = [this, currency, amount](bool success) {
        if (!EndPurchase(success, item.id)) return;
        // Reached only once the backend has reported success; the local balance then follows.
        gameController->GetSaveGame()->inventory.ConsumeVirtualCurrency(currency, amount);
        AddToLocalInventory();
        OnAfterPurchase();
    };
    popup->OnResult.Subscribe(this, [this, onAnswer](bool isConfirmed) {
        if (isConfirmed) shop->PurchaseItem(item.id, EvenIfDestroyed(onAnswer));
        else SetPurchaseInProgress(false);
    });
}

// Passes the result back so that callers can end the progress and leave on failure in one step.
bool ShopItemBackendItem::EndPurchase(bool success, const std::string& itemId) {
    SetPurchaseInProgress(false);
    if (success) Log::Info("Purchase success {}", itemId);
    else Log::Error("Unable to purchase {}", itemId);
    return success;
}

void ShopItemBackendItem::OnMoneyPurchaseCompleted(bool success, const std::string& itemId) {
    if (!EndPurchase(success, itemId)) return;
    // Nothing is deducted on this path, because the price was paid outside the game's currencies.
    AddToLocalInventory();
    // Both marks are set before the purchase is saved, or a crash would report a second first one.
    SaveGame& saveGame = *gameController->GetSaveGame();
    // The exchange returns the old value, so this is true only while the flag was still unset.
    const bool isFirst = !std::exchange(saveGame.isFirstRealPurchase, true);
    OnAfterPurchase();
    if (isFirst)
        tracking->TrackEvent("FirstRealPurchase", {{"SessionCount", saveGame.sessionCount},
                                                   {"TotalGameTime", saveGame.totalGameTime}});
}

void ShopItemBackendItem::AddToLocalInventory() {
    if (!item.isConsumable) SetIsOneTimeAndPurchased(true);

    Inventory& inventory = gameController->GetSaveGame()->inventory;
    for (const auto& [code, amount] : item.bundledVirtualCurrencies) {
        inventory.CollectVirtualCurrency(VUSKCurrencies::GetCurrencyType(code), amount);
        trackingController->TrackResourceChange(code, std::string(EnumName(item.shopItemtype)),
                                                item.id, amount);
    }
    if (!item.bundledItems.empty()) CollectBundledItems();
    // Keeps the later of the two times, so a device clock that was set back cannot move the last
    // purchase into the past.
    if (GetCurrencyType() == CurrencyType::RealMoney)
        inventory.mostRecentRMPurchase =
            std::max(inventory.mostRecentRMPurchase, Time::DeviceUtc());
}

void ShopItemBackendItem::CollectBundledItems() {
    Log::Info("BundledItems: {}", Text::Join(item.bundledItems, ","));
    SaveGame& saveGame = *gameController->GetSaveGame();
    bool hasVIP = false;
    for (const std::string& id : item.bundledItems) {
        // VIP items are consumable and collected once per entry, so a bundle with three entries
        // adds three. Everything else is durable and is recorded together with the bundle's own
        // id.
        if (id.starts_with("VIP")) {
            saveGame.inventory.CollectConsumableItem(id);
            hasVIP = true;
            continue;
        }
        saveGame.inventory.CollectDurableItem(id);
        saveGame.inventory.CollectDurableItem(item.id);
        if (id.starts_with("Avatar")) saveGame.CheckAvatarItemsHints();
    }
    // Done once after the loop, when all VIP items of the bundle are in the inventory.
    if (hasVIP) gameController->UpdateVIPStatusFromInventory();
}

void ShopItemBackendItem::OnAfterPurchase() {
    // The flag is set before the base class saves, so the saved game already knows about this
    // purchase when the event is sent.
    const bool isFirst = !std::exchange(gameController->GetSaveGame()->isFirstPurchase, true);
    ShopItem::OnAfterPurchase();
    if (isFirst) tracking->TrackEvent("FirstPurchase", {{"Id", item.id}});
    tracking->TrackEvent("BuyBackendItem", {{"Id", item.id}});
    PlayPackAnimation();
}

void ShopItemBackendItem::PlayPackAnimation() {
    const auto& pricing = gameConfig->shopBundlesPricing;
    const auto row = std::ranges::find(pricing, item.id, &ShopBundlesPricingData::bundleid);
    // Only articles marked unique in the pricing table get the animation; one that is not in the
    // table is skipped.
    if (row == pricing.end() || !row->unique) return;

    std::vector<ShopBundlesContentData> contents;
    for (const ShopBundlesContentData& content : gameConfig->shopBundlesContent)
        if (content.bundleid == item.id) contents.push_back(content);
    if (!contents.empty()) animationCanvas->GenericPack(contents);
}

}  // namespace vusk

#include "moc_ShopItemBackendItem.cpp"
