/*
 * Maps the roamer's movement and idle state to JSON, so that a trip under way can be picked up
 * again after a load.
 */
#include "state/records/PlayerRoamer.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

void PlayerRoamer::MapJson(JsonFields& field) {
    field("Coords", coords);
    field("State", state);
    field("StateOnTargetReached", stateOnTargetReached);
    field("Path", path);
    // Length and progress belong to the path above; a change to one of the three has to keep the
    // others in step.
    field("PathLengthMeters", pathLengthMeters);
    field("NormalizedPathProgress", normalizedPathProgress);
    field("LastSimulationUtc", lastSimulationUtc);
    field("IdleTime", idleTime);
    field("IdleCountdown", idleCountdown);
    field("TargetsReached", targetsReached);
    field("PlayArea", playArea);
    field("Interactable", interactable);
}

}  // namespace vusk
