/*
 * Turns the calendar state into one line of log text and maps its five fields to JSON.
 */
#include "progression/login_bonus/DailyLogin2DTO.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

std::string DailyLogin2DTO::ToString() const {
    return fmt::format(
        "DailyLogin2DTO(timeLastVerificationUtc: {}, loginBonusDayBase0: {}, rewardPool: {}, "
        "gift1Pool: {}, gift2Pool: {})",
        timeLastVerificationUtc, loginBonusDayBase0, rewardPool, gift1Pool, gift2Pool);
}

// The quoted keys are the data format: a member can be renamed freely, a key cannot.
void DailyLogin2DTO::MapJson(JsonFields& field) {
    field("timeLastVerificationUtc", timeLastVerificationUtc);
    field("loginBonusDayBase0", loginBonusDayBase0);
    field("rewardPool", rewardPool);
    field("gift1Pool", gift1Pool);
    field("gift2Pool", gift2Pool);
}

}  // namespace vusk
