#include "ui/popups/PopupGenericNotice.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupResourcesHelpscreen.h"

namespace vusk {

PopupPayWithEmeralds* PopupHelper::ShowPayWithEmeralds() {
    return NotBuilt("PopupPayWithEmeralds");  // Placeholder: shows nothing.
}

PopupConfirmPurchase* PopupHelper::ShowConfirmPurchase(bool /*canBeVisibleAboveOtherPopups*/) {
    return NotBuilt("PopupConfirmPurchase");  // Placeholder: shows nothing.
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
