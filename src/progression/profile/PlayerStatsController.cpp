/*
 * Keeps the career statistics in the save game in step with events from other controllers.
 * Initialize subscribes to them; from then on an event either adds to a running total through Add
 * or overwrites a measured value, the play area or the fleet, with Set. Values go to the save game
 * loaded last, and until one is loaded nothing is stored. Distances come by a direct call instead
 * of an event.
 */
#include "progression/profile/PlayerStatsController.h"

#include "core/startup/CoroutineRunner.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/IGameSettings.h"
#include "map/grid/GridController.h"
#include "platform/base/Math.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/spawning/SpawnController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

/// What the operations of one service add to, and the balancing value that scales it.
struct ServiceStat {
    PlayerProfileStat stat;
    BuildingType buildingType;
    std::string_view key;
    double defaultParameter;
};

constexpr ServiceStat ServiceStats[] = {
    {PlayerProfileStat::LivesSavedCount, BuildingType::Hospital, "statsParamLivesSaved", 0.1},
    {PlayerProfileStat::FiresResolvedCount, BuildingType::Firestation, "statsParamFiresResolved",
     0.25},
    {PlayerProfileStat::ArrestsCount, BuildingType::Policestation, "statsParamArrests", 0.05},
    {PlayerProfileStat::RepairsCount, BuildingType::Workshop, "statsParamRepairs", 0.05},
};

/// Chance adds up to this share to an operation's outcome.
constexpr double LuckShare = 0.5;

}  // namespace

void PlayerStatsController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
    operationsController->OnOperationFinished.Subscribe(this,
                                                        &PlayerStatsController::CountOperation);
    hotspotsController->OnHotspotSolved.Subscribe(
        this, [this] { Add(PlayerProfileStat::HotspotsResolvedCount, 1); });
    gridController->OnAfterBuildGrid.Subscribe(this, &PlayerStatsController::MeasurePlayArea);
    gridController->OnGridShrinked.Subscribe(this, &PlayerStatsController::MeasurePlayArea);

    // Spawns and removals share one handler. The total is set, not added to, so several routines
    // in one frame do not count a unit twice.
    const auto countFleet = [this] { coroutineRunner->StartRoutine(CountFleetNextFrame()); };
    spawnController->OnUnitSpawned.Subscribe(this, countFleet);
    unitTools->OnAfterUnitRemoved.Subscribe(this, countFleet);
}

void PlayerStatsController::IncrementDistance(double pathLengthMeters, bool isAirUnit,
                                              const PlayerUnit& playerUnit) {
    Add(isAirUnit ? PlayerProfileStat::DistanceFlown : PlayerProfileStat::DistanceDriven,
        pathLengthMeters);
    // Raised even without a save game, since that is checked only inside Add.
    OnIncrementDistance(pathLengthMeters, isAirUnit, playerUnit);
}

void PlayerStatsController::CountOperation(const std::shared_ptr<PlayerOperation>& operation) {
    if (!saveGame) return;
    // An operation without a row of data still counts as resolved below. With one, each service
    // draws separately, so a mixed operation can raise several statistics.
    if (const OperationsData* row = operation->Data2())
        for (const auto& [stat, buildingType, key, defaultParameter] : ServiceStats)
            Add(stat, DrawOutcome(*row, buildingType,
                                  gameSettings->GetDouble(key, defaultParameter, true)));
    Add(PlayerProfileStat::OpsResolvedCount, 1);
}

// Multiplies the units of this type by the square of all units, scales that and rounds up, then
// lets chance add to it. With 4 units, 2 of them of the type, and a parameter of 0.1, 2 * 4 * 4 *
// 0.1 = 3.2 becomes 4; a luck of 0.5 makes it 1.25 * 4 = 5. Without a unit of the type the result
// is 0.
int PlayerStatsController::DrawOutcome(const OperationsData& row, BuildingType buildingType,
                                       double parameter) {
    const auto units = std::ssize(row.unitsnames);
    const auto unitsOfType = std::ranges::count_if(row.unitsnames, [&](const std::string& name) {
        return gameConfig->GetBuildingTypeFrom(name) == buildingType;
    });
    const double raw = std::ceil(static_cast<double>(unitsOfType * units * units) * parameter);
    const double luck = random.Next() / static_cast<double>(std::numeric_limits<int>::max());
    return Math::FloorToInt((1 + LuckShare * luck) * raw);
}

void PlayerStatsController::MeasurePlayArea() {
    if (saveGame)
        saveGame->playerStats.Set(PlayerProfileStat::SizeOfPlayArea,
                                  gridController->FindPlayAreaSize());
}

Routine PlayerStatsController::CountFleetNextFrame() {
    // Leaves the frame of the event first, so the total is read after the other handlers of that
    // event have run.
    co_await Frames{1};
    if (saveGame)
        saveGame->playerStats.Set(PlayerProfileStat::FleetSize, unitTools->GetTotalUnitCount());
}

void PlayerStatsController::Add(PlayerProfileStat stat, double amount) {
    if (saveGame) saveGame->playerStats.Increment(stat, amount);
}

}  // namespace vusk
