#pragma once

#include "state/records/PlayerGift.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerGift`.
/// Placeholder: it only holds its record yet.
class SceneGift : public SceneObject {
public:
    explicit SceneGift(std::shared_ptr<PlayerGift> record) : playerGift(std::move(record)) {}

    Vector2d Coords() const override { return playerGift->coords; }
    void SetCoords(Vector2d value) override { playerGift->coords = value; }

    const std::shared_ptr<PlayerGift> playerGift;
};

}  // namespace vusk
