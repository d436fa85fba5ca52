/*
 * Turns game events into progress on the daily and weekly challenges. Subscribe ties each event to
 * a handler, and CountUnitStates is polled instead, because it compares the units' states from
 * step to step. The handlers look up the active challenges of a task, work out an amount or a new
 * value, and pass it down to SetProgress. That is the one place where a challenge's value is
 * written, so the notification and the report of completion both hang on it.
 */
#include "progression/mastery/MasteryTaskCounter.h"

#include "backend/rewards/BackendReward.h"
#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "map/grid/GridController.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/engine/Time.h"
#include "progression/mastery/MasteryController.h"
#include "progression/mastery/MasteryTask.h"
#include "progression/profile/PlayerStatsController.h"
#include "state/SaveGame.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerUnit.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk {

using namespace MasteryTask;

void MasteryTaskCounter::Subscribe() {
    // For events where one occurrence is worth one step. The handler keeps its own copy of the
    // view, since it runs long after this call has returned.
    const auto countEach = [this](auto& event, std::string_view task) {
        event.Subscribe(this, [this, task] { Increment(task); });
    };
    countEach(hotspotsController->OnHotspotSolved, ResolveXHotspots);
    countEach(unitUpgradeTools->OnBeforeUpgradeUnit, UpgradeAnyUnit);
    countEach(buildingUpgradeTools->OnBuildingUpgrade, UpgradeAnyBuilding);
    countEach(playerStatsController->OnAfterRelocateBuilding, RelocateXBuildings);
    countEach(playerStatsController->OnAfterUnitNameChanged, RenameAnyUnit);
    countEach(playerStatsController->OnPurchaseUnit, PurchaseXNewUnits);

    // A day of the calendar counts once the backend has paid it: one that it refuses is offered
    // again, and its collect tapped again.
    rewardsController->OnRewardAnswered.Subscribe(
        this, [this](const BackendReward& reward, bool isGranted) {
            if (isGranted && reward.rewardType == BackendRewardType::DailyLoginBonus2)
                Increment(CollectLoginBonus);
        });
    // The amount arrives in 64 bits while progress is an int, hence the conversion before it is
    // counted.
    rewardsController->OnCollectOpCoins.Subscribe(this, [this](std::int64_t coins) {
        Increment(EarnXCoins, Math::Truncate(static_cast<double>(coins)));
    });
    operationsController->OnOperationFinished.Subscribe(this, &MasteryTaskCounter::CountOperation);
    operationsController->OnOpWorkStarted.Subscribe(this, &MasteryTaskCounter::CountWorkStart);
    gridController->OnAfterBuildGrid.Subscribe(this, &MasteryTaskCounter::CountGridGrowth);
    playerStatsController->OnIncrementDistance.Subscribe(this, &MasteryTaskCounter::CountRoute);
    playerStatsController->OnCollectOpReward.Subscribe(this,
                                                       &MasteryTaskCounter::CountCollectedReward);
}

// Without a valid session the result is empty, and every loop over it then does nothing. Each list
// yields at most its first match, so a second challenge of the same task in one list would not
// count.
Challenges MasteryTaskCounter::FindActiveChallenges(std::string_view task) const {
    Challenges found;
    if (!gameController->IsPlaySessionValid()) return found;
    for (const Challenges* list : {&controller.DailyChallenges(), &controller.WeeklyChallenges()}) {
        // An id begins with its task's name, which spares most look-ups in the table.
        const auto first = std::ranges::find_if(*list, [task](const ChallengeRef& challenge) {
            // For "ResolveXOps" an id beginning with "ResolveXOpsWithUnitY" passes the first test
            // as well; the comparison with the row's task turns it away.
            return challenge->dataId.starts_with(task) && challenge->GetMasteryTask() == task;
        });
        if (first != list->end()) found.push_back(*first);
    }
    return found;
}

void MasteryTaskCounter::Increment(std::string_view task, int amount) {
    if (!controller.GetPlayerMasterySet()) Log::Warning("saveGame == null");
    for (const auto& challenge : FindActiveChallenges(task)) Increment(challenge, amount);
}

// Zero and negative amounts are dropped. The addition saturates because a challenge goes on
// counting past its target, and a wrapped sum would be negative.
void MasteryTaskCounter::Increment(const ChallengeRef& challenge, int amount) {
    if (amount > 0) SetProgress(challenge, Math::SaturatingAdd(challenge->value, amount));
}

void MasteryTaskCounter::SetProgress(const ChallengeRef& challenge, int value) {
    // An equal value ends here too, so listeners hear only of real growth.
    if (value <= challenge->value) return;
    // Has to be read before the value changes. Comparing it with the state afterwards finds the
    // one step that completes the challenge, so further progress does not report it as solved
    // again.
    const bool wasCompleted = controller.IsCompleted(*challenge);
    challenge->value = value;
    controller.OnChallengeProgressChanged(challenge);
    if (!wasCompleted && controller.IsCompleted(*challenge)) controller.ReportSolved(challenge);
}

// The plain count needs no table row and comes first; the tasks about units and buildings are
// skipped when the operation has none.
void MasteryTaskCounter::CountOperation(const std::shared_ptr<PlayerOperation>& operation) {
    Increment(ResolveXOps);
    const OperationsData* row = operation->Data2();
    if (!row) return;
    // Counts the operation's listed units that belong to one building type. If two of three names
    // belong to it, a challenge about operations with that building gains 1, while one about
    // operating its units gains 2.
    const auto unitsOf = [&](BuildingType type) {
        return static_cast<int>(
            std::ranges::count_if(row->unitsnames, [&](const std::string& name) {
                return gameConfig->GetBuildingTypeFrom(name) == type;
            }));
    };
    for (const auto& challenge : FindActiveChallenges(ResolveXOpsWithBuildingY))
        if (unitsOf(challenge->buildingType) > 0) Increment(challenge, 1);
    for (const auto& challenge : FindActiveChallenges(ResolveXOpsWithUnitY))
        if (std::ranges::count(row->unitsnames, challenge->unitName) > 0) Increment(challenge, 1);
    for (const auto& challenge : FindActiveChallenges(OperateXUnitsOfBuildingY))
        Increment(challenge, unitsOf(challenge->buildingType));
}

void MasteryTaskCounter::CountWorkStart(const std::shared_ptr<PlayerOperation>& operation) {
    for (const auto& challenge : FindActiveChallenges(StartXOpsWithinYSecondsOfAppearance)) {
        const TimeSpan age = VuskDateTime::UtcNow() - operation->spawnTimeUtc;
        // The limit itself is too late: with 30 seconds allowed, a start after 29.9 counts and one
        // after exactly 30 does not.
        if (age.TotalSeconds() < challenge->Data()->secondarycount) Increment(challenge, 1);
    }
}

void MasteryTaskCounter::CountCollectedReward() {
    // The new reward is entered before the counting below, so it is part of its own window. At the
    // cap of 30 the oldest time drops off the back, and no more than 30 rewards can be found in a
    // window.
    collectedOpsRewardsTimestamps.push_front(Time::Real());
    if (collectedOpsRewardsTimestamps.size() > MaxCollectedOpsTimestamps)
        collectedOpsRewardsTimestamps.pop_back();

    for (const auto& challenge : FindActiveChallenges(EarnXRewardsInUnderYSeconds)) {
        const double seconds = challenge->Data()->secondarycount;
        const auto recent =
            std::ranges::count_if(collectedOpsRewardsTimestamps,
                                  [seconds](double time) { return Time::Real() - time < seconds; });
        // The progress stays where it is until the window holds enough rewards, then jumps to the
        // target. With a target of 3 in 60 seconds, rewards 0, 20 and 70 seconds old make only 2;
        // had the last been 50 seconds old, the challenge would be complete.
        const int target = controller.GetRepititionsCount(*challenge);
        if (recent >= target) SetProgress(challenge, target);
    }
}

void MasteryTaskCounter::CountGridGrowth() {
    for (const auto& challenge : FindActiveChallenges(ExpandPlayAreaByXCells)) {
        const auto cells = static_cast<int>(gridController->FindDiscoveredPlayAreaCells().size());
        // The exchange stores the new size and hands back the old one: from 40 cells to 46 it adds
        // 6 and remembers 46. A smaller grid leaves the stored size alone, so cells that come back
        // are not counted twice.
        if (cells > challenge->gridSize)
            Increment(challenge, cells - std::exchange(challenge->gridSize, cells));
    }
}

void MasteryTaskCounter::CountRoute(double pathLengthMeters, bool /*isAirUnit*/,
                                    const PlayerUnit& unit) {
    // Each route is rounded by itself, so one of 0.4 metres adds nothing, however often it is
    // driven.
    const int meters = Math::RoundToInt(pathLengthMeters);
    Increment(DriveXDistance, meters);
    for (const auto& challenge : FindActiveChallenges(DriveXDistanceWithBuildingYUnits))
        if (const UnitsData* row = unit.Data2();
            row && row->buildingtype == challenge->buildingType)
            Increment(challenge, meters);
}

void MasteryTaskCounter::CountUnitStates(const SaveGame& saveGame) {
    int onPatrol = 0;
    bool hasParkedUnits = false;
    for (const auto& unit : saveGame.units) {
        if (unit->state == PlayerUnitState::Patrol) ++onPatrol;
        if (unit->state == PlayerUnitState::IdleAtBuilding) hasParkedUnits = true;
    }
    // The most units seen on patrol at one time is what counts, not a sum over steps: 3 and later
    // 2 leave the progress at 3.
    if (onPatrol > 0)
        for (const auto& challenge : FindActiveChallenges(HaveXUnitsOnPatrol))
            SetProgress(challenge, onPatrol);
    // Counts only the change from some parked units to none; staying without any adds nothing
    // more. The flag starts as false, so a first step without parked units does not count either.
    if (hadParkedUnitsLastFixedUpdate && !hasParkedUnits) Increment(HaveXTimesNoParkedUnits);
    // Must follow the comparison, which needs the state of the previous step.
    hadParkedUnitsLastFixedUpdate = hasParkedUnits;
}

}  // namespace vusk
