#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "services/tracking/ITracking.h"

namespace vusk {

class AnalyticsSdk;

/// The sink that feeds the analytics module. What comes before that is ready is lost to it.
class AnalyticsSdkTracking final : public ITracking, public Owner {
public:
    void Initialize();
    bool IsReady() const { return isReady; }

    void IdentifyUser(const std::string& userId) override;
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void TrackPayment(const std::string& productId, double amount,
                      const std::string& currency) override;
    void TrackAdRevenue(double /*revenue*/, const std::string& /*currencyCode*/,
                        const std::string& /*adFormat*/) override {}

    Event<> OnInitialized;

private:
    bool CheckReady() const;

    Inject<AnalyticsSdk> sdk;

    bool isReady = false;
};

}  // namespace vusk
