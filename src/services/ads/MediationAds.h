#pragma once

#include "services/ads/IMobileAds.h"

namespace vusk {

/// Shows the ads of the mediation service.
/// Placeholder: no ad is ever ready yet.
class MediationAds final : public IMobileAds {
public:
    void ShowRewardedAd(std::function<void(bool)> callback) override { callback(false); }
    void ShowInterstitialAd(std::function<void(bool)> callback) override { callback(false); }
    bool HasPreloadedRewardedAd() const override { return false; }
};

}  // namespace vusk
