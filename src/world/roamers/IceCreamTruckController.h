#pragma once

#include <memory>

#include "platform/engine/Owner.h"
#include "progression/shell_game/ShellGameRewards.h"
#include "world/spawning/SpawnCountdown.h"

namespace vusk {

class IGameSettings;
class ITracking;
class OperationsController;
class RoamersController;
class SceneRoamer;
enum class PlayerRoamerState;

/// Sends the ice-cream truck into a play area after a rolled number of operations, sees it out
/// again, and deals the cards of its shell game.
class IceCreamTruckController : public Owner {
public:
    IceCreamTruckController();
    void Initialize();

    void OnAfterOpSpawnSuccess(const std::shared_ptr<PlayerOperation>& op, OpSpawnType opSpawnType);
    void RerollSpawnCounter() { countdown.Reroll(); }
    void Spawn();
    /// Three cards, shuffled.
    ShellGameRewards RollRewards() const;
    void DebugDecreaseSpawnCounter() const;

private:
    void OnRoamerStateChanged(SceneRoamer& sceneRoamer, PlayerRoamerState state);
    void SendToExit(SceneRoamer& sceneRoamer) const;

    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<ITracking> tracking;
    Inject<OperationsController> operationsController;
    Inject<RoamersController> roamersController;

    SpawnCountdown countdown;
};

}  // namespace vusk
