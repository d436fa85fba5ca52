/*
 * Picks the clip for a unit that sets off from its row in the unit table: first by how it moves,
 * then by the jet's name or by the building type. Both functions take null, but `SendToOperation`
 * then answers with no clip and `SendToPatrol` with the one for vehicles.
 */
#include "screens/main/UnitSounds.h"

#include "core/audio/Clips.h"
#include "foundation/config/tables/WorldTables.h"

namespace vusk::UnitSounds {
namespace {

/// All other aircraft are helicopters.
constexpr std::string_view JetName = "Löschflugzeug";

}  // namespace

std::optional<std::string_view> SendToOperation(const UnitsData* data) {
    if (!data) return std::nullopt;
    // Comes before the switch, so an aircraft gets its engine sound whatever building type it has.
    if (data->movementtype == MovementType::Air)
        return data->unitname == JetName ? Clips::StartJet : Clips::StartHelicopter;
    switch (data->buildingtype) {
    case BuildingType::Hospital: return Clips::StartUnitMedic;
    case BuildingType::Firestation: return Clips::StartUnitFirefighter;
    case BuildingType::Policestation: return Clips::StartUnitPolice;
    case BuildingType::Workshop: return Clips::StartUnitEngineer;
    default: return std::nullopt;
    }
}

std::string_view SendToPatrol(const UnitsData* data) {
    if (!data || data->movementtype != MovementType::Air) return Clips::StartPatrolVehicle;
    return data->unitname == JetName ? Clips::StartPatrolJet : Clips::StartPatrolHelicopter;
}

}  // namespace vusk::UnitSounds
