/*
 * Drives the promotion popups through a shared pair of buttons, one to close and one that follows
 * the offer and then hides the popup. Subclasses decide where the offer leads; cross-promotions
 * add a trailer button and open a web address. An `Awake` override runs its base first, which
 * wires the buttons before the subclass adjusts them.
 */
#include "backend/shop/promotions/PromotionPopups.h"

#include "backend/shop/HowShopWasEntered.h"
#include "backend/shop/ShopItemCategory.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "screens/main/MainView.h"
#include "screens/managers/ManagerContentAreas.h"
#include "screens/news/PopupInfoScreenController.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

namespace {

constexpr const char* ZerdUrlKey = "CrosspromotionZERDSteamLink";
// Zerd has no page of its own yet; the title data can give one.
constexpr const char* ZerdDefaultUrl = "";

}  // namespace

void PopupPromotion::Awake() {
    buttonClose->AddOnClickListener(this, &VuskPopup::Hide);
    buttonGoToShop->AddOnClickListener(this, [this] {
        GoToShop();
        Hide();
    });
}

void PopupPromotion::ShowGoToShop(bool isShown) {
    buttonGoToShop->SetActive(isShown);
}

void PopupPromotionVIP::GoToShop() {
    gameController->GetMainView()->OpenShop(ShopItemCategory::Bundles,
                                            HowShopWasEntered::SpecialOfferPopup);
}

void PopupNewAreaAvailable::GoToShop() {
    // Goes through the area manager even when it is inactive; without one, the click just closes
    // the popup.
    if (auto* areas = FindInScene<ManagerContentAreas>(Inactive::Include))
        areas->OnButtonPurchaseNewArea();
}

void PopupCrosspromotion::Awake() {
    PopupPromotion::Awake();
    buttonTrailer->AddOnClickListener(this, [this] {
        // Disabled before the trailer starts, so it can't be requested again until the controller
        // reports a reload.
        buttonTrailer->SetButtonInteractable(false);
        ShowTrailer();
    });
    infoScreenController->OnTrailerReloaded.Subscribe(
        this, [this] { buttonTrailer->SetButtonInteractable(true); });
}

void PopupCrosspromotionTALQ::Awake() {
    PopupCrosspromotion::Awake();
    // No store link in the config means no button.
    ShowGoToShop(!gameConfig->TALQStoreLinkAndroid().empty());
}

void PopupCrosspromotionTALQ::GoToShop() {
    const std::string page = gameConfig->TALQStoreLinkAndroid();
    if (!page.empty()) gameController->OpenURL(page);
}

void PopupCrosspromotionTALQ::ShowTrailer() {
    infoScreenController->DisplayTALQInterstital();
}

void PopupCrosspromotionZERD::Awake() {
    PopupCrosspromotion::Awake();
    // The data may have loaded before this popup woke, so the current state is applied at once and
    // later loads arrive through the subscription.
    OnTitleDataLoaded(titleData->IsLoaded());
    titleData->OnDataLoaded.Subscribe(this, &PopupCrosspromotionZERD::OnTitleDataLoaded);
}

void PopupCrosspromotionZERD::OnTitleDataLoaded(bool success) {
    // A failed load keeps the address from an earlier success, and the button follows whatever
    // address is held.
    if (success) zerdUrl = titleData->GetString(ZerdUrlKey, ZerdDefaultUrl);
    ShowGoToShop(!zerdUrl.empty());
}

void PopupCrosspromotionZERD::GoToShop() {
    if (!zerdUrl.empty()) gameController->OpenURL(zerdUrl);
}

void PopupCrosspromotionZERD::ShowTrailer() {
    infoScreenController->DisplayZERDInterstitial();
}

}  // namespace vusk

#include "moc_PromotionPopups.cpp"
