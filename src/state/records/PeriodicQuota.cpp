/*
 * Maps the period and its count to JSON under capitalised keys.
 */
#include "state/records/PeriodicQuota.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void PeriodicQuota::MapJson(JsonFields& field) {
    field("Period", period);
    field("Usage", usage);
}

}  // namespace vusk
