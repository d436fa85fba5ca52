#pragma once

#include <string_view>

namespace vusk {

/// What a caller asks of one operation spawn.
enum class SpawnRequirement {
    Default,
    /// Needs exactly these two units, and lies near the middle of the player's buildings.
    FireTruckAndAmbulance,
    SingleFiretruckInHotspot,
    SingleAmbulanceInHotspot,
    /// The row at `OperationsController::debugSpawnIndex`.
    FromDebugIndex,
    FromDebugIndexWithPrio,
    DefaultCloseToFirestation,
    /// Never becomes a priority operation.
    IsNotPrio,
    /// Always becomes one.
    IsPrioCall,
    DoubleFiretruck,
    AtPoi,
    WeatherBased,
};

/// Why an operation was spawned: by the area's timer, for a returning player, or otherwise.
enum class OpSpawnType { BaseOp, LoginOp, Undefined = 1000 };

/// The units that the tutorials are played with, by their name in the unit table.
namespace TutorialUnits {

inline constexpr std::string_view Firetruck = "Rüstwagen";
inline constexpr std::string_view Ambulance = "Rettungswagen";

}  // namespace TutorialUnits

}  // namespace vusk
