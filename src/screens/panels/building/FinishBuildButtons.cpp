#include "screens/panels/building/FinishBuildButtons.h"

#include "backend/shop/HowShopWasEntered.h"
#include "core/hub/GameController.h"
#include "core/hub/RewardedAdTrigger.h"
#include "core/time/VuskDateTime.h"
#include "foundation/settings/IGameSettings.h"
#include "foundation/util/CalendarExtensions.h"
#include "platform/base/Log.h"
#include "platform/net/Json.h"
#include "services/ads/IMobileAds.h"
#include "services/tracking/ITracking.h"
#include "state/economy/Costs.h"
#include "state/records/PurchaseTime.h"
#include "tutorial/SnapTargetId.h"
#include "tutorial/Tutorial3Controller.h"
#include "tutorial/TutorialTasks.h"
#include "tutorial/UISnapTarget.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/VuskPopup.h"

namespace vusk {
namespace {

constexpr double DefaultMaxEmeralds = 50;
constexpr double DefaultHoursForMaxEmeralds = 18;
constexpr double DefaultMaxHoursForVideoAd = 2;

void FinishWaitTime(IPurchaseTime& wait, SkipBuildReason reason,
                    const std::optional<GearId>& gearId) {
    wait.SetPurchaseTimeFinishUtc(VuskExtensions::TruncateToSecond(VuskDateTime::UtcNow()));
    Inject<GameController>()->ReportFinishWaitTime(reason, gearId.value_or(GearId{}));
}

}  // namespace

void FinishBuildButtons::Awake() {
    buttonFinishWithEmeralds->AddOnClickListener(this, &FinishBuildButtons::FinishWithEmeralds);
    buttonFinishWithAd->AddOnClickListener(this, &FinishBuildButtons::FinishWithVideo);
    UISnapTarget::AddTo(*buttonFinishWithEmeralds, SnapTargetId::FinishBuildButton);
}

void FinishBuildButtons::OnEnable() {
    if (!mobileAds->HasPreloadedRewardedAd()) {
        Log::Warning("No preloaded rewarded ad");
        tracking->TrackEvent("NoPreloadedRewardedAd");
    }
    tracking->TrackEvent("RequestSkipBuildTime");
}

void FinishBuildButtons::FixedUpdate() {
    buttonFinishWithAd->SetButtonInteractable(mobileAds->HasPreloadedRewardedAd());
    buttonFinishWithEmeralds->SetButtonInteractable(
        TimeRemainingHours() > 0 &&
        (gameController->IsMainTutorialFinished() ||
         gameController->CanAfford(CurrencyType::EMeralds, GetEmeraldCost())));
}

void FinishBuildButtons::SetPurchaseTime(std::shared_ptr<IPurchaseTime> value) {
    purchaseTime = std::move(value);
    buttonFinishWithAd->SetActive(CanShowVideoAd() && gameController->IsMainTutorialFinished());
    buttonFinishWithEmeralds->SetCost(GetEmeraldCost());
}

void FinishBuildButtons::SetPopup(VuskPopup* value) {
    popup = value;
}

std::optional<DateTime> FinishBuildButtons::TimeFinishUtc() const {
    if (!purchaseTime) return {};
    return purchaseTime->PurchaseTimeFinishUtc();
}

double FinishBuildButtons::TimeRemainingHours() const {
    return purchaseTime ? (*TimeFinishUtc() - VuskDateTime::UtcNow()).TotalHours() : 0;
}

bool FinishBuildButtons::CanShowVideoAd() const {
    const double hours = TimeRemainingHours();
    return purchaseTime && hours >= 0 &&
           hours <= gameSettings->GetDouble("finishNow.videoTime", DefaultMaxHoursForVideoAd);
}

std::int64_t FinishBuildButtons::GetEmeraldCost() const {
    const double emeralds = gameSettings->GetDouble("finishNow.instantMaxEM", DefaultMaxEmeralds);
    const double hours = gameSettings->GetDouble("finishNow.maxTime", DefaultHoursForMaxEmeralds);
    return static_cast<std::int64_t>(std::ceil(emeralds * TimeRemainingHours() / hours));
}

void FinishBuildButtons::FinishWithEmeralds() {
    // A second tap can come before the next fixed step has greyed the button out.
    if (TimeRemainingHours() <= 0) return;
    const std::int64_t cost = buttonFinishWithEmeralds->Cost();
    EmeraldPayment payment;
    payment.emeraldCost = cost;
    payment.howShopWasEntered = HowShopWasEntered::SkipBuildTime;
    payment.onSuccess = Guard(this, [this, cost] {
        FinishWaitTime(*purchaseTime, SkipBuildReason::Emeralds, gearId);
        HideParentContainer();
        tracking->TrackEvent("SkipBuildTime", {{"EM", cost}});
    });
    payment.onCannotAfford = Guard(this, [this] { HideParentContainer(); });
    payment.trackingItemType = "SkipBuildTime";
    if (gearId) payment.trackingItemId = gearId->itemId;
    gameController->PayWithEMeraldsOrGoToShop(payment);
    TutorialTasks::Complete({Tutorial3Task::_5_ClickFinishUpgradeFirestation,
                             Tutorial3Task::_6_FinishSecondUnitWithEmeralds});
}

void FinishBuildButtons::FinishWithVideo() {
    if (!CanShowVideoAd()) return Log::Error("Cannot show video ad.");
    // The video pays for this wait, whatever has become of the buttons when it ends.
    gameController->ShowVideoAd(RewardedAdTrigger::SkipBuildTime,
                                [wait = purchaseTime, gear = gearId, hide = Guard(this, [this] {
                                                                         HideParentContainer();
                                                                     })](bool success) {
                                    if (!success) return;
                                    FinishWaitTime(*wait, SkipBuildReason::RewardedAd, gear);
                                    hide();
                                });
}

void FinishBuildButtons::HideParentContainer() {
    if (popup) popup->Hide();
    OnHideParentContainer();
}

}  // namespace vusk

#include "moc_FinishBuildButtons.cpp"
