/*
 * Collects the login reward of the day, single or doubled by a video. SetBonus2Data supplies the
 * row to pay, and both buttons end in CollectReward, which sends the claim and locks the popup. It
 * stays open until OnClaimAnswered receives the matching answer; then it hides and, if the claim
 * was granted, sends the currencies flying. Until an ad is ready, a routine keeps the double
 * button disabled.
 */
#include "progression/login_bonus/PopupCollectLoginReward.h"

#include "backend/rewards/BackendReward.h"
#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "core/hub/RewardedAdTrigger.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "foundation/util/RewardExtensions.h"
#include "platform/base/Log.h"
#include "progression/login_bonus/LoginBonus2Tools.h"
#include "screens/news/PopupInfoScreenController.h"
#include "services/ads/IMobileAds.h"
#include "services/tracking/ITracking.h"
#include "state/saving/ISaveGameManager.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/kit/VuskButton.h"

namespace vusk {

void PopupCollectLoginReward::Awake() {
    buttonCollect->AddOnClickListener(this, &PopupCollectLoginReward::OnButtonCollect);
    buttonDouble->AddOnClickListener(this, &PopupCollectLoginReward::OnButtonDouble);
    rewardsController->OnRewardAnswered.Subscribe(this, &PopupCollectLoginReward::OnClaimAnswered);
}

void PopupCollectLoginReward::Start() {
    if (mobileAds.Find() && !HasPreloadedAd()) {
        Log::Warning("No preloaded rewarded ad");
        tracking->TrackEvent("NoPreloadedRewardedAd");
    }
    buttonStateRoutine = StartRoutine(UpdateButtonState());
    tracking->TrackEvent("OfferRewardedAd",
                         {{"Trigger", EnumName(RewardedAdTrigger::DoubleLoginReward)}});
}

bool PopupCollectLoginReward::HasPreloadedAd() const {
    const IMobileAds* ads = mobileAds.Find();
    return ads && ads->HasPreloadedRewardedAd();
}

// Looks every 0.1 s and ends at the first ready ad, so it cannot switch the button back on after a
// click has disabled it.
Routine PopupCollectLoginReward::UpdateButtonState() {
    while (true) {
        const bool hasAd = HasPreloadedAd();
        buttonDouble->SetButtonInteractable(hasAd);
        Publish(isAdReady, hasAd);
        if (hasAd) co_return;
        co_await Seconds{ButtonCheckInterval};
    }
}

void PopupCollectLoginReward::SetBonus2Data(const LoginBonus2Data& value) {
    bonus2Data = value;
    rewardDisplay->SetAllRewards(LoginBonus2Tools::GetLoginBonus(bonus2Data, false));
}

void PopupCollectLoginReward::OnButtonDouble() {
    buttonDouble->SetButtonInteractable(false);
    gameController->ShowVideoAd(
        RewardedAdTrigger::DoubleLoginReward,
        Guard(this, [this](bool wasWatched) { CollectReward(wasWatched); }));
}

// The claim waits in the save game until the backend answers; only then is it shown collected, as
// the backend paid it.
void PopupCollectLoginReward::CollectReward(bool isDouble) {
    if (isRewardCollected) return Log::Warning("Already clicked to collect");
    isRewardCollected = true;
    // Kept because the answer comes later, and the amounts to show are worked out only then.
    isDoubled = isDouble;
    // A routine still running would make the double button clickable again once an ad became
    // ready.
    buttonStateRoutine.Stop();
    buttonCollect->SetButtonInteractable(false);
    buttonDouble->SetButtonInteractable(false);
    rewardsController->CollectDailyBonus2(bonus2Data, isDouble);
    tracking->TrackEvent("CollectLoginReward", {{"isDouble", isDouble}});
    loginBonus2Tools->CheckLegacyUserBonus();
}

void PopupCollectLoginReward::OnClaimAnswered(const BackendReward& reward, bool isGranted) {
    // Other rewards are answered through the same event, so type and item id must match this row;
    // isAnswered lets only the first match through.
    if (!isRewardCollected || isAnswered ||
        reward.rewardType != BackendRewardType::DailyLoginBonus2 ||
        reward.itemId != VuskExtensions::GetItemId(bonus2Data))
        return;
    isAnswered = true;
    // Hides on a refusal too, since LoginBonus2Tools::OfferAgain waits until this popup is gone.
    Hide();
    if (!isGranted) return;

    // The flight outlives the popup, so the game's runner times it.
    const CurrencyAmounts amounts = LoginBonus2Tools::GetLoginBonus(bonus2Data, isDoubled);
    // Read now, while the popup still exists; the lambdas below capture nothing of the popup
    // itself. The flight starts after 0.25 s, and the info screen comes 0.25 s after the flight
    // calls back.
    const Vector2d from = animationCanvas->GetAnchoredPosition(*rewardDisplay);
    AnimationCanvas* canvas = &*animationCanvas;
    PopupInfoScreenController* infoScreens = &*popupInfoScreenController;
    CoroutineRunner& runner = *coroutineRunner;
    CommonExtensions::InvokeDelayedBySeconds(
        runner,
        [canvas, infoScreens, &runner, amounts, from] {
            canvas->Currency(amounts, from, false, [infoScreens, &runner] {
                CommonExtensions::InvokeDelayedBySeconds(
                    runner, [infoScreens] { infoScreens->ShowInfoScreen(); }, AnimationDelay);
            });
        },
        AnimationDelay);
    gameController->Save({}, SaveTarget::LocalOnly);
}

}  // namespace vusk

#include "moc_PopupCollectLoginReward.cpp"
