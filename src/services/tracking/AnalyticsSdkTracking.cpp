/*
 * Passes user ids and events to the analytics module once its dependency check has succeeded;
 * until then they end in a logged error. Initialize starts that check, and its answer sets the
 * flag that CheckReady reads.
 */
#include "services/tracking/AnalyticsSdkTracking.h"

#include "platform/base/Log.h"
#include "platform/device/analytics/AnalyticsSdks.h"

namespace vusk {

void AnalyticsSdkTracking::Initialize() {
    sdk->CheckDependencies(Guard(this, [this](DependencyStatus status) {
        if (status != DependencyStatus::Available)
            return Log::Error("Could not resolve all analytics dependencies: {}", status);
        // Set before OnInitialized fires, so that a listener can identify the user or track at
        // once.
        isReady = true;
        sdk->ReportUncaughtExceptionsAsFatal();
        OnInitialized();
    }));
}

bool AnalyticsSdkTracking::CheckReady() const {
    if (!isReady) Log::Error("Analytics not ready");
    return isReady;
}

void AnalyticsSdkTracking::IdentifyUser(const std::string& userId) {
    if (CheckReady()) sdk->SetUserId(userId);
}

void AnalyticsSdkTracking::TrackEvent(const std::string& eventName, const EventData& eventData) {
    if (!CheckReady()) return;
    // A copy, as the caller's data is const. Numbers stay numbers and the rest turns into text: a
    // Day of 3 stays 3, while true becomes "True".
    Json parameters = eventData;
    for (Json& value : parameters)
        if (!value.is_number()) value = PropertyText(value);
    sdk->LogEvent(eventName, parameters);
}

void AnalyticsSdkTracking::TrackPayment(const std::string& /*productId*/, double /*amount*/,
                                        const std::string& /*currency*/) {
    // The module learns of payments from the app store by itself.
    CheckReady();
}

}  // namespace vusk
