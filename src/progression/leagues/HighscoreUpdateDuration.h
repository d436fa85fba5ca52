#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// How long a league runs before it is settled and starts anew.
NAMED_ENUM(HighscoreUpdateDuration, Weekly, Daily);

}  // namespace vusk
