#pragma once

#include "state/records/PlayerHotspot.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerHotspot`.
/// Placeholder: it only holds its record yet.
class SceneHotspot : public SceneObject {
public:
    explicit SceneHotspot(std::shared_ptr<PlayerHotspot> record)
        : playerHotspot(std::move(record)) {}

    Vector2d Coords() const override { return playerHotspot->coords; }
    void SetCoords(Vector2d value) override { playerHotspot->coords = value; }

    const std::shared_ptr<PlayerHotspot> playerHotspot;
};

}  // namespace vusk
