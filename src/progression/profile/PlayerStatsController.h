#pragma once

#include <memory>
#include <string_view>

#include "foundation/util/PortableRandom.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Routine.h"
#include "progression/profile/PlayerProfileStat.h"

namespace vusk {

class CoroutineRunner;
class GameConfig;
class GridController;
class HotspotsController;
class IGameSettings;
class ISaveGameManager;
class OperationsController;
class SaveGame;
class SpawnController;
class UnitTools;
enum class BuildingType;
struct OperationsData;
struct PlayerOperation;
struct PlayerUnit;
struct UnitsData;

/// Keeps the statistics of the player's career up to date. Screens also report here what the player
/// does, for those who count such actions.
class PlayerStatsController : public Owner {
public:
    void Initialize();

    void IncrementDistance(double pathLengthMeters, bool isAirUnit, const PlayerUnit& playerUnit);
    void PurchaseUnit(const UnitsData& /*unitsData*/) { OnPurchaseUnit(); }
    void CollectOpReward() { OnCollectOpReward(); }
    void AfterRelocateBuilding() { OnAfterRelocateBuilding(); }
    void AfterUnitNameChanged() { OnAfterUnitNameChanged(); }

    /// Metres, and whether they are flown.
    Event<double, bool, const PlayerUnit&> OnIncrementDistance;
    Event<> OnPurchaseUnit;
    Event<> OnCollectOpReward;
    Event<> OnAfterRelocateBuilding;
    Event<> OnAfterUnitNameChanged;

private:
    void CountOperation(const std::shared_ptr<PlayerOperation>& operation);
    /// How many lives, fires, arrests or repairs an operation stands for.
    int DrawOutcome(const OperationsData& row, BuildingType buildingType, double parameter);
    void MeasurePlayArea();
    Routine CountFleetNextFrame();
    void Add(PlayerProfileStat stat, double amount);

    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameConfig> gameConfig;
    Inject<GridController> gridController;
    Inject<HotspotsController> hotspotsController;
    Inject<IGameSettings> gameSettings;
    Inject<ISaveGameManager> saveGameManager;
    Inject<OperationsController> operationsController;
    Inject<SpawnController> spawnController;
    Inject<UnitTools> unitTools;
    std::shared_ptr<SaveGame> saveGame;
    PortableRandom random;
};

}  // namespace vusk
