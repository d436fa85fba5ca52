/*
 * The common part of a shop row: it shows the price, reports when the row scrolls into view, and
 * wraps up a purchase. Subclasses supply the identity and the actual buying, and call the base
 * versions of what they override. Prices come from functions that are asked anew on each refresh,
 * so UpdateUI has to run for a new price to show.
 */
#include "backend/shop/items/ShopItem.h"

#include <algorithm>

#include "backend/shop/ShopController.h"
#include "backend/shop/ShopView.h"
#include "core/audio/AudioController.h"
#include "core/audio/Clips.h"
#include "core/hub/GameController.h"
#include "platform/base/Log.h"
#include "progression/hints/UnlockHintsController.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/currency/CostDisplay.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"
#include "ui/kit/VuskImage.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void ShopItem::Awake() {
    if (!buttonBuyNew)
        return Log::Error(
            "buttonBuyNew == null. Make sure that all shop items have a buy button assigned.");
    buttonBuyNew->AddOnClickListener(this, &ShopItem::OnButtonBuy);
}

void ShopItem::FixedUpdate() {
    if (!checkVisibilityInScrollView) return;
    const ShopView* view = FindShopView();
    const bool isInView = view && view->IsVisibleInScrollView(*this);
    // Only the step from hidden to visible reports the unlock, not each update spent in view.
    // OnEnable resets the flag, so a row that is shown again reports again.
    if (isInView && !wasVisibleLastFrame)
        unlockHintsController->SetUnlockAsSeen(UnlockHintMenu::Shop,
                                               std::string(EnumName(Category())), Id());
    wasVisibleLastFrame = isInView;
}

void ShopItem::UpdateUI() {
    SetBuyButtonShown(!HasMaxItemCount());
    const std::optional<Costs> price = CurrentCosts();
    if (ticketsCostDisplay) ticketsCostDisplay->SetAllRewards(price.value_or(Costs{}).Values());
    if (coinsCostDisplay && price) coinsCostDisplay->SetAmount(price->Coins());
    // Free means that a price exists and nothing in it is above zero, so an empty price is free
    // but a missing one is not.
    Publish(isFree, price && std::ranges::none_of(price->Values(), [](const auto& cost) {
                        return cost.second > 0;
                    }));
}

QQuickItem* ShopItem::TransformSnapTarget() {
    if (buttonBuyNew) return buttonBuyNew;
    return this;
}

void ShopItem::OnButtonBuy() {
    if (trackShopItemPurchase) TrackClick();
    else Log::Warning("Tracking of shop item purchase disabled");
}

void ShopItem::OnAfterPurchase() {
    // Listeners run before the save, so what they change in the save game is written with it.
    OnItemPurchased();
    audioController->Play(Clips::ShopItemBought);
    gameController->Save({}, SaveTarget::LocalOnly);
}

bool ShopItem::CanAfford(const std::optional<Costs>& price) const {
    return price && gameController->CanAfford(*price);
}

void ShopItem::Purchase(const Costs& price, bool isUpgrade, std::function<void()> onSuccess,
                        std::function<void()> onGoToShop) {
    // Unlike onSuccess, onGoToShop is not tied to the row's lifetime, so it must not capture the
    // row.
    shopController->Purchase(price, Id(), isUpgrade, Guard(this, std::move(onSuccess)),
                             std::move(onGoToShop), Category(), GetItemSprite(), GetItemColor());
}

void ShopItem::TrackClick() {
    if (ShopView* view = FindShopView()) view->TrackShopItemPurchase(*this);
}

void ShopItem::SetBuyButtonShown(bool value) {
    if (buttonBuyNew) buttonBuyNew->SetActive(value);
}

void ShopItem::SetBuyButtonInteractable(bool value) {
    if (buttonBuyNew) buttonBuyNew->SetButtonInteractable(value);
}

ShopView* ShopItem::FindShopView() {
    // Includes inactive objects because a row can also live in a popup while the shop is closed. A
    // failed search is repeated on the next call.
    if (!shopView) shopView = FindInScene<ShopView>(Inactive::Include);
    return shopView.Get();
}

}  // namespace vusk

#include "moc_ShopItem.cpp"
