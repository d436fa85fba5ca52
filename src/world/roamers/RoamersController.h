#pragma once

#include <memory>

#include "platform/base/Vectors.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"

namespace vusk {

class AudioController;
class CoroutineRunner;
class GameController;
class GridController;
class IVuskMap;
class SceneObjects;
class SceneRoamer;
class SpawnController;
struct PlayerBuilding;
struct PlayerRoamer;

/// Lets roamers in and out: vehicles that are not the player's and drive through a play area on
/// their own. It tells them where to enter, whom to visit and where to leave.
class RoamersController : public Owner {
public:
    void Initialize();

    /// Drops the roamer when there are too many.
    void Create(std::shared_ptr<PlayerRoamer> roamer);
    void DestroyRoamer(SceneRoamer* sceneRoamer);

    /// Just east and just west of the area. For one without cells it answers false, and the map's
    /// centre as both.
    bool FindStartAndEndCoords(int playArea, Vector2d& start, Vector2d& end) const;
    /// In the roamer's play area; null when there is no other.
    std::shared_ptr<PlayerBuilding> FindRandomTargetBuilding(
        const SceneRoamer* sceneRoamer, const PlayerBuilding* excludedBuilding) const;

private:
    void OnRoamerSpawned(const std::shared_ptr<PlayerRoamer>& roamer);

    Inject<AudioController> audioController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IVuskMap> vuskMap;
    Inject<SceneObjects> sceneObjects;
    Inject<SpawnController> spawnController;
};

}  // namespace vusk
