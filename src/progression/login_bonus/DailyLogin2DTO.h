#pragma once

#include <string>

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"

namespace vusk {

/// Where the player stands in the ten-day login calendar.
struct DailyLogin2DTO {
    /// When the backend last verified a collection; the default date means never.
    DateTime timeLastVerificationUtc;
    /// The day to be collected next.
    int loginBonusDayBase0 = 0;
    /// The pools of the regular days and of the two gift days.
    int rewardPool = 0;
    int gift1Pool = 0;
    int gift2Pool = 0;

    DailyLogin2DTO CreateCopy() const { return *this; }
    std::string ToString() const;
    void MapJson(JsonFields& field);
};

}  // namespace vusk
