#pragma once

#include <string>

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// Which device logged in last, and when. The single-device guard keeps it on the backend, beside
/// the save game.
struct LoginSession {
    std::string lastDeviceId;
    DateTime timeLastCheckUTC;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
