/*
 * Supplies the step its base leaves open: a purchase is marked on the shop's bundles.
 */
#include "backend/shop/promotions/PopupSpecialShopOffer.h"

#include "backend/shop/ShopView.h"

namespace vusk {

void PopupSpecialShopOffer::MarkAsBought(ShopView& shopView, const std::string& id) {
    shopView.SetBundleOneTimePurchase(id);
}

}  // namespace vusk

#include "moc_PopupSpecialShopOffer.cpp"
