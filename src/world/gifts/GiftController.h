#pragma once

#include <memory>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"
#include "state/economy/Costs.h"
#include "world/spawning/SpawnCountdown.h"

namespace vusk {

class AudioController;
class CoroutineRunner;
class GameConfig;
class IGameSettings;
class ITracking;
class OperationsController;
class POIController;
class PopupHelper;
class SceneGift;
class SceneObjects;
class SpawnController;
struct LocationRewardsData;
struct PlayerGift;
enum class POIType;

/// Owns the location gifts: presents that turn up at a real point of interest after a rolled number
/// of operations, hold a few coins or emeralds, and are gone again after some hours.
class GiftController : public Owner {
public:
    using GiftData = OrderedMap<POIType, std::vector<const LocationRewardsData*>>;

    GiftController();
    void Initialize();

    /// The rows of each kind of place that has gifts, both in table order.
    const GiftData& AllGiftData() const;
    std::vector<POIType> GiftLocations() const;

    void OnAfterOpSpawnSuccess(const std::shared_ptr<PlayerOperation>& op, OpSpawnType opSpawnType);
    void RerollSpawnCounter() { countdown.Reroll(); }
    void Spawn();
    /// Drops the gift when there are too many.
    void CreateGift(std::shared_ptr<PlayerGift> playerGift);
    void Destroy(SceneGift* sceneGift);
    CurrencyWithAmount RollReward() const;

private:
    Routine DespawnLoop();
    void DespawnOldGifts();

    Inject<AudioController> audioController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<IGameSettings> gameSettings;
    Inject<ITracking> tracking;
    Inject<OperationsController> operationsController;
    Inject<POIController> poiController;
    Inject<PopupHelper> popupHelper;
    Inject<SceneObjects> sceneObjects;
    Inject<SpawnController> spawnController;

    SpawnCountdown countdown;
    mutable GiftData allGiftData;
};

}  // namespace vusk
