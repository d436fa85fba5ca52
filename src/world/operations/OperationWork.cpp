/*
 * Moves operations from Idle through Working to Finished, one pass per Update. Each pass first
 * indexes the working units by operation, and each operation then looks up its team there.
 * Progress is a share of the duration: the team's waiting time is credited at the start, and after
 * that the real time since the last pass. Finishing counts achievements and hotspot, sends the
 * units off and leaves the rest to the controller. The coins of the emergency bonus are refreshed
 * by a call of their own.
 */
#include "world/operations/OperationWork.h"

#include "core/audio/AudioController.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/tables/WorldTables.h"
#include "foundation/util/CalendarExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "progression/achievements/AchievementController.h"
#include "services/tracking/ITracking.h"
#include "state/SaveGame.h"
#include "tutorial/Tutorial3Controller.h"
#include "ui/labels/OperationLabel.h"
#include "world/bonuses/EmergencyBonusController.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

// Compared for equality, so an operation that needs ten vehicles does not count.
constexpr int LargeOperationUnits = 9;

constexpr std::pair<BuildingType, AchievementTask> ServiceAchievements[] = {
    {BuildingType::Firestation, AchievementTask::ResolveXFireOps},
    {BuildingType::Hospital, AchievementTask::ResolveXHospitalOps},
    {BuildingType::Policestation, AchievementTask::ResolveXPoliceOps},
    {BuildingType::Workshop, AchievementTask::ResolveXWorkshopOps},
};

std::size_t HashOf(const std::string& guid) {
    return std::hash<std::string>{}(guid);
}

DateTime SimulationNow() {
    return VuskExtensions::TruncateToMillisecond(VuskDateTime::UtcNow());
}

}  // namespace

void OperationWork::Update(SaveGame& saveGame) {
    // Must come first, since the teams of this pass are found through this index.
    IndexWorkingUnits(saveGame);
    // By position, since the list may change underneath.
    for (std::size_t position = 0; position < saveGame.operations.size(); ++position) {
        // A copy rather than a reference into the list, which handling the operation may change.
        const Operation op = saveGame.operations[position];
        if (op->state == PlayerOperationState::Idle) UpdateIdle(op, saveGame);
        // Not an else: an operation that has just started goes straight on, and finishes in the
        // same pass if the team's waiting time covers its duration.
        if (op->state == PlayerOperationState::Working) UpdateWorking(op, saveGame);
    }
}

void OperationWork::IndexWorkingUnits(const SaveGame& saveGame) {
    workingUnits.clear();
    for (const auto& unit : saveGame.units)
        if (unit->state == PlayerUnitState::Work && unit->assignedOperationGuid)
            workingUnits.push_back({HashOf(*unit->assignedOperationGuid), unit});
    // Sorted by hash for the binary search in FindTeam. Being stable, it keeps a team in the order
    // of the save.
    std::ranges::stable_sort(workingUnits, {}, &WorkingUnit::operationHash);
}

// Different guids can share a hash, so the guid itself is compared too. The state is checked again
// because a unit may have stopped work since the index was built. The team is empty if nobody is
// left.
OperationWork::Team OperationWork::FindTeam(const PlayerOperation& op) const {
    Team team;
    for (const auto& [hash, unit] :
         std::ranges::equal_range(workingUnits, HashOf(op.guid), {}, &WorkingUnit::operationHash))
        if (unit->state == PlayerUnitState::Work && unit->assignedOperationGuid == op.guid)
            team.push_back(unit);
    return team;
}

double OperationWork::ToProgress(const PlayerOperation& op, double seconds) const {
    const double duration = gameController->GetOpDuration(&op);
    // 15 seconds of 60 add 0.25. A duration of 0 counts as complete, which also avoids the
    // division.
    return duration > 0 ? seconds / duration : 1;
}

void OperationWork::UpdateIdle(const Operation& op, const SaveGame& saveGame) const {
    const Team team = FindTeam(*op);
    // Starting returns at once, so neither the despawn time nor the emergency bonus advances in
    // that pass.
    if (!team.empty() && OperationsController::IsAllRequiredUnits(*op, team, false))
        return StartWork(op, team);

    if (saveGame.isTutorial3Finished) {
        op->despawnTimeLeft -= Time::Delta();
        // The time runs down for every idle operation, but only priority ones disappear when it is
        // used up.
        if (op->isPrio && op->despawnTimeLeft <= 0) DespawnPrioOp(*op);
    }
    if (op->hasEmergencyBonus) AdvanceEmergencyBonus(op);
}

void OperationWork::StartWork(const Operation& op, const Team& team) const {
    op->state = PlayerOperationState::Working;
    // The time that the whole team has stood there, as while the game was closed, counts as work.
    const double waited = std::ranges::min(team, {}, &PlayerUnit::idleTime)->idleTime;
    op->normalizedProgress += ToProgress(*op, waited);
    // What the work did not need goes back to the units: after 40 seconds of waiting and a
    // duration of 30, each keeps 10.
    const double leftOver = std::max(0.0, waited - gameController->GetOpDuration(op.get()));
    for (const auto& unit : team) unit->idleTime = leftOver;
    // Work is measured from now on, since the wait before is already in the progress.
    op->lastSimulationUtc = SimulationNow();

    audioController->Play(Clips::StartMission);
    operations->OnOpWorkStarted(op);
}

void OperationWork::DespawnPrioOp(const PlayerOperation& op) const {
    SceneOperation* sceneOperation = gameController->FindSceneOperation(&op);
    // Without a scene object nothing happens, and as the time left stays at or below 0, the next
    // pass tries again.
    if (!sceneOperation) return;
    if (auto* label = dynamic_cast<OperationLabel*>(sceneOperation->Label())) label->Dissolve();
    operations->DestroyOperation(sceneOperation);
    operations->OnPrioOpDespawned();
}

void OperationWork::AdvanceEmergencyBonus(const Operation& op) const {
    // Asked before and after the time is updated, so that the notice goes out only on the step
    // that crosses the limit.
    const bool wasTimeUp = emergencyBonusController->IsRewardTimeUp(*op);
    // Taken from the spawn time and not summed up, so time with the game closed counts as well.
    op->emergencyBonusTime =
        static_cast<float>((VuskDateTime::UtcNow() - op->spawnTimeUtc).TotalSeconds());
    if (!wasTimeUp && emergencyBonusController->IsRewardTimeUp(*op))
        operations->OnEmergencyBonusTimeUp(op);
}

void OperationWork::UpdateEmergencyBonusCoins(const SaveGame& saveGame) const {
    for (const Operation& op : saveGame.operations) {
        // Only idle operations are updated, so the amount stays as it was once work has begun.
        if (op->state != PlayerOperationState::Idle || !op->hasEmergencyBonus) continue;
        const float coins =
            emergencyBonusController->GetRewardModifier(*op) * static_cast<float>(op->coinReward);
        // Rounds up in favour of the player: a modifier of 0.25 on 30 coins gives 8.
        op->emergencyBonusCoins = Math::Truncate<std::int64_t>(std::ceil(coins));
    }
}

void OperationWork::UpdateWorking(const Operation& op, SaveGame& saveGame) const {
    const Team team = FindTeam(*op);
    if (team.empty()) {
        Log::Warning("No units assigned to op that is in state Working. Setting op back to Idle.");
        // The progress stays, so a new team carries on from there.
        op->state = PlayerOperationState::Idle;
    } else {
        // Real time, so a long gap between two passes is credited in one step.
        const TimeSpan worked = VuskDateTime::UtcNow() - op->lastSimulationUtc;
        op->normalizedProgress += ToProgress(*op, worked.TotalSeconds());
        if (op->normalizedProgress >= 1) FinishOperation(op, team, saveGame);
    }
    // Needed after each pass, or the next one would count the same time again.
    op->lastSimulationUtc = SimulationNow();
}

void OperationWork::FinishOperation(const Operation& op, const Team& team,
                                    SaveGame& saveGame) const {
    ++saveGame.finishedOpsCount;
    if (Tutorial3Controller* tutorial = Tutorial3Controller::Instance()) {
        tutorial->CompleteTask(Tutorial3Task::_3_WaitForFirstOpFinished);
        tutorial->CompleteTask(Tutorial3Task::_7_WaitForSecondOpFinished);
    }
    CountAchievements(*op);
    DismissTeam(team);
    if (op->IsHotspotOp()) CountForHotspot(*op, saveGame);

    audioController->Play(op->isPrio ? Clips::PrioMissionComplete : Clips::SolvedMission);
    if (op->isPrio) operations->OnPrioOpSolved();
    tracking->TrackEvent("FinishOperation",
                         {{"IsPrio", op->isPrio}, {"IsHotspot", op->IsHotspotOp()}});

    // Has to come before the coins are added up, since it fills in the bonus that is read there.
    operations->ComputeComboBonusReward(*op);
    std::int64_t coins = op->coinReward;
    // A bonus in another currency is left out: 120 coins with a bonus of 30 coins count as 150,
    // with a bonus in tickets as 120.
    if (op->prioBonus && op->prioBonus->currency == CurrencyType::Coins)
        coins += op->prioBonus->amount;
    achievementController->Increment(AchievementTask::ResourceXCoins,
                                     Math::Truncate(static_cast<double>(coins)));

    // Set before the controller is told, so that listeners see a finished operation. From here on
    // Update passes it over.
    op->state = PlayerOperationState::Finished;
    operations->OnOperationFinished(op);
}

void OperationWork::CountAchievements(const PlayerOperation& op) const {
    achievementController->Increment(AchievementTask::ResolveXOps, 1);
    if (op.RequiredVehiclesCount() == LargeOperationUnits)
        achievementController->Increment(AchievementTask::ResolveXOpsWith9Vehicles, 1);
    // An operation that needs several services counts for each of them.
    for (const auto& [service, task] : ServiceAchievements)
        if (operations->IsBuildingTypeRequired(op, service))
            achievementController->Increment(task, 1);
    for (const AchievementTask task : OperationsController::WeatherTagsToAchievementTask(op))
        achievementController->Increment(task, 1);
}

void OperationWork::DismissTeam(const Team& team) const {
    // The index rises only for units that are in the scene, so they leave without gaps: if the
    // second of three is missing, the others get 0 and 1.
    for (int leaveIndex = 0; const auto& unit : team)
        if (SceneUnit* sceneUnit = unitTools->FindSceneUnit(*unit))
            sceneUnit->FinishWork(leaveIndex++);
}

// Requires an operation with a hotspot guid, which the caller has checked.
void OperationWork::CountForHotspot(const PlayerOperation& op, const SaveGame& saveGame) const {
    const auto found = std::ranges::find(saveGame.hotspots, *op.hotspotGuid, &PlayerHotspot::guid);
    if (found == saveGame.hotspots.end())
        return Log::Warning("Hotspot == null. Most likely this hotspot has finished by now.");

    // Holds the hotspot itself, as finishing it may take it out of the list that the iterator
    // points into.
    const std::shared_ptr<PlayerHotspot> hotspot = *found;
    // The present operation is included: with a maximum of 5, the fifth one finishes the hotspot.
    if (++hotspot->finishedOpsCount >= operations->MaxOpsPerHotspot())
        hotspotsController->FinishHotspot(hotspot);
    operations->OnHotspotOpFinished();
}

}  // namespace vusk
