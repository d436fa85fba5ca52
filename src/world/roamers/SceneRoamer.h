#pragma once

#include "state/records/PlayerRoamer.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerRoamer`.
/// Placeholder: it only holds its record yet.
class SceneRoamer : public SceneObject {
public:
    explicit SceneRoamer(std::shared_ptr<PlayerRoamer> record) : playerRoamer(std::move(record)) {}

    Vector2d Coords() const override { return playerRoamer->coords; }
    void SetCoords(Vector2d value) override { playerRoamer->coords = value; }

    const std::shared_ptr<PlayerRoamer> playerRoamer;
};

}  // namespace vusk
