#pragma once

#include "backend/shop/items/ShopItemBackendItem.h"

namespace vusk {

class SwitchButtonSprites;

/// The row of a pack of emeralds, coins or tickets. Its button tells real money from emeralds.
class ShopItemVirtualCurrency : public ShopItemBackendItem {
    Q_OBJECT
    QML_ELEMENT

public:
    ShopItemCategory Category() const override { return ShopItemCategory::Currencies; }

private:
    void OnEnable() override;

    TEMPLATE_FIELD(SwitchButtonSprites*, switchButtonSprites);
};

}  // namespace vusk
