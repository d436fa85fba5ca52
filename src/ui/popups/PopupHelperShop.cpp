/*
 * Opens the popups for payments, offers, promotions and plain notices. Most methods only pass a
 * type and a name to `ShowPopupAndInject`; two of them also set a value on the popup they get
 * back, after a check for null. Several notices share one class and differ by name alone.
 */
#include "backend/shop/promotions/PopupPromotionRandomAvatar.h"
#include "backend/shop/promotions/PopupSpecialShopOffer.h"
#include "backend/shop/promotions/PromotionPopups.h"
#include "screens/popups/PopupConfirmPurchase.h"
#include "screens/popups/PopupPayWithEmeralds.h"
#include "ui/popups/PopupGenericNotice.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupResourcesHelpscreen.h"

namespace vusk {

PopupPayWithEmeralds* PopupHelper::ShowPayWithEmeralds() {
    return ShowPopupAndInject<PopupPayWithEmeralds>("PopupPayWithEmeralds");
}

// The flag is written for false as well as for true, so it replaces whatever value the popup
// started with.
PopupConfirmPurchase* PopupHelper::ShowConfirmPurchase(bool canBeVisibleAboveOtherPopups) {
    auto* popup = ShowPopupAndInject<PopupConfirmPurchase>("PopupConfirmPurchase");
    if (popup) popup->SetCanBeVisibleAboveOtherPopups(canBeVisibleAboveOtherPopups);
    return popup;
}

PopupGenericNotice* PopupHelper::ShowGenericNotice() {
    return ShowPopupAndInject<PopupGenericNotice>("PopupGenericNotice");
}

// The class is the same as in `ShowGenericNotice`; only the name tells the two apart. A change to
// `PopupGenericNotice` therefore reaches this notice, the failed payment and the page that can't
// be opened.
PopupGenericNotice* PopupHelper::ShowAdNotPlayed() {
    return ShowPopupAndInject<PopupGenericNotice>("PopupAdNotPlayed");
}

PopupGenericNotice* PopupHelper::ShowPaymentFailed() {
    return ShowPopupAndInject<PopupGenericNotice>("PopupPaymentFailed");
}

// The address is shown to the player as the notice's detail; nothing here tries to open it.
PopupGenericNotice* PopupHelper::ShowCannotOpenPage(const std::string& url) {
    auto* popup = ShowPopupAndInject<PopupGenericNotice>("PopupCannotOpenPage");
    if (popup) popup->SetDetail(url);
    return popup;
}

PopupResourcesHelpscreen* PopupHelper::ShowResourcesHelp() {
    return ShowPopupAndInject<PopupResourcesHelpscreen>("PopupResourcesHelp");
}

PopupSpecialShopOffer* PopupHelper::ShowPopupSpecialShopOffer() {
    return ShowPopupAndInject<PopupSpecialShopOffer>("PopupSpecialShopOffer");
}

PopupCrosspromotionTALQ* PopupHelper::ShowCrosspromotionTALQ() {
    return ShowPopupAndInject<PopupCrosspromotionTALQ>("PopupCrosspromotionTALQ");
}

PopupCrosspromotionZERD* PopupHelper::ShowCrosspromotionZERD() {
    return ShowPopupAndInject<PopupCrosspromotionZERD>("PopupCrosspromotionZERD");
}

PopupPromotionRandomAvatar* PopupHelper::ShowPromotionRandomAvatar() {
    return ShowPopupAndInject<PopupPromotionRandomAvatar>("PopupPromotionRandomAvatar");
}

PopupPromotionVIP* PopupHelper::ShowPromotionVIP() {
    return ShowPopupAndInject<PopupPromotionVIP>("PopupPromotionVIPTicket");
}

}  // namespace vusk
