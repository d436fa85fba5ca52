#pragma once

#include <functional>
#include <memory>

#include "world/operations/AbstractOpSpawnController.h"
#include "world/operations/OperationAssignments.h"
#include "world/operations/OperationCandidates.h"
#include "world/operations/OperationPlacement.h"
#include "world/operations/OperationRewards.h"
#include "world/operations/OperationSpawnTimers.h"
#include "world/operations/SpawnRequirement.h"

namespace vusk {

class AudioController;
class CoroutineRunner;
class OperationCleanup;
class OperationSpawner;
class OperationWork;
class SpawnController;
class VuskText;

/// Owns the regular operations, from their spawn to their finish.
///
/// Itself it decides when one is spawned: by the areas' timers, for a returning player or on
/// request. Its base classes hold the rules (limits and timers, the choice of row and place,
/// rewards, assigned units); `OperationSpawner` carries out one attempt, `OperationWork` advances
/// the operations each frame, and `OperationCleanup` follows up on what the player removes.
class OperationsController final : public AbstractOpSpawnController,
                                   public OperationAssignments,
                                   public OperationCandidates,
                                   public OperationPlacement,
                                   public OperationRewards,
                                   public OperationSpawnTimers {
public:
    using OpSpawnType = vusk::OpSpawnType;
    /// May be empty.
    using Callback = std::function<void(const std::shared_ptr<PlayerOperation>&)>;
    using OperationEvent = Event<const std::shared_ptr<PlayerOperation>&>;

    /// From the first tutorial's operation to its unit, in degrees.
    static constexpr Vector2d TutorialUnitOffset{0.0015, -0.0015};

    OperationsController();
    ~OperationsController() override;

    void Initialize() override;

    // One attempt. The callback gets the operation once it is registered, which is before its map
    // object has confirmed it, or null.
    void SpawnNewOperation(bool forceHotspot, int playArea, Callback callback,
                           SpawnRequirement spawnRequirement, OpSpawnType opSpawnType);
    /// In a random play area.
    void SpawnNewOperation(Callback callback, SpawnRequirement spawnRequirement);

    // Attempts in random play areas, until one is confirmed; the callback gets that one.
    void SpawnNewOperationWithRetry(Callback callback);
    void SpawnRegularOpWithRetry(Callback callback);
    void SpawnPrioCallOpWithRetry(Callback callback);

    /// Gives a confirmed operation its priority or emergency bonus, its tickets and its sound.
    void OnOpSpawnSuccess(const std::shared_ptr<PlayerOperation>& op,
                          SpawnRequirement spawnRequirement);
    int GetRandomPlayArea() const;
    /// So many finished operations complete a hotspot.
    int MaxOpsPerHotspot() const;
    /// Tops up every area as soon as play goes on and there is a unit.
    void RequestLoginOperations() { createLoginOps = true; }
    /// Takes emeralds for a new operation. The old one stays until the new one is confirmed.
    void RerollOp(SceneOperation* oldSceneOperation);

    void SpeedUp(PlayerOperation& playerOperation) const;
    void CollectRewardIfFinishedAndDestroy(SceneOperation& sceneOperation);
    static void SetLocalizedTitle(const PlayerOperation* playerOperation,
                                  VuskText& textOpDescription);

    Event<const std::shared_ptr<PlayerOperation>&, OpSpawnType> OnAfterOpSpawnSuccess;
    OperationEvent OnOpWorkStarted;
    OperationEvent OnOperationFinished;
    OperationEvent OnEmergencyBonusTimeUp;
    OperationEvent OnPrioOpSpawned;
    Event<> OnPrioOpSolved;
    Event<> OnPrioOpDespawned;
    Event<> OnHotspotOpFinished;

private:
    using AbstractOpSpawnController::gameController;
    using AbstractOpSpawnController::gridController;
    using AbstractOpSpawnController::saveGameManager;

    void OnSaveGameLoaded(const std::shared_ptr<SaveGame>& loaded) override;
    void OnAllScenesLoaded() override;
    void Update() override;
    void FixedUpdate() override;

    bool IsValidForSpawning() const;
    Routine SpawnLoop();
    Routine SpawnWithRetry(SpawnRequirement spawnRequirement, Callback callback);
    void RollPrioOp(const std::shared_ptr<PlayerOperation>& newOp,
                    SpawnRequirement spawnRequirement);
    void CreateLoginOperations();
    Routine SpawnLoginOperations();
    int CountOpenEmergencyBonusOps(int playArea) const;
    void ReplaceOperation(Handle<SceneOperation> old);

    Inject<AudioController> audioController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<IGameSettings> gameSettings;
    Inject<ITitleData> titleData;
    Inject<PlayAreasController> playAreasController;
    Inject<SpawnController> spawnController;

    std::unique_ptr<OperationSpawner> spawner;
    std::unique_ptr<OperationWork> work;
    std::unique_ptr<OperationCleanup> cleanup;
    RoutineHandle loginRoutine;
    bool createLoginOps = false;
};

}  // namespace vusk
