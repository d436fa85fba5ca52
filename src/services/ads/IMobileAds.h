#pragma once

#include <functional>

namespace vusk {

/// How a rewarded ad ended.
enum class RewardedAdOutcome {
    /// Watched to its reward.
    Rewarded,
    /// Played, but closed before its reward.
    Closed,
    /// Never played: none was ready, or it failed to show.
    NotPlayed,
    /// Not shown, as another one is on the screen.
    Busy,
};

/// Shows ads.
class IMobileAds {
public:
    virtual ~IMobileAds() = default;

    virtual void ShowRewardedAd(std::function<void(RewardedAdOutcome)> callback) = 0;
    /// Calls back when the ad is over, or at once when there is none.
    virtual void ShowInterstitialAd(std::function<void()> callback) = 0;
    virtual bool HasPreloadedRewardedAd() const = 0;
};

}  // namespace vusk
