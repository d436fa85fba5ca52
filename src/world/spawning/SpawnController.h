#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"

namespace vusk {

class ISaveGameManager;
class POIController;
class SaveGame;
struct PlayerBuilding;
struct PlayerGift;
struct PlayerHotspot;
struct PlayerOperation;
struct PlayerPatrol;
struct PlayerPOI;
struct PlayerRoamer;
struct PlayerUnit;

/// The door through which every new record enters the save game, and the one place that announces
/// it. A loaded save game is announced through the same events, so listeners need only one way.
class SpawnController : public Owner {
public:
    template <class Record>
    using SpawnEvent = Event<const std::shared_ptr<Record>&>;

    void Initialize();

    /// A blank `guid` means a new one; what is relocated passes its old one.
    void Create(std::shared_ptr<PlayerBuilding> playerBuilding, const std::string& guid = {});
    void Create(std::shared_ptr<PlayerUnit> playerUnit, const std::string& guid = {});
    /// `onBeforeSpawn` learns the operation's new GUID before anyone else does.
    void Create(std::shared_ptr<PlayerOperation> playerOperation,
                const std::function<void(const std::string&)>& onBeforeSpawn = {});
    void Create(std::shared_ptr<PlayerHotspot> playerHotspot);
    /// Only announces it: points of interest are not saved.
    void Create(std::shared_ptr<PlayerPOI> playerPOI);
    void Create(std::shared_ptr<PlayerPatrol> playerPatrol);
    void Create(std::shared_ptr<PlayerRoamer> playerRoamer);
    void CreateGift(std::shared_ptr<PlayerGift> playerGift);
    /// Announces every record of a loaded save game.
    void Create(SaveGame& loaded);

    /// True from the end of the first replay on. Spawners wait for it.
    bool IsLoginSpawnsFinished() const { return isLoginSpawnsFinished; }

    SpawnEvent<PlayerBuilding> OnBuildingSpawned;
    SpawnEvent<PlayerUnit> OnUnitSpawned;
    SpawnEvent<PlayerOperation> OnOperationSpawned;
    SpawnEvent<PlayerHotspot> OnHotspotSpawned;
    SpawnEvent<PlayerPOI> OnPOISpawned;
    SpawnEvent<PlayerPatrol> OnPatrolSpawned;
    SpawnEvent<PlayerRoamer> OnRoamerSpawned;
    SpawnEvent<PlayerGift> OnGiftSpawned;

private:
    Inject<ISaveGameManager> saveGameManager;
    Inject<POIController> poiController;

    std::shared_ptr<SaveGame> saveGame;
    bool isLoginSpawnsFinished = false;
};

}  // namespace vusk
