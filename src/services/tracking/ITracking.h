#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/net/Json.h"

namespace vusk {

/// The properties of an event: an object, or null for none. Enumerations go in by name.
using EventData = Json;

/// A property's value for a sink that takes only texts.
inline std::string PropertyText(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.is_string() ? value.get<std::string>() : DumpJson(value);
}

/// Where analytics events go.
class ITracking {
public:
    virtual ~ITracking() = default;

    virtual void IdentifyUser(const std::string& userId) = 0;
    virtual void TrackEvent(const std::string& eventName, const EventData& eventData = {}) = 0;
    virtual void TrackPayment(const std::string& productId, double amount,
                              const std::string& currency) = 0;
    virtual void TrackAdRevenue(double revenue, const std::string& currencyCode,
                                const std::string& adFormat) = 0;
};

}  // namespace vusk
