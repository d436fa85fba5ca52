/*
 * Resolves a unit's table row from its id, matches the unit to its home building by guid and maps
 * it to JSON. Several fields have both a short and a long key, and those pairs must stay together
 * for saves to remain readable.
 */
#include "state/records/PlayerUnit.h"

#include "foundation/config/GameConfig.h"
#include "platform/net/JsonMapping.h"
#include "state/records/PlayerBuilding.h"

namespace vusk {

const UnitsData* PlayerUnit::GetData() const {
    return GameConfig::Instance()->FindUnitDataById(dataId);
}

std::string PlayerUnit::Unitname() const {
    const UnitsData* row = GetData();
    return row ? row->unitname : "";
}

bool PlayerUnit::IsAssignedBuilding(const PlayerBuilding* playerBuilding) const {
    // An empty guid matches nothing; otherwise a unit without a home would belong to a building
    // whose guid is empty too.
    return playerBuilding && !playerBuildingGuid.empty() &&
           playerBuildingGuid == playerBuilding->guid;
}

void PlayerUnit::MapJson(JsonFields& field) {
    field("Coords", coords);
    field("Data", data);
    field.NullIfEmpty("DataId", dataId);
    field.NullIfEmpty(field.Renamed("BG", "PlayerBuildingGuid"), playerBuildingGuid);
    field("PatrolGuid", patrolGuid);
    field("PathLengthMeters", pathLengthMeters);
    field(field.Renamed("NPP", "NormalizedPathProgress"), normalizedPathProgress);
    field("State", state);
    field("AssignedOperationGuid", assignedOperationGuid);
    field("StateOnTargetReached", stateOnTargetReached);
    field(field.Renamed("LS", "LastSimulationUtc"), lastSimulationUtc);
    field("IdleTime", idleTime);
    field("CallName", callName);
    field(field.Renamed("WL", "WorkLeaveTimeUtc"), workLeaveTimeUtc);
    field.NullIfEmpty("Guid", guid);
    // The purchase fields are listed here because PurchaseTime::MapJson knows only the long keys
    // and would miss a start time stored under "PS".
    field("PurchaseDuration", purchaseDuration);
    field(field.Renamed("PS", "PurchaseTimeStartUtc"), purchaseTimeStartUtc);
    field(field.Renamed("PF", "PurchaseTimeFinishUtc"), purchaseTimeFinishUtc);
}

}  // namespace vusk
