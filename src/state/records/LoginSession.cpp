/*
 * Maps the session to JSON, with the field names themselves as keys.
 */
#include "state/records/LoginSession.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void LoginSession::MapJson(JsonFields& field) {
    field("lastDeviceId", lastDeviceId);
    field("timeLastCheckUTC", timeLastCheckUTC);
}

}  // namespace vusk
