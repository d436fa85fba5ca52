#include "screens/popups/PopupConfirmPurchase.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "ui/popups/PopupGenericNotice.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupResourcesHelpscreen.h"

namespace vusk {

PopupPayWithEmeralds* PopupHelper::ShowPayWithEmeralds() {
    return ShowPopupAndInject<PopupPayWithEmeralds>("PopupPayWithEmeralds");
}

PopupConfirmPurchase* PopupHelper::ShowConfirmPurchase(bool canBeVisibleAboveOtherPopups) {
    auto* popup = ShowPopupAndInject<PopupConfirmPurchase>("PopupConfirmPurchase");
    if (popup) popup->SetCanBeVisibleAboveOtherPopups(canBeVisibleAboveOtherPopups);
    return popup;
}

PopupGenericNotice* PopupHelper::ShowGenericNotice() {
    return ShowPopupAndInject<PopupGenericNotice>("PopupGenericNotice");
}

PopupResourcesHelpscreen* PopupHelper::ShowResourcesHelp() {
    return ShowPopupAndInject<PopupResourcesHelpscreen>("PopupResourcesHelp");
}

PopupSpecialShopOffer* PopupHelper::ShowPopupSpecialShopOffer() {
    return NotBuilt("PopupSpecialShopOffer");  // Placeholder: shows nothing.
}

PopupCrosspromotionTALQ* PopupHelper::ShowCrosspromotionTALQ() {
    return NotBuilt("PopupCrosspromotionTALQ");  // Placeholder: shows nothing.
}

PopupCrosspromotionZERD* PopupHelper::ShowCrosspromotionZERD() {
    return NotBuilt("PopupCrosspromotionZERD");  // Placeholder: shows nothing.
}

PopupPromotionRandomAvatar* PopupHelper::ShowPromotionRandomAvatar() {
    return NotBuilt("PopupPromotionRandomAvatar");  // Placeholder: shows nothing.
}

PopupPromotionVIP* PopupHelper::ShowPromotionVIP() {
    return NotBuilt("PopupPromotionVIPTicket");  // Placeholder: shows nothing.
}

}  // namespace vusk
