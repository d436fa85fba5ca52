/*
 * Sends an event to the backend as a request of its own, without a queue: one tracked while logged
 * out is dropped with a warning.
 */
#include "services/tracking/BackendAnalytics.h"

#include "platform/base/Log.h"
#include "platform/net/BackendClient.h"
#include "platform/net/BackendJsonRequests.h"

namespace vusk {

void BackendAnalytics::TrackEvent(const std::string& eventName, const EventData& eventData) {
    if (!backend->IsLoggedIn())
        return Log::Warning("Unable to track event, player not logged into the backend");
    backend->Send(this, api::WritePlayerEventRequest{eventName, eventData});
}

}  // namespace vusk
