#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The rungs of the league ladder, lowest first.
NAMED_ENUM(LeagueTier, Bronze, Silver, Gold, Platin, Diamond);

}  // namespace vusk
