#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// Why the hub weighs the time away: a first save game, a return, or a save game loaded again.
NAMED_ENUM(AppResumeReason, LoadApp, ResumeFromBackground, ReloadApp);

}  // namespace vusk
