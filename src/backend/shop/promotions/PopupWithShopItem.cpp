/*
 * Puts an item into an embedded shop row and waits for its purchase, which marks the item in the
 * shop view, detaches the row and closes the popup.
 */
#include "backend/shop/promotions/PopupWithShopItem.h"

#include "backend/shop/ShopView.h"
#include "backend/shop/items/ShopItemBackendItem.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupWithShopItem::Awake() {
    buttonClose->AddOnClickListener(this, &VuskPopup::Hide);
}

void PopupWithShopItem::Offer(const Item& item) {
    if (!shopItem) return;
    shopItem->SetItem(item);
    shopItem->checkVisibilityInScrollView = false;
    AddInfoScreenCallbacks();
}

void PopupWithShopItem::AddInfoScreenCallbacks() {
    shopItem->displayConfirmPopupAboveOtherPopups = true;
    shopItem->OnItemPurchased.Subscribe(this, &PopupWithShopItem::HideAndUnsubscribe);
}

void PopupWithShopItem::RemoveInfoScreenCallbacks() {
    shopItem->OnItemPurchased.Unsubscribe(this);
    shopItem->displayConfirmPopupAboveOtherPopups = false;
}

void PopupWithShopItem::HideAndUnsubscribe() {
    // The shop view may be inactive behind the popup, so the search includes inactive objects; if
    // none is found, only the marking is skipped.
    if (auto* shopView = FindInScene<ShopView>(Inactive::Include))
        MarkAsBought(*shopView, shopItem->Id());
    RemoveInfoScreenCallbacks();
    Hide();
}

}  // namespace vusk

#include "moc_PopupWithShopItem.cpp"
