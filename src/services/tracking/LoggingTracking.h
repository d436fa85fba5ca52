#pragma once

#include "services/tracking/ITracking.h"

namespace vusk {

/// A sink that writes every call to the log, for watching what the game tracks. It is not bound.
class DummyTracking final : public ITracking {
public:
    void IdentifyUser(const std::string& userId) override;
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void TrackPayment(const std::string& productId, double amount,
                      const std::string& currency) override;
    void TrackAdRevenue(double revenue, const std::string& currencyCode,
                        const std::string& adFormat) override;
};

/// The sink of a platform without analytics: it says so, once. It is not bound.
class EngineAnalyticsTracking final : public ITracking {
public:
    void IdentifyUser(const std::string& /*userId*/) override { Warn(); }
    void TrackEvent(const std::string& eventName, const EventData& /*eventData*/) override {
        Warn(". Event: " + eventName);
    }
    void TrackPayment(const std::string&, double, const std::string&) override { Warn(); }
    void TrackAdRevenue(double, const std::string&, const std::string&) override { Warn(); }

private:
    void Warn(const std::string& detail = {});

    bool showTrackingNotImplementedWarning = true;
};

}  // namespace vusk
