/*
 * Turns tracking calls into log lines. DummyTracking writes out the arguments, while
 * EngineAnalyticsTracking gives one warning in its lifetime, whichever method is called first.
 */
#include "services/tracking/LoggingTracking.h"

#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace vusk {

void DummyTracking::IdentifyUser(const std::string& userId) {
    Log::Info("IdentifyUser({})", userId);
}

void DummyTracking::TrackEvent(const std::string& eventName, const EventData& eventData) {
    std::vector<std::string> entries;
    // A Day of 3 and a true isDouble are logged as [Day, 3],[isDouble, True]. Null data is logged
    // as {}.
    for (const auto& property : eventData.items())
        entries.push_back(fmt::format("[{}, {}]", property.key(), PropertyText(property.value())));
    Log::Info("TrackEvent({}, {})", eventName,
              eventData.is_null() ? "{}" : Text::Join(entries, ","));
}

void DummyTracking::TrackPayment(const std::string& productId, double amount,
                                 const std::string& currency) {
    Log::Info("TrackPayment({}, {}, {})", productId, amount, currency);
}

void DummyTracking::TrackAdRevenue(double revenue, const std::string& currencyCode,
                                   const std::string& adFormat) {
    Log::Info("TrackAdRevenue({}, {}, {})", revenue, currencyCode, adFormat);
}

void EngineAnalyticsTracking::Warn(const std::string& detail) {
    // std::exchange reads the flag and clears it in one step, so only the first call's detail
    // reaches the log.
    if (std::exchange(showTrackingNotImplementedWarning, false))
        Log::Warning("Tracking not implemented on this platform{}", detail);
}

}  // namespace vusk
