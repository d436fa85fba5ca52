/*
 * Fans analytics calls out to a list of sinks. Events tracked before the ready signal are kept
 * with their properties and replayed a frame after it. User ids, payments and ad revenue go
 * through at any time, the last two with a logged error if they come before the signal. Initialize
 * must run to hear it, or events would go on waiting.
 */
#include "services/tracking/MultiTracking.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "services/tracking/AnalyticsSdkTracking.h"
#include "services/tracking/AttributionTracking.h"
#include "services/tracking/BackendAnalytics.h"
#include "services/tracking/LumetraDataAPI.h"

namespace vusk {

std::shared_ptr<MultiTracking> MultiTracking::CreateMultiTracking() {
    auto tracking = std::make_shared<MultiTracking>();
    tracking->AddTracking(*Inject<AnalyticsSdkTracking>());
    tracking->AddTracking(PerGame<BackendAnalytics>());
    tracking->AddTracking(*Inject<AttributionTracking>());
    tracking->AddTracking(*Inject<LumetraDataAPI>());
    return tracking;
}

void MultiTracking::Initialize() {
    gameController->OnReadyForTracking.Subscribe(this, [this] {
        // Must be set before the replay, whose TrackEvent calls would otherwise put the events
        // back on the waiting list.
        isReadyForTracking = true;
        // A frame later, when every sink has heard the same news.
        CommonExtensions::InvokeDelayedByFrames(*coroutineRunner, [this] {
            // The list is emptied before the first event goes out, so a repeated signal does not
            // send the same events twice.
            for (const auto& [name, properties] : std::exchange(eventsBeforeReadyForTracking, {}))
                TrackEvent(name, properties);
        });
    });
}

void MultiTracking::IdentifyUser(const std::string& userId) {
    for (ITracking* sink : implementations) sink->IdentifyUser(userId);
}

void MultiTracking::TrackEvent(const std::string& eventName, const EventData& eventData) {
    // Name and properties are copied, as the caller's references need not outlive this call.
    if (!isReadyForTracking) return eventsBeforeReadyForTracking.push_back({eventName, eventData});
    for (ITracking* sink : implementations) sink->TrackEvent(eventName, eventData);
}

void MultiTracking::TrackPayment(const std::string& productId, double amount,
                                 const std::string& currency) {
    if (!isReadyForTracking)
        Log::Error("Tracking not ready TrackPayment. productId: {}", productId);
    for (ITracking* sink : implementations) sink->TrackPayment(productId, amount, currency);
}

void MultiTracking::TrackAdRevenue(double revenue, const std::string& currencyCode,
                                   const std::string& adFormat) {
    if (!isReadyForTracking) Log::Error("Tracking not ready for TrackAdRevenue.");
    for (ITracking* sink : implementations) sink->TrackAdRevenue(revenue, currencyCode, adFormat);
}

}  // namespace vusk
