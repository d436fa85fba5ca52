#pragma once

#include "map/poi/PlayerPOI.h"
#include "world/spawning/SceneObject.h"

namespace vusk {

class CoroutineRunner;
class GridController;

/// The map object of a point of interest that is shown. Its label goes when its cell does.
class ScenePOI : public SceneObject {
public:
    explicit ScenePOI(std::shared_ptr<PlayerPOI> record) : playerPOI(std::move(record)) {}

    Vector2d Coords() const override { return playerPOI->coords; }
    void SetCoords(Vector2d value) override { playerPOI->coords = value; }

    const std::shared_ptr<PlayerPOI> playerPOI;

private:
    void Start() override;
    void OnAfterBuildGrid();

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GridController> gridController;
};

}  // namespace vusk
