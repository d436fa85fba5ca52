#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// How the player is signed in; `CustomId` is by the device's id.
NAMED_ENUM(BackendLoginMethod, CustomId, AppleSignIn, GoogleSignIn);

}  // namespace vusk
