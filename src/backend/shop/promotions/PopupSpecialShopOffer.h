#pragma once

#include "backend/shop/promotions/PopupWithShopItem.h"

namespace vusk {

/// Offers one bundle in a popup.
class PopupSpecialShopOffer : public PopupWithShopItem {
    Q_OBJECT
    QML_ELEMENT

private:
    void MarkAsBought(ShopView& shopView, const std::string& id) override;
};

}  // namespace vusk
