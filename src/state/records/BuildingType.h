#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The kind of a building, and of the units it houses.
NAMED_ENUM(BuildingType, Hospital, Firestation, Policestation, Workshop, OperationsCenter);

}  // namespace vusk
