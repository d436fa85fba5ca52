#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// What the player watches an ad for.
NAMED_ENUM(RewardedAdTrigger, DoubleLoginReward, SkipBuildTime, DailyFreeBundle, PrioCall,
           IceCreamTruck);

}  // namespace vusk
