#pragma once

#include "state/records/PlayerBuilding.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerBuilding`.
/// Placeholder: it only holds its record yet.
class SceneBuilding : public SceneObject {
public:
    explicit SceneBuilding(std::shared_ptr<PlayerBuilding> record)
        : playerBuilding(std::move(record)) {}

    Vector2d Coords() const override { return playerBuilding->coords; }
    void SetCoords(Vector2d value) override { playerBuilding->coords = value; }

    const std::shared_ptr<PlayerBuilding> playerBuilding;
};

}  // namespace vusk
