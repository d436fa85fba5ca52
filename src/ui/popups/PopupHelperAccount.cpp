#include "backend/shop/promotions/PromotionPopups.h"
#include "screens/gates/PopupAccountAwaitingDeletion.h"
#include "screens/gates/PopupConfirmAccountDeletion.h"
#include "screens/gates/PopupLegalText.h"
#include "screens/gates/PopupOptionalUserAccount.h"
#include "screens/gates/PopupSignIntoGooglePlay.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "screens/gates/PopupWelcomeToVusk.h"
#include "screens/news/PopupTitleNews.h"
#include "ui/popups/PopupHelper.h"

namespace vusk {
namespace {

/// The counter of a popup that shows in front of all others, whenever it came.
constexpr int BeforeAllOthers = -1;

}  // namespace

PopupWelcomeToVusk* PopupHelper::ShowWelcomeToVusk() {
    return ShowPopupAndInject<PopupWelcomeToVusk>("PopupWelcomeToVusk");
}

PopupTrackingTransparency* PopupHelper::ShowTrackingTransparency() {
    return ShowPopupAndInject<PopupTrackingTransparency>("PopupTrackingTransparency");
}

PopupLegalText* PopupHelper::ShowPopupLegalText(LegalTextType type) {
    auto* popup = ShowPopupAndInject<PopupLegalText>("PopupLegalText", true);
    if (!popup) return nullptr;
    popup->SetTitleState(type);
    popup->SetVisibilityCounter(BeforeAllOthers);
    return popup;
}

PopupOptionalUserAccount* PopupHelper::ShowOptionalUserAccount() {
    return ShowPopupAndInject<PopupOptionalUserAccount>("PopupOptionalUserAccount");
}

PopupConfirmAccountDeletion* PopupHelper::ShowConfirmAccountDeletion() {
    return ShowPopupAndInject<PopupConfirmAccountDeletion>("PopupConfirmAccountDeletion");
}

// Nothing is saved while the deletion waits for the player's answer, so a popup that waits for a
// save, such as a day of the calendar being collected, would wait for good in front of it.
PopupAccountAwaitingDeletion* PopupHelper::ShowAccountAwaitingDeletion() {
    auto* popup = ShowPopupAndInject<PopupAccountAwaitingDeletion>("PopupAccountAwaitingDeletion");
    if (popup) popup->SetVisibilityCounter(BeforeAllOthers);
    return popup;
}

PopupSignIntoGooglePlay* PopupHelper::ShowSignIntoGooglePlay() {
    return ShowPopupAndInject<PopupSignIntoGooglePlay>("PopupSignIntoGooglePlay");
}

PopupTitleNews* PopupHelper::ShowTitleNews(std::string_view title,
                                           std::string_view updateIdWithDateText,
                                           std::string_view newsText) {
    auto* popup = ShowPopupAndInject<PopupTitleNews>("PopupTitleNews");
    if (!popup) return nullptr;
    popup->SetTitle(title);
    popup->SetUpdateIdWithDateText(updateIdWithDateText);
    popup->SetNewsText(newsText);
    return popup;
}

PopupNewAreaAvailable* PopupHelper::ShowNewAreaAvailable() {
    return ShowPopupAndInject<PopupNewAreaAvailable>("PopupInfoNewAreaAvailable");
}

}  // namespace vusk
