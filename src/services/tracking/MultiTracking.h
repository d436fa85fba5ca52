#pragma once

#include "services/tracking/ITracking.h"

namespace vusk {

/// Hands each analytics call to every sink.
/// Placeholder: it has no sinks yet, so all is dropped.
class MultiTracking final : public ITracking {
public:
    void IdentifyUser(const std::string&) override {}
    void TrackEvent(const std::string&, const EventData&) override {}
    void TrackPayment(const std::string&, double, const std::string&) override {}
    void TrackAdRevenue(double, const std::string&, const std::string&) override {}
};

}  // namespace vusk
