#pragma once

#include <string>
#include <vector>

#include "map/geo/ICoords.h"
#include "platform/base/DateTime.h"
#include "platform/base/NamedEnum.h"
#include "platform/net/Json.h"

namespace vusk {

NAMED_ENUM(PlayerRoamerState, Spawned, MoveTo, FindNextTarget, ComputePath, ExitArea, Despawn);

/// A vehicle that roams a play area on its own: the ice-cream truck.
struct PlayerRoamer : ICoords {
    Vector2d coords;
    PlayerRoamerState state = PlayerRoamerState::Spawned;
    PlayerRoamerState stateOnTargetReached = PlayerRoamerState::Spawned;
    std::vector<Vector2d> path;
    double pathLengthMeters = 0;
    double normalizedPathProgress = 0;
    DateTime lastSimulationUtc;
    /// In seconds.
    double idleTime = 0;
    /// Seconds until it leaves its play area.
    float idleCountdown = 0;
    int targetsReached = 0;
    int playArea = 0;
    /// The player can still tap it.
    bool interactable = true;

    Vector2d Coords() const override { return coords; }
    std::string ToString() const { return "PlayerRoamer()"; }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
