#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// The statistics of a profile, in display order. Distances are in metres and the play area's size
/// in square metres.
NAMED_ENUM(PlayerProfileStat, LivesSavedCount, FiresResolvedCount, ArrestsCount, RepairsCount,
           DistanceDriven, DistanceFlown, OpsResolvedCount, SizeOfPlayArea, HotspotsResolvedCount,
           FleetSize);

}  // namespace vusk
