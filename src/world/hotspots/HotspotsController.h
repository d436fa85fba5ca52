#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Vectors.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class AchievementController;
class AudioController;
class CoroutineRunner;
class GameConfig;
class GameController;
class GridController;
class IGameSettings;
class OperationsController;
class PlayAreasController;
class PopupHelper;
class SceneHotspot;
class SceneObjects;
class SpawnController;
class VuskRoutingService;
struct HotspotsData;
struct PlayerHotspot;
struct VuskLocation;

/// Owns the hotspots: incident areas, such as a festival, that draw a run of operations to one
/// place. It decides when and where one appears, which gets the next operation, and removes those
/// whose ground the player has lost.
class HotspotsController : public Owner {
public:
    /// Gets the new hotspot, or null. May be empty.
    using Callback = std::function<void(const std::shared_ptr<PlayerHotspot>&)>;

    void Initialize();
    void Tick();

    int HotspotIntervalDays() const;
    /// In game time.
    double TimeNextHotspotCheck() const { return timeNextHotspotCheck; }
    void RollNextHotspotCheckTime();

    /// One attempt, whatever the number of hotspots. The interval starts anew even when it fails.
    void SpawnHotspot(bool isTutorialHotspot, Callback callback = {});
    /// The one with the fewest open operations among those that have any, or else any; null when
    /// there is none.
    std::shared_ptr<PlayerHotspot> FindHotspotForNextOp() const;
    /// Counts once. The hotspot stays until its reward is collected.
    void FinishHotspot(const std::shared_ptr<PlayerHotspot>& hotspot);
    /// With `resetHotspotSpawnTimer` the next check may spawn a replacement.
    void DestroyHotspot(SceneHotspot* sceneHotspot, bool resetHotspotSpawnTimer);

    // Cheats, on the first hotspot.
    void DebugFinishHotspot();
    void DebugPrepareHotspotForCompletion();

    /// Raised while the record is still in the save game.
    Event<const std::shared_ptr<PlayerHotspot>&> OnDestroyHotspot;
    Event<> OnHotspotSolved;

private:
    struct Place {
        Vector2d coords;
        int playArea = 0;
    };
    using Rows = std::vector<const HotspotsData*>;

    Place FindSpawnPosition() const;
    bool MeetsSpawnConditions(Vector2d coords) const;
    std::shared_ptr<PlayerHotspot> Create(const VuskLocation& location, int playArea,
                                          bool isTutorialHotspot);
    Rows FindTutorialRows(const Rows& all) const;
    Rows FindPlayableRows(const Rows& all) const;
    void RemoveHotspotsOffGrid(int playArea);

    Inject<AchievementController> achievementController;
    Inject<AudioController> audioController;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
    Inject<GridController> gridController;
    Inject<IGameSettings> gameSettings;
    Inject<OperationsController> operationsController;
    Inject<PlayAreasController> playAreasController;
    Inject<PopupHelper> popupHelper;
    Inject<SceneObjects> sceneObjects;
    Inject<SpawnController> spawnController;
    Inject<VuskRoutingService> vuskRoutingService;

    double timeNextHotspotCheck = 0;
};

}  // namespace vusk
