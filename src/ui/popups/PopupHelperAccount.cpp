#include "backend/shop/promotions/PromotionPopups.h"
#include "screens/gates/PopupAccountAwaitingDeletion.h"
#include "screens/gates/PopupOptionalUserAccount.h"
#include "screens/gates/PopupSignIntoGooglePlay.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "screens/gates/PopupWelcomeToVusk.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {

PopupWelcomeToVusk* PopupHelper::ShowWelcomeToVusk() {
    return ShowPopupAndInject<PopupWelcomeToVusk>("PopupWelcomeToVusk");
}

PopupTrackingTransparency* PopupHelper::ShowTrackingTransparency() {
    return ShowPopupAndInject<PopupTrackingTransparency>("PopupTrackingTransparency");
}

PopupLegalText* PopupHelper::ShowPopupLegalText(LegalTextType /*type*/) {
    return NotBuilt("PopupLegalText");  // Placeholder: shows nothing.
}

PopupOptionalUserAccount* PopupHelper::ShowOptionalUserAccount() {
    return ShowPopupAndInject<PopupOptionalUserAccount>("PopupOptionalUserAccount");
}

PopupConfirmAccountDeletion* PopupHelper::ShowConfirmAccountDeletion() {
    return NotBuilt("PopupConfirmAccountDeletion");  // Placeholder: shows nothing.
}

PopupAccountAwaitingDeletion* PopupHelper::ShowAccountAwaitingDeletion() {
    return ShowPopupAndInject<PopupAccountAwaitingDeletion>("PopupAccountAwaitingDeletion");
}

PopupSignIntoGooglePlay* PopupHelper::ShowSignIntoGooglePlay() {
    return ShowPopupAndInject<PopupSignIntoGooglePlay>("PopupSignIntoGooglePlay");
}

PopupTitleNews* PopupHelper::ShowTitleNews(std::string_view /*title*/,
                                           std::string_view /*updateIdWithDateText*/,
                                           std::string_view /*newsText*/) {
    return NotBuilt("PopupTitleNews");  // Placeholder: shows nothing.
}

PopupNewAreaAvailable* PopupHelper::ShowNewAreaAvailable() {
    return ShowPopupAndInject<PopupNewAreaAvailable>("PopupInfoNewAreaAvailable");
}

}  // namespace vusk
