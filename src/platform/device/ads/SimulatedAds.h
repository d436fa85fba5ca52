#pragma once

#include <set>

#include "platform/device/ads/AdMediation.h"
#include "platform/engine/Behaviour.h"

namespace vusk {

/// Ads for the desktop: a sheet in the ad's place lets the player watch it, skip it or have it
/// fail.
class SimulatedAds final : public AdMediation, public Behaviour {
public:
    std::string Name() const override { return "SimulatedAds"; }
    void SetHasUserConsent(bool value) override { hasUserConsent = value; }
    void SetUserId(const std::string& /*userId*/) override {}
    void Connect(const std::string& sdkKey, std::function<void()> done) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override { return loaded.contains(adUnitId); }
    void Show(AdFormat format, const std::string& adUnitId) override;

    bool HasUserConsent() const { return hasUserConsent; }

private:
    Routine AnnounceConnection();
    Routine FinishLoading(AdInfo ad);
    void Play(const AdInfo& ad, bool isWatched);

    std::set<std::string> loaded;
    bool hasUserConsent = false;
};

}  // namespace vusk
