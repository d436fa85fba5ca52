#pragma once

#include "state/records/PlayerPatrol.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerPatrol`: the flag around which a unit patrols. The driving is the
/// `SceneUnit`'s.
class ScenePatrol : public SceneObject {
public:
    explicit ScenePatrol(std::shared_ptr<PlayerPatrol> record) : playerPatrol(std::move(record)) {}

    Vector2d Coords() const override { return playerPatrol->coords; }
    void SetCoords(Vector2d value) override { playerPatrol->coords = value; }

    const std::shared_ptr<PlayerPatrol> playerPatrol;
    /// Set before it starts, for a flag that is still being placed: that shows its range.
    bool isPatrolPreview = false;

private:
    void Start() override;
};

}  // namespace vusk
