#pragma once

#include "platform/net/Json.h"

namespace vusk {

/// Counts the uses of something within the current period.
struct PeriodicQuota {
    int period = 0;
    int usage = 0;

    void Reset(int newPeriod) { *this = {.period = newPeriod}; }
    void Increment() { ++usage; }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
