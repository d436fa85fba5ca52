#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "map/geo/MapMath.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class GameController;
class GridController;
class ISaveGameManager;
class IVuskMap;
class SaveGame;
class SceneObjects;
class SceneOperation;
class SceneUnit;
class VuskRoutingService;
struct PlayerOperation;

/// What the services that put operations on the map have in common: the save game, the way an
/// operation leaves the map again, and the test that keeps things apart.
class AbstractOpSpawnController : public Behaviour {
public:
    /// An override calls this first.
    virtual void Initialize();

    /// Whether none of the records lies closer to `refPos` than `distance` metres.
    static bool IsFarEnough(const auto& elements, Vector2d refPos, float distance) {
        return std::ranges::none_of(elements, [&](const auto& element) {
            return MapMath::Distance(element->Coords(), refPos) < distance;
        });
    }

    /// Removes the record and the map object, if that is still there. Its units keep their
    /// assignment until they notice.
    void DestroyOperation(SceneOperation* sceneOp);
    /// Back to their patrol or their building.
    void SendUnitsBackToOrigin(const PlayerOperation& playerOperation) const;
    std::vector<SceneUnit*> FindAssignedSceneUnits(const PlayerOperation& op) const;
    bool IsProgressionOp(const PlayerOperation& playerOperation) const;
    std::vector<std::shared_ptr<PlayerOperation>> FindAllOperations(bool includeProgOps) const;

    /// Raised while the record is still in the save game.
    Event<const std::shared_ptr<PlayerOperation>&> OnDestroyOperation;

protected:
    virtual void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; }
    virtual void OnAllScenesLoaded() {}

    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<IVuskMap> vuskMap;
    Inject<SceneObjects> sceneObjects;
    Inject<VuskRoutingService> vuskRoutingService;

    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
