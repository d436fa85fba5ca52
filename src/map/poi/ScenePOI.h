#pragma once

#include "map/poi/POIController.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

/// The map object of a `PlayerPOI`.
/// Placeholder: it only holds its record yet.
class ScenePOI : public SceneObject {
public:
    explicit ScenePOI(std::shared_ptr<PlayerPOI> record) : playerPOI(std::move(record)) {}

    Vector2d Coords() const override { return playerPOI->coords; }
    void SetCoords(Vector2d value) override { playerPOI->coords = value; }

    const std::shared_ptr<PlayerPOI> playerPOI;
};

}  // namespace vusk
