#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "services/tracking/ITracking.h"

namespace vusk {

class BackendClient;

/// The sink that writes each event to the player's history on the backend.
class BackendAnalytics final : public ITracking, public Owner {
public:
    void IdentifyUser(const std::string& /*userId*/) override {}
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void TrackPayment(const std::string& /*productId*/, double /*amount*/,
                      const std::string& /*currency*/) override {}
    void TrackAdRevenue(double /*revenue*/, const std::string& /*currencyCode*/,
                        const std::string& /*adFormat*/) override {}

private:
    Inject<BackendClient> backend;
};

}  // namespace vusk
