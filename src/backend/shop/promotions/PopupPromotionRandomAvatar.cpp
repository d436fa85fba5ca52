/*
 * Adds the item's name to the shared offer popup, and marks a sale as an avatar purchase.
 */
#include "backend/shop/promotions/PopupPromotionRandomAvatar.h"

#include "backend/shop/ShopView.h"
#include "backend/store/Item.h"
#include "ui/kit/VuskText.h"

namespace vusk {

void PopupPromotionRandomAvatar::Offer(const Item& item) {
    PopupWithShopItem::Offer(item);
    // An id of "hat" gives the term "Shop/hat".
    if (shopItem && !item.id.empty()) textItemName->SetTerm("Shop/" + item.id);
}

void PopupPromotionRandomAvatar::MarkAsBought(ShopView& shopView, const std::string& id) {
    shopView.SetAvatarOneTimePurchase(id);
}

}  // namespace vusk

#include "moc_PopupPromotionRandomAvatar.cpp"
