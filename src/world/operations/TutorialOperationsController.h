#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"
#include "world/operations/SpawnRequirement.h"

namespace vusk {

class GameConfig;
class GameController;
class HotspotsController;
class IGameSettings;
class IVuskMap;
class OperationsController;
class SpawnController;
class VuskRoutingService;
struct PlayerHotspot;
struct PlayerOperation;
struct VuskLocation;

/// An operation that a tutorial or a cheat asks for.
struct TutorialOpRequest {
    SpawnRequirement spawnRequirement = SpawnRequirement::Default;
    /// In seconds, in place of the operation's own.
    std::optional<int> opDuration = {};
    bool focusCamera = false;
    /// Seconds of game time.
    float focusDelay = 0;
    /// Called when the last try has failed. May be empty.
    std::function<void()> onError = {};
};

/// Spawns what the tutorials need on demand, tries again until it really stays on the map, and
/// moves the view to it.
class TutorialOperationsController final : public Behaviour {
public:
    /// The player's very first operation. Once it exists, only the view moves.
    void SpawnTutorialOpAtStartLocation(std::function<void()> onDone);
    void SpawnTutorialOp(TutorialOpRequest request, int retryCounter = 0);
    /// The callback gets the hotspot, or null.
    void SpawnTutorialHotspot(std::function<void(const std::shared_ptr<PlayerHotspot>&)> callback);

    /// A request is waiting for the operation spawner.
    bool IsSpawningTutorialOp() const { return isSpawningTutorialOp; }

private:
    void CreateFirstOp(const VuskLocation& location);
    void FocusFirstOp() const;
    Routine TrySpawn(TutorialOpRequest request, int retryCounter);
    Pending<std::shared_ptr<PlayerOperation>> AskSpawner(const TutorialOpRequest& request);

    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<HotspotsController> hotspotsController;
    Inject<IGameSettings> gameSettings;
    Inject<IVuskMap> vuskMap;
    Inject<OperationsController> operationsController;
    Inject<SpawnController> spawnController;
    Inject<VuskRoutingService> vuskRoutingService;

    bool isSpawningTutorialOp = false;
};

}  // namespace vusk
