#include "platform/device/ads/SimulatedAds.h"

#include "platform/device/SimulatedSheet.h"

namespace vusk {

void SimulatedAds::Connect(const std::string& /*sdkKey*/, std::function<void()> done) {
    done();
    StartRoutine(AnnounceConnection());
}

Routine SimulatedAds::AnnounceConnection() {
    co_await Frames{1};
    OnConnected();
}

void SimulatedAds::Load(AdFormat format, const std::string& adUnitId) {
    StartRoutine(FinishLoading({format, adUnitId}));
}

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
    loaded.erase(adUnitId);
    const AdInfo ad{format, adUnitId, Name(), "default", Revenue};
    std::string text = hasUserConsent ? "A phone would play a personalised ad here."
                                      : "A phone would play an ad here, not personalised.";
    if (format == AdFormat::Rewarded) text += " Only one watched to the end pays its reward.";
    SimulatedSheet::Show(this, "Advertisement", text,
                         {{"Watch to the end", [this, ad] { Play(ad, true); }},
                          {"Skip", [this, ad] { Play(ad, false); }},
                          {"Fail to play", [this, ad] { OnDisplayFailed(ad); }}});
}

void SimulatedAds::Play(const AdInfo& ad, bool isWatched) {
    OnDisplayed(ad);
    OnRevenuePaid(ad);
    if (isWatched && ad.format == AdFormat::Rewarded) OnRewardReceived(ad);
    OnHidden(ad);
}

}  // namespace vusk
