#pragma once

#include "state/records/PlayerOperation.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerOperation`.
/// Placeholder: it only holds its record yet.
class SceneOperation : public SceneObject {
public:
    explicit SceneOperation(std::shared_ptr<PlayerOperation> record)
        : playerOperation(std::move(record)) {}

    Vector2d Coords() const override { return playerOperation->coords; }
    void SetCoords(Vector2d value) override { playerOperation->coords = value; }

    const std::shared_ptr<PlayerOperation> playerOperation;
};

}  // namespace vusk
