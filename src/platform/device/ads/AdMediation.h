#pragma once

#include <functional>
#include <string>

#include "platform/base/NamedEnum.h"
#include "platform/engine/Event.h"

namespace vusk {

NAMED_ENUM(AdFormat, Rewarded, Interstitial);

/// Which ad something happened to.
struct AdInfo {
    AdFormat format{};
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

/// The phone's module that finds and shows ads. Its events come on the main thread, never inside
/// the call that causes them.
class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual std::string Name() const = 0;
    virtual void SetHasUserConsent(bool value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Connect(const std::string& sdkKey, std::function<void()> done) = 0;

    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// From here on ads can be loaded.
    Event<> OnConnected;
    Event<const AdInfo&> OnLoaded;
    Event<const AdInfo&> OnLoadFailed;
    Event<const AdInfo&> OnDisplayed;
    Event<const AdInfo&> OnDisplayFailed;
    Event<const AdInfo&> OnRewardReceived;
    Event<const AdInfo&> OnRevenuePaid;
    Event<const AdInfo&> OnHidden;
};

}  // namespace vusk
