#pragma once

#include <functional>

#include "platform/base/NamedEnum.h"
#include "platform/engine/Owner.h"

namespace vusk {
NAMED_ENUM(AppTrackingStatus, DENIED, AUTHORIZED);
}

/// The phone's permission to follow the player across apps, and the ad SDK's switch for it.
namespace vusk::AppTracking {

using Status = AppTrackingStatus;

/// The callback runs once the player has answered, unless `owner` is gone by then.
void RequestAuthorization(const Owner* owner, const std::function<void(Status)>& callback);

bool IsAdvertiserTrackingEnabled();
void SetAdvertiserTrackingEnabled(bool value);

}  // namespace vusk::AppTracking
