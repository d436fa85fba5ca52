#pragma once

#include <string>

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// A league whose end is still to be handled.
struct LeagueEndInfo {
    std::string instanceId;
    /// As last reported, in UTC.
    DateTime seasonEndsAt;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
