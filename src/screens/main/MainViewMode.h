#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// What the map screen is about at the moment. It decides which panels are shown, which map objects
/// stand out, and what a tap does.
NAMED_ENUM(MainViewMode, Normal, SelectUnitForOperation, SelectTargetForUnit, SpawnBuilding,
           SpawnUnit, SetPatrolRoute, UnitCommands, BuildingCommands, VerifySpawnBuildingPosition,
           InspectPOI, ConfirmStartLocation, BuildingUpgradeCommands, OperationCommands,
           HotspotCommands, RequestNewPlayArea);

}  // namespace vusk
