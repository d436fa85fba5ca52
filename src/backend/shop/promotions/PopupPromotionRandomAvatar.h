#pragma once

#include "backend/shop/promotions/PopupWithShopItem.h"

namespace vusk {

class VuskText;

/// Offers one set of avatar pieces in a popup.
class PopupPromotionRandomAvatar : public PopupWithShopItem {
    Q_OBJECT
    QML_ELEMENT

public:
    void Offer(const Item& item) override;

private:
    void MarkAsBought(ShopView& shopView, const std::string& id) override;

    TEMPLATE_FIELD(VuskText*, textItemName);
};

}  // namespace vusk
