/*
 * Turns the sdk's events into the state of two slots, and that state into loads and shows. Several
 * triggers lead to StartSdkIfAllowed, which connects once; Tick begins loads only when both the
 * connection and the title data are there. Load results, closings and display failures come back
 * through ListenToSdk, where SlotOf tells the two slots' ads from others. A show parks its
 * callback in a member, and the closing or failure event takes it out again and calls it.
 */
#include "services/ads/MediationAds.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/settings/ITitleData.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/engine/Time.h"
#include "platform/net/JsonMapping.h"
#include "services/consent/ConsentController.h"
#include "services/tracking/ITracking.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "state/saving/LocalSaveGameManager.h"

namespace vusk {
namespace {

using CommonExtensions::InvokeSafe;

/// Keeps the module's start out of the game's own busiest moment.
constexpr double FirstCheckSeconds = 1.877;
constexpr double RewardedAdExpirationHours = 1;
constexpr std::string_view AdUnitIdsKey = "MediationAdUnitIds";

}  // namespace

std::string AdUnitIds::ToString() const {
    return fmt::format(
        "AdUnitIds(rewardedAndroidAdUnitId: {}, rewardediOSAdUnitId: {}, "
        "interstitialAndroidAdUnitId: {}, "
        "interstitialiOSAdUnitId: {})",
        rewardedAndroidAdUnitId, rewardediOSAdUnitId, interstitialAndroidAdUnitId,
        interstitialiOSAdUnitId);
}

void AdUnitIds::MapJson(JsonFields& field) {
    field("rewardedAndroidAdUnitId", rewardedAndroidAdUnitId);
    field("rewardediOSAdUnitId", rewardediOSAdUnitId);
    field("interstitialAndroidAdUnitId", interstitialAndroidAdUnitId);
    field("interstitialiOSAdUnitId", interstitialiOSAdUnitId);
}

// Starting

void MediationAds::Initialize() {
    titleData->OnDataLoaded.Subscribe(this, &MediationAds::OnTitleDataLoaded);
    gameController->OnAppResume.Subscribe(this, &MediationAds::DropStaleRewardedAd);
    gameController->OnLegalPoliciesConfirmed.Subscribe(this, &MediationAds::StartSdkIfAllowed);
    gameController->OnReadyForTracking.Subscribe(this, [this](const std::string& playerMasterId) {
        sdk->SetUserId(TrackingController::GenerateUserId(playerMasterId));
    });
    // The confirmation may be found in a save game that arrives late, so a loaded save triggers
    // the same check as a fresh confirmation and the delayed call below.
    saveGameManager->OnSaveGameLoaded.Subscribe(this, &MediationAds::StartSdkIfAllowed);
    // Passes on an answer that changes after the start; StartSdkIfAllowed hands over the one known
    // by then.
    consentController->OnConsentApplied.Subscribe(
        this, [this] { sdk->SetHasUserConsent(consentController->HasConsent()); });
    ListenToSdk();
    CommonExtensions::InvokeDelayedBySecondsRealtime(
        *coroutineRunner, [this] { StartSdkIfAllowed(); }, FirstCheckSeconds);
}

// May be called any number of times: without a confirmation it returns and leaves the next trigger
// to try again, and after the first start isInitializing stays set, so Connect is not repeated.
void MediationAds::StartSdkIfAllowed() {
    const auto hasConfirmed = [](const auto& saveGame) {
        return saveGame && saveGame->hasUserConfirmedLegalPolicies;
    };
    if (isInitializing) return;
    // Either save is enough. The one read at the start can already hold a confirmation from an
    // earlier run while the current save game is still null, which counts as not confirmed.
    if (!hasConfirmed(localSaveGameManager->RawSaveGameOnStart()) &&
        !hasConfirmed(saveGameManager->GetSaveGame()))
        return;

    isInitializing = true;
    // Set before Connect, so that the sdk has the player's answer when it starts.
    sdk->SetHasUserConsent(consentController->HasConsent());
    sdk->Connect(settings->Get("mediationSdkKey"), Guard(this, [this] {
                     // Back-dates both slots so that the first loads skip the cooldown. Connected
                     // at second 12, the rewarded slot gets 12 - 30 = -18, and Tick loads as soon
                     // as the clock is past -18 + 30 = 12.
                     isInitialized = true;
                     for (Slot* slot : {&rewarded, &interstitial})
                         slot->timeLastPreload = Time::Real() - slot->preloadCooldown;
                 }));
}

void MediationAds::OnTitleDataLoaded(bool success) {
    // After a failure the flag keeps its value, so Tick goes on waiting if no title data has
    // arrived yet.
    if (!success) return;
    isTitleDataLoaded = true;
    Log::Info("UseLiveAds: {}", titleData->GetBool("UseLiveAds", false) ? "True" : "False");

    const std::string text = titleData->GetString(AdUnitIdsKey, "");
    if (text.empty()) return;
    // Parsed into a local first: text that cannot be read leaves the ids in use untouched instead
    // of half overwritten.
    AdUnitIds read;
    if (const auto outcome = FromJsonText(text, read); outcome) adUnitIds = read;
    else Log::Error("Reading the ad unit ids from the title data failed: {}", outcome.Error());
}

// Loading

std::string MediationAds::AdUnitIdOf(AdFormat format) const {
    // Asked anew at each call, so a switch in the title data takes effect with the next load or
    // show. With it off, the placeholder ids are used for loading, showing and matching alike.
    const bool useLiveAds = titleData->GetBool("UseLiveAds", true);
    if (format == AdFormat::Rewarded)
        return useLiveAds ? adUnitIds.GetForRewardedAd() : "invalid_rewarded_id";
    return useLiveAds ? adUnitIds.GetForInterstitial() : "invalid_interstitial_id";
}

void MediationAds::Tick() {
    if (!isInitialized || !isTitleDataLoaded) return;
    for (Slot* slot : {&rewarded, &interstitial}) {
        // A slot rests while its load is under way, while it holds an ad, and until its cooldown
        // has passed. A rewarded load that failed at second 500 is tried again once the clock is
        // past 530, an interstitial one past 620.
        if (slot->isPreloading || slot->hasPreloaded ||
            Time::Real() <= slot->timeLastPreload + slot->preloadCooldown)
            continue;
        // Set before the call, so that a result reported from within Load is not overwritten, and
        // later ticks do not load twice.
        slot->isPreloading = true;
        sdk->Load(slot->format, AdUnitIdOf(slot->format));
    }
}

// Takes success and failure alike: both end the load and restart the cooldown, and only success
// fills the slot. A null slot is an ad that SlotOf did not recognize, and changes nothing.
void MediationAds::OnLoadResult(Slot* slot, bool success) {
    if (!slot) return;
    slot->hasPreloaded = success;
    slot->isPreloading = false;
    slot->timeLastPreload = Time::Real();
}

// Runs on resume and empties the rewarded slot once its ad is an hour old. Loaded at second 1000,
// it survives a resume at 4599 and is dropped at 4600. The interstitial has no such limit here.
void MediationAds::DropStaleRewardedAd() {
    const double hours =
        TimeSpan::FromSeconds(Time::Real() - rewarded.timeLastPreload).TotalHours();
    if (!rewarded.hasPreloaded || rewarded.isPreloading || hours < RewardedAdExpirationHours)
        return;
    rewarded.hasPreloaded = false;
    // Lets Tick load the replacement without waiting for the cooldown.
    rewarded.timeLastPreload = Time::Real() - rewarded.preloadCooldown;
}

// Showing

void MediationAds::ShowRewardedAd(std::function<void(RewardedAdOutcome)> callback) {
    const std::string adUnitId = AdUnitIdOf(AdFormat::Rewarded);
    // An engaged optional means that an ad is on screen, even if the function inside is empty.
    // This comes before the slot check because hasPreloaded stays true until that ad is finished.
    if (rewardedAdCallback) return InvokeSafe(callback, RewardedAdOutcome::Busy);
    if (!rewarded.hasPreloaded || !sdk->IsReady(adUnitId))
        return InvokeSafe(callback, RewardedAdOutcome::NotPlayed);
    // Stored before Show, so that the callback is in place should the sdk report a failure at
    // once.
    rewardedAdCallback = std::move(callback);
    sdk->Show(AdFormat::Rewarded, adUnitId);
}

void MediationAds::ShowInterstitialAd(std::function<void()> callback) {
    const std::string adUnitId = AdUnitIdOf(AdFormat::Interstitial);
    // The caller is called back on this path too, so a game flow that waits for the interstitial
    // goes on without one.
    if (Text::IsBlank(adUnitId) || !interstitial.hasPreloaded || !sdk->IsReady(adUnitId)) {
        Log::Warning("Failed to show interstitial. HasPreloadedInterstitialAd: {}, adUnitId: {}",
                     interstitial.hasPreloaded, adUnitId);
        interstitialAdCallback = {};
        return InvokeSafe(callback);
    }
    interstitialAdCallback = std::move(callback);
    sdk->Show(AdFormat::Interstitial, adUnitId);
}

// Empties the slot, then reports the outcome. The cooldown counts from the load's result, not from
// here: an ad loaded at second 100 and closed at 200 is past 130, so the next Tick loads another.
void MediationAds::FinishRewardedAd(RewardedAdOutcome outcome) {
    rewarded.hasPreloaded = false;
    // The member is cleared before the call. A callback that asks for another rewarded ad
    // therefore gets NotPlayed, as the slot is empty, and not Busy; a second finish finds nothing
    // to call.
    if (const auto callback = std::exchange(rewardedAdCallback, {})) InvokeSafe(*callback, outcome);
}

void MediationAds::FinishInterstitial() {
    interstitial.hasPreloaded = false;
    // Taken out first, so that a callback which requests another interstitial does not have its
    // new callback wiped.
    InvokeSafe(std::exchange(interstitialAdCallback, {}));
}

// What the module reports

MediationAds::Slot* MediationAds::SlotOf(const AdInfo& ad, std::string_view happening) {
    // Rewarded ads are told by format alone, interstitials by their ad unit id, since other
    // screens show interstitials of their own through the same sdk.
    if (ad.format == AdFormat::Rewarded) return &rewarded;
    if (!ad.adUnitId.empty() && ad.adUnitId == AdUnitIdOf(AdFormat::Interstitial))
        return &interstitial;
    Log::Info("Non ingame interstitial {}. adUnitId: {}.", happening, ad.adUnitId);
    return nullptr;
}

void MediationAds::ListenToSdk() {
    sdk->OnLoaded.Subscribe(this,
                            [this](const AdInfo& ad) { OnLoadResult(SlotOf(ad, "loaded"), true); });
    sdk->OnLoadFailed.Subscribe(
        this, [this](const AdInfo& ad) { OnLoadResult(SlotOf(ad, "failed to load"), false); });
    sdk->OnDisplayed.Subscribe(this, [this](const AdInfo& ad) {
        // Forgets the previous ad's reward, so that it cannot count for this one.
        if (SlotOf(ad, "ad opened") == &rewarded) lastRewardedAdSuccess = false;
    });
    sdk->OnRewardReceived.Subscribe(this, [this] { lastRewardedAdSuccess = true; });
    sdk->OnRevenuePaid.Subscribe(this, &MediationAds::TrackRevenue);
    sdk->OnHidden.Subscribe(this, [this](const AdInfo& ad) {
        const Slot* slot = SlotOf(ad, "closed");
        if (slot == &interstitial) FinishInterstitial();
        // Some networks report the reward just after the closing.
        if (slot == &rewarded)
            CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, [this] {
                // Read when the delayed call runs, not at the closing, so a reward that is
                // reported in between still gives Rewarded.
                FinishRewardedAd(lastRewardedAdSuccess ? RewardedAdOutcome::Rewarded
                                                       : RewardedAdOutcome::Closed);
            });
    });
    sdk->OnDisplayFailed.Subscribe(this, [this](const AdInfo& ad) {
        const Slot* slot = SlotOf(ad, "failed to show");
        if (slot == &interstitial) FinishInterstitial();
        // No delay is needed here, as an ad that was not displayed has no reward to wait for.
        if (slot != &rewarded) return;
        lastRewardedAdSuccess = false;
        FinishRewardedAd(RewardedAdOutcome::NotPlayed);
    });
}

// Does not go through SlotOf, so the revenue of interstitials that other screens show is tracked
// as well.
void MediationAds::TrackRevenue(const AdInfo& ad) {
    tracking->TrackAdRevenue(ad.revenue, "USD", EnumName(ad.format));
    tracking->TrackEvent("custom_ad_impression", {{"ad_platform", sdk->Name()},
                                                  {"ad_source", ad.networkName},
                                                  {"ad_unit_name", ad.adUnitId},
                                                  {"ad_format", ad.placement},
                                                  {"value", ad.revenue},
                                                  {"currency", "USD"}});
}

}  // namespace vusk
