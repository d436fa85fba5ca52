#include "backend/shop/items/ShopItemVirtualCurrency.h"

#include "foundation/util/CommonExtensions.h"
#include "ui/kit/LookSwitches.h"

namespace vusk {

void ShopItemVirtualCurrency::OnEnable() {
    ShopItemBackendItem::OnEnable();
    // A new row is enabled before it has its item.
    CommonExtensions::InvokeDelayedByFrames(*this, [this] {
        switchButtonSprites->SetColorA(GetCurrencyType() == CurrencyType::RealMoney);
    });
}

}  // namespace vusk

#include "moc_ShopItemVirtualCurrency.cpp"
