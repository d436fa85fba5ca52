#pragma once

#include <functional>

namespace vusk {

/// Shows ads.
class IMobileAds {
public:
    virtual ~IMobileAds() = default;

    /// Answers whether the ad was watched to its reward.
    virtual void ShowRewardedAd(std::function<void(bool)> callback) = 0;
    /// Calls back when the ad is over, or at once when there is none.
    virtual void ShowInterstitialAd(std::function<void()> callback) = 0;
    virtual bool HasPreloadedRewardedAd() const = 0;
};

}  // namespace vusk
