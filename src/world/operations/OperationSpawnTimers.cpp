/*
 * Answers two questions for each area: how much room there is for more operations, and when the
 * next one is due. Room is the smaller of a limit from discovered cells and one from units, each
 * less what unfinished operations already use. The due time is a random wait divided by a speed
 * that grows with the area's cells. Nothing is spawned here; the times are only stored for the
 * caller to compare.
 */
#include "world/operations/OperationSpawnTimers.h"

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "foundation/settings/ITitleData.h"
#include "map/areas/PlayAreasController.h"
#include "map/grid/GridController.h"
#include "platform/base/Math.h"
#include "platform/engine/Random.h"
#include "state/SaveGame.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

/// In single precision, where 0.1 × 30 is 3 and not a little more.
int ScaleUp(double factor, std::ptrdiff_t count) {
    // Rounds up, so that even a single cell at a density of 0.5 leaves room for one operation.
    return Math::CeilToInt(static_cast<float>(factor) * static_cast<float>(count));
}

// Finished operations may still be in the list but take up no room.
bool IsOpenIn(const PlayerOperation& op, int playArea, const PlayAreasController& areas) {
    return op.state != PlayerOperationState::Finished &&
           areas.IsSamePlayArea(op.playArea, playArea);
}

}  // namespace

// The result can be negative when either limit is exceeded, so callers should test for more than
// 0.
int OperationSpawnTimers::OpsUntilLimit(int playArea) const {
    if (!gameController->IsMainTutorialFinished()) return 0;
    return std::min(OpsUntilAreaLimit(playArea), OpsUntilUnitLimit(playArea));
}

int OperationSpawnTimers::OpsUntilAreaLimit(int playArea) const {
    // The cells of a merged partner do not count, although its operations do.
    const auto cells = std::ranges::count_if(
        gridController->FindDiscoveredPlayAreaCells(),
        [playArea](const auto& cell) { return cell->PlayArea() == playArea; });
    // With 11 cells at 0.5 the limit is 6; four open operations leave 2.
    int room = ScaleUp(titleData->GetDouble("OperationsSpawnDensity", 0.5), cells);
    for (const auto& op : gameController->GetSaveGame()->operations)
        if (IsOpenIn(*op, playArea, *playAreasController)) --room;
    return room;
}

int OperationSpawnTimers::OpsUntilUnitLimit(int playArea) const {
    // Measured in vehicles, not operations: four units at factor 3 allow 12, and open operations
    // that need 5 and 4 leave 3.
    int room = ScaleUp(titleData->GetDouble("OperationsSpawnUnitFactor", 3),
                       std::ssize(unitTools->FindUnitsInArea(playArea, true)));
    for (const auto& op : operationsController->FindAllOperations(false))
        if (IsOpenIn(*op, playArea, *playAreasController)) room -= op->RequiredVehiclesCount();
    return room;
}

// The tutorial is checked here as well, because the 0 from OpsUntilLimit would not stop a priority
// operation that is due.
bool OperationSpawnTimers::ShouldSpawnMoreOps(int playArea) const {
    return gameController->IsMainTutorialFinished() &&
           (OpsUntilLimit(playArea) > 0 ||
            VuskDateTime::UtcNow() > gameController->GetSaveGame()->timeNextPrioOp);
}

// The first question about an area rolls its time, and later ones get the same answer until it is
// rolled or set again.
double OperationSpawnTimers::GetNextSpawnTime(int playArea) {
    if (!timeNextSpawnPerArea.contains(playArea)) RollNextSpawnTime(playArea);
    return timeNextSpawnPerArea[playArea];
}

void OperationSpawnTimers::RollNextSpawnTime(int playArea) {
    const float wait = Random::Range(0.0F, gameConfig->OperationsSpawnRandomInterval()) +
                       gameConfig->OperationsSpawnInterval();
    float relativeSpeedUp = 0;
    // A wait of 60 at speed 2 becomes 30. The relative speed-up is of no use here, but the call
    // needs somewhere to put it.
    SetNextSpawnTimeNow(playArea, wait / GetSpawnTimerSpeed(playArea, relativeSpeedUp));
}

void OperationSpawnTimers::SetNextSpawnTimeNow(int playArea, float delay) {
    timeNextSpawnPerArea[playArea] = Time::Game() + delay;
}

// Clearing first drops areas that are no longer in the merged list. One that is asked for later
// gets its time from GetNextSpawnTime.
void OperationSpawnTimers::ResetAllSpawnTimers() {
    timeNextSpawnPerArea.clear();
    for (const int playArea : playAreasController->MergedPlayAreas()) RollNextSpawnTime(playArea);
    hotspotsController->RollNextHotspotCheckTime();
}

float OperationSpawnTimers::GetSpawnTimerSpeed(int playArea, float& relativeSpeedUp) const {
    // At least 1, since the cell count is divided by it below.
    const int cellsForMaxSpeed =
        std::max(1, titleData->GetInt("operationsSpawnSpeedMaxCells", 160));
    const auto maxSpeed = static_cast<float>(titleData->GetDouble("operationsSpawnSpeedMax", 3));
    const auto cells = static_cast<float>(gridController->FindPlayAreaCellCount(playArea));
    relativeSpeedUp = Math::Clamp01(cells / static_cast<float>(cellsForMaxSpeed));
    // With the defaults, 80 cells are half of 160, which gives speed 2. From 160 cells on it stays
    // at 3.
    return Math::Lerp(1.0F, maxSpeed, relativeSpeedUp);
}

}  // namespace vusk
