#pragma once

#include "state/records/PlayerPatrol.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerPatrol`.
/// Placeholder: it only holds its record yet.
class ScenePatrol : public SceneObject {
public:
    explicit ScenePatrol(std::shared_ptr<PlayerPatrol> record) : playerPatrol(std::move(record)) {}

    Vector2d Coords() const override { return playerPatrol->coords; }
    void SetCoords(Vector2d value) override { playerPatrol->coords = value; }

    const std::shared_ptr<PlayerPatrol> playerPatrol;
};

}  // namespace vusk
