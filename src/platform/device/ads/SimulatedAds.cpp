/*
 * Imitates an ad module: loading succeeds or fails by the ad unit's id, and showing opens a sheet
 * whose buttons choose the events that follow. An id is ready from its successful load until its
 * next Show.
 */
#include "platform/device/ads/SimulatedAds.h"

#include "platform/device/SimulatedSheet.h"

namespace vusk {

void SimulatedAds::Connect(const std::string& /*sdkKey*/, std::function<void()> done) {
    // `done` runs inside this call, but OnConnected follows a frame later.
    done();
    StartRoutine(AnnounceConnection());
}

Routine SimulatedAds::AnnounceConnection() {
    // The wait keeps the event out of the call that causes it, as AdMediation promises.
    co_await Frames{1};
    OnConnected();
}

void SimulatedAds::Load(AdFormat format, const std::string& adUnitId) {
    StartRoutine(FinishLoading({format, adUnitId}));
}

// Takes the ad by value, because the routine resumes after Load's arguments may be gone.
Routine SimulatedAds::FinishLoading(AdInfo ad) {
    co_await Frames{1};
    if (ad.adUnitId.empty() || ad.adUnitId.starts_with("invalid")) {
        OnLoadFailed(ad);
    } else {
        loaded.insert(ad.adUnitId);
        OnLoaded(ad);
    }
}

void SimulatedAds::Show(AdFormat format, const std::string& adUnitId) {
    constexpr double Revenue = 0.01;
    // An ad is used up by being shown, even if it is then made to fail, so it must be loaded
    // again.
    loaded.erase(adUnitId);
    const AdInfo ad{format, adUnitId, Name(), "default", Revenue};
    std::string text = SimulatedSheet::Translate(hasUserConsent ? "Device/AdPersonalised"
                                                                : "Device/AdNotPersonalised");
    if (format == AdFormat::Rewarded)
        text += " " + SimulatedSheet::Translate("Device/AdRewardedOnlyToTheEnd");
    SimulatedSheet::Show(
        this, SimulatedSheet::Translate("Device/AdTitle"), text,
        {{SimulatedSheet::Translate("Device/AdWatch"), [this, ad] { Play(ad, true); }},
         {SimulatedSheet::Translate("Device/AdSkip"), [this, ad] { Play(ad, false); }},
         {SimulatedSheet::Translate("Device/AdFail"), [this, ad] { OnDisplayFailed(ad); }}},
        true);
}

void SimulatedAds::Play(const AdInfo& ad, bool isWatched) {
    OnDisplayed(ad);
    OnRevenuePaid(ad);
    // Skipping still pays the revenue and hides the ad; only the reward depends on watching to the
    // end, and interstitials never give one.
    if (isWatched && ad.format == AdFormat::Rewarded) OnRewardReceived(ad);
    OnHidden(ad);
}

}  // namespace vusk
