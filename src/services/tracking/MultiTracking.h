#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "services/tracking/ITracking.h"

namespace vusk {

class CoroutineRunner;
class GameController;

/// Hands each analytics call to every sink, in order. Events wait until the player has answered the
/// question about tracking.
class MultiTracking final : public ITracking, public Owner {
public:
    /// With the game's four sinks.
    static std::shared_ptr<MultiTracking> CreateMultiTracking();

    void Initialize();
    /// The sink must last as long as this does.
    void AddTracking(ITracking& tracking) { implementations.push_back(&tracking); }

    void IdentifyUser(const std::string& userId) override;
    void TrackEvent(const std::string& eventName, const EventData& eventData) override;
    void TrackPayment(const std::string& productId, double amount,
                      const std::string& currency) override;
    void TrackAdRevenue(double revenue, const std::string& currencyCode,
                        const std::string& adFormat) override;

private:
    struct TrackingEventData {
        std::string name;
        EventData properties;
    };

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;

    std::vector<ITracking*> implementations;
    std::vector<TrackingEventData> eventsBeforeReadyForTracking;
    bool isReadyForTracking = false;
};

}  // namespace vusk
