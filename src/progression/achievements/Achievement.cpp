/*
 * Places a counter on a ladder of tiers and finds the next tier to announce. A tier is reached
 * when the counter is at least its target, and the searches rely on targets that rise with the
 * index. The ladder itself is not changed here; what was announced is kept in the save game.
 */
#include "progression/achievements/Achievement.h"

#include "foundation/config/GameData.h"
#include "platform/base/Log.h"
#include "state/SaveGame.h"

namespace vusk {

Achievement::NewUnlock Achievement::EvaluateNewUnlock(int currentStatValue,
                                                      SaveGame& saveGame) const {
    AchievementSaveData& saved = saveGame.achievementSaveData;
    for (int index = 0; index < TierCount(); ++index) {
        const int target = rewardConfigs[index]->targetvalue;
        // With targets 10, 50 and 100 and a counter of 60, successive calls give index 0, then
        // index 1, then no unlock.
        if (target > currentStatValue || saved.AlreadyShown(achievementTask, index)) continue;
        saved.SetShown(achievementTask, index);
        Log::Info("Achievement unlocked: {}, targetValue: {}", achievementTask, target);
        return {true, index};
    }
    return {};
}

const AchievementRewardsData* Achievement::FindTier(int index) const {
    return index >= 0 && index < TierCount() ? rewardConfigs[index] : nullptr;
}

int Achievement::GetStarCount(int statValue) const {
    // Counts down from the top to the highest tier reached. For targets 10, 50 and 100, a counter
    // of 50 gives two stars and 49 gives one.
    int stars = TierCount();
    while (stars > 0 && statValue < rewardConfigs[stars - 1]->targetvalue) --stars;
    return stars;
}

const AchievementRewardsData* Achievement::GetActiveConfig(int statValue) const {
    for (const AchievementRewardsData* row : rewardConfigs)
        if (statValue < row->targetvalue) return row;
    // An empty ladder asks for index -1, which FindTier answers with null.
    return FindTier(TierCount() - 1);
}

const AchievementRewardsData* Achievement::GetPreviousConfig(int statValue) const {
    // Without a star the index would be -1; the maximum turns it into the first tier.
    return FindTier(std::max(GetStarCount(statValue) - 1, 0));
}

int Achievement::GetTargetValue(int statValue) const {
    const AchievementRewardsData* row = GetActiveConfig(statValue);
    return row ? row->targetvalue : 0;
}

int Achievement::GetPreviousTargetValue(int statValue) const {
    const AchievementRewardsData* row = GetPreviousConfig(statValue);
    return row ? row->targetvalue : 0;
}

}  // namespace vusk
