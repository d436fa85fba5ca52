#include "screens/panels/building/GearId.h"

#include "foundation/config/tables/WorldTables.h"
#include "platform/base/Log.h"
#include "services/tracking/TrackingController.h"
#include "state/records/PlayerBuilding.h"
#include "state/records/PlayerUnit.h"

namespace vusk {
namespace {

std::nullopt_t Missing(std::string_view warning) {
    Log::Warning("{}", warning);
    return std::nullopt;
}

}  // namespace

std::optional<GearId> GearId::Building(const PlayerBuilding* playerBuilding) {
    if (!playerBuilding) return Missing("playerBuilding == null");
    return GearId{GearType::Building, playerBuilding->guid, EnumName(playerBuilding->buildingType)};
}

std::optional<GearId> GearId::Unit(const PlayerUnit* playerUnit) {
    if (!playerUnit) return Missing("playerUnit == null");
    return GearId{GearType::Unit, playerUnit->guid, playerUnit->Unitname()};
}

std::optional<GearId> GearId::Unit(const UnitsData* unitsData, int playArea) {
    if (!unitsData) return Missing("unitsData == null");
    return GearId{GearType::Unit, TrackingController::GenerateTrackingId(unitsData, playArea),
                  unitsData->unitname};
}

}  // namespace vusk
