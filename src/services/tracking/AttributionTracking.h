#pragma once

#include "platform/device/analytics/AnalyticsSdks.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "services/tracking/ITracking.h"

namespace vusk {

class GameConfig;
class GameController;

/// The sink that feeds the attribution module. It passes on only the events that the attribution
/// service has issued a token for, and starts the module when the player is ready for tracking.
class AttributionTracking final : public ITracking, public Owner {
public:
    void Initialize();

    void IdentifyUser(const std::string& /*userId*/) override {}
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void TrackPayment(const std::string& productId, double amount,
                      const std::string& currency) override;
    void TrackAdRevenue(double revenue, const std::string& currencyCode,
                        const std::string& adFormat) override;

private:
    void StartSdk();
    AttributionSdk::Report WithEssentialData(AttributionSdk::Report report,
                                             std::string_view eventName) const;

    Inject<AttributionSdk> sdk;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;

    std::map<std::string, std::string> eventTokens;
};

}  // namespace vusk
