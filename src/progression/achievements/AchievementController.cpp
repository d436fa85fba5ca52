/*
 * Counts the player's progress on each task and announces the tiers it reaches. The ladders are
 * built once from the config, while the counters and the marks of announced tiers live in the
 * loaded save game. An increment goes into the save game first, then a new tier is looked for, and
 * last the change is signalled. After loading, tiers that the stored counters already reach are
 * announced as well. Until a save game is there, the queries answer with 0 or null.
 */
#include "progression/achievements/AchievementController.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "foundation/config/tables/FindFirst.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"

namespace vusk {
namespace {

/// The first day of play is the first of a streak.
int InitialStatValue(AchievementTask task) {
    return task == AchievementTask::XConsecutiveLogins ? 1 : 0;
}

int SumUnitLevels(const SaveGame& saveGame) {
    int sum = 0;
    // The maps of the single areas count only when this one is empty, so that no level is taken
    // from both.
    if (!saveGame.unitUpgrades.empty()) {
        for (const auto& [unitName, upgrade] : saveGame.unitUpgrades)
            sum += saveGame.GetHighestUnitLevel(unitName, true);
        return sum;
    }
    for (const auto* area :
         {&saveGame.unitUpgradesArea0, &saveGame.unitUpgradesArea1, &saveGame.unitUpgradesArea2})
        for (const auto& [unitName, upgrade] : *area)
            if (upgrade) sum += upgrade->level;
    return sum;
}

}  // namespace

void AchievementController::Initialize() {
    saveGameManager->OnSaveGameLoaded.Subscribe(
        this, [this](const std::shared_ptr<SaveGame>& loaded) { saveGame = loaded; });
    BuildAchievements();
    // Registered ahead of the retroactive award, since that one reads the counter which this one
    // may fill.
    gameController->RegisterSaveGameAndAllScenesLoaded(this,
                                                       [this] { CountUpgradesOfOldSaveGame(); });
    gameController->RegisterSaveGameAndAllScenesLoaded(
        this, [this] { RetroactivelyAwardAchievements(); });
}

void AchievementController::BuildAchievements() {
    for (const AchievementTask task : EnumValues<AchievementTask>()) {
        // The skipped task gets no entry in achievements, so Find has no ladder to return for it.
        if (task == AchievementTask::StartXNewAreas) {
            Log::Warning("Achievement {} is obsolete. Skipping", task);
            continue;
        }
        Achievement& achievement = achievements.emplace_back();
        achievement.achievementTask = task;
        // The rows are taken in the order of the table, so those of one task must stand there by
        // rising target, as Achievement expects. The ladder points into the config, whose rows
        // must stay in place as long as the ladders are used.
        for (const AchievementRewardsData& row : gameConfig->achievementRewards)
            if (row.achievementtask == task) achievement.rewardConfigs.push_back(&row);
        if (achievement.rewardConfigs.empty()) Log::Error("Achievement {} has no tiers.", task);
    }
}

void AchievementController::CountUpgradesOfOldSaveGame() {
    constexpr auto Task = AchievementTask::UpgradeXVehicles;
    // Acts only while the counter is 0, so that levels already counted are not added a second
    // time.
    if (!saveGame || GetStatValue(Task) != 0) return;
    const int count = SumUnitLevels(*saveGame);
    if (count == 0) return;
    // No tier is announced at this point; RetroactivelyAwardAchievements goes by the stored
    // counter and does that.
    saveGame->achievementSaveData.Increment(Task, 0, count);
    OnStatChanged(Task);
}

void AchievementController::Increment(AchievementTask task, int incrementBy) {
    if (!saveGame) return Log::Warning("saveGame == null");
    saveGame->achievementSaveData.Increment(task, InitialStatValue(task), incrementBy);
    // The counter must be stored before this, since the tier is judged by its new value. One call
    // announces at most one tier: when a step from 5 to 60 passes the targets 10 and 50, the first
    // is announced now and the second at the next increment or retroactive award.
    if (const Achievement* achievement = Find(task))
        AnnounceNextTier(*achievement, GetStatValue(task));
    OnStatChanged(task);
}

void AchievementController::RetroactivelyAwardAchievements() {
    if (!saveGame) return;
    for (const Achievement& achievement : achievements) {
        // Passes 0 here and not InitialStatValue, so that a login streak with nothing stored is
        // not taken as a first day already counted.
        const int stored = saveGame->achievementSaveData.GetValue(achievement.achievementTask, 0);
        while (AnnounceNextTier(achievement, stored)) continue;
    }
}

bool AchievementController::AnnounceNextTier(const Achievement& achievement, int statValue) {
    // Dereferences the save game, so callers must have checked that there is one, as both
    // Increment and RetroactivelyAwardAchievements do.
    const auto [isNew, rewardIndex] = achievement.EvaluateNewUnlock(statValue, *saveGame);
    if (isNew) OnNewAchievement(achievement, rewardIndex);
    return isNew;
}

const Achievement* AchievementController::Find(AchievementTask task) const {
    return FindFirst(achievements, &Achievement::achievementTask, task);
}

int AchievementController::GetStatValue(AchievementTask task) const {
    // The initial value applies only with a save game; without one even the login streak stands at
    // 0.
    return saveGame ? saveGame->achievementSaveData.GetValue(task, InitialStatValue(task)) : 0;
}

int AchievementController::GetStatValue(const Achievement& achievement) const {
    return GetStatValue(achievement.achievementTask);
}

int AchievementController::GetStarCount(AchievementTask task) const {
    const Achievement* achievement = Find(task);
    // A task without a ladder has no stars, and neither has any task before the save game is
    // loaded.
    return achievement ? GetStarCount(*achievement) : 0;
}

int AchievementController::GetStarCount(const Achievement& achievement) const {
    return saveGame ? achievement.GetStarCount(GetStatValue(achievement)) : 0;
}

int AchievementController::GetTargetValue(const Achievement& achievement) const {
    return saveGame ? achievement.GetTargetValue(GetStatValue(achievement)) : 0;
}

int AchievementController::GetPreviousOrFirstTargetValue(const Achievement& achievement) const {
    return saveGame ? achievement.GetPreviousTargetValue(GetStatValue(achievement)) : 0;
}

const AchievementRewardsData* AchievementController::GetActiveConfig(
    const Achievement& achievement) const {
    // Null has two causes here, a missing save game or a ladder without tiers.
    // AbstractAchievementDisplay hides its reward in both cases.
    return saveGame ? achievement.GetActiveConfig(GetStatValue(achievement)) : nullptr;
}

const AchievementRewardsData* AchievementController::GetPreviousConfig(
    const Achievement& achievement) const {
    return saveGame ? achievement.GetPreviousConfig(GetStatValue(achievement)) : nullptr;
}

}  // namespace vusk
