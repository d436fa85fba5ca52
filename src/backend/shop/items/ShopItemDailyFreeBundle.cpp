/*
 * Gives the player a daily reward in return for a rewarded ad instead of a payment. A routine
 * refreshes the button each second, since an ad can finish loading without any event reaching this
 * row. A click locks the row and starts the ad, and the ad's callback unlocks it and hands out the
 * reward on success.
 */
#include "backend/shop/items/ShopItemDailyFreeBundle.h"

#include "backend/rewards/IRewardsController.h"
#include "backend/shop/ShopController.h"
#include "core/hub/GameController.h"
#include "core/hub/RewardedAdTrigger.h"
#include "foundation/config/GameConfig.h"
#include "progression/hints/UnlockHintsController.h"
#include "services/ads/IMobileAds.h"
#include "state/SaveGame.h"
#include "ui/animations/AnimationCanvas.h"
#include "ui/kit/VuskImage.h"

namespace vusk {

std::string ShopItemDailyFreeBundle::Id() const {
    return ShopController::DailyFreeBundleId;
}

void ShopItemDailyFreeBundle::OnEnable() {
    ShopItemBundle::OnEnable();
    StartRoutine(WatchAdAvailability());
}

Routine ShopItemDailyFreeBundle::WatchAdAvailability() {
    while (true) {
        UpdateButton();
        co_await Seconds{1};
    }
}

void ShopItemDailyFreeBundle::UpdateUI() {
    ShopItemBundle::UpdateUI();
    UpdateButton();
}

void ShopItemDailyFreeBundle::UpdateButton() {
    const IMobileAds* ads = mobileAds.Find();
    // A missing ad service counts as an ad that is still loading.
    Publish(isAdLoading, !ads || !ads->HasPreloadedRewardedAd());
    // A claimed row stays on the screen while it shrinks away.
    const auto& saveGame = gameController->GetSaveGame();
    // The save is tested before its mark is read, so the row can be drawn before a save exists.
    SetBuyButtonInteractable(!isAdLoading && !isPurchaseLocked && saveGame &&
                             saveGame->hasUnclaimedDailyFreeBundle);
}

void ShopItemDailyFreeBundle::OnButtonBuy() {
    TrackClick();
    SetPurchaseInProgress(true);
    gameController->ShowVideoAd(RewardedAdTrigger::DailyFreeBundle,
                                Guard(this, [this](bool success) { OnVideoAdEnded(success); }));
    unlockHintsController->CommitSeenUnlocks();
}

void ShopItemDailyFreeBundle::OnVideoAdEnded(bool success) {
    // The mark goes first, so that any save which holds the reward holds the claim too.
    if (success) gameController->GetSaveGame()->hasUnclaimedDailyFreeBundle = false;
    // After a success the mark is already cleared, so the button stays disabled; after a failed ad
    // it still stands, and the player can try again.
    SetPurchaseInProgress(false);
    if (success) {
        rewardsController->CollectDailyFreeBundle();
        animationCanvas->Currency({{CurrencyType::EMeralds, gameConfig->DailyFreeBundleEMeralds()}},
                                  animationCanvas->GetAnchoredPosition(*image), false);
    }
    OnAfterShowVideoAd();
}

}  // namespace vusk

#include "moc_ShopItemDailyFreeBundle.cpp"
