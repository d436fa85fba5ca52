#pragma once

#include <vector>

#include "progression/achievements/AchievementTask.h"

namespace vusk {

class SaveGame;
struct AchievementRewardsData;

/// A task's ladder of tiers, and where a counter stands on it. A tier's index is its position in
/// the ladder, not the row's `index` column.
struct Achievement {
    struct NewUnlock {
        bool newUnlock = false;
        int rewardIndex = 0;
    };

    /// Finds the lowest tier that is reached and not yet announced, and marks it as announced.
    NewUnlock EvaluateNewUnlock(int currentStatValue, SaveGame& saveGame) const;

    int TierCount() const { return static_cast<int>(rewardConfigs.size()); }
    /// Null for a tier that the ladder lacks.
    const AchievementRewardsData* FindTier(int index) const;
    int GetStarCount(int statValue) const;
    /// The next tier, or the last when all are reached. Null without tiers, as is the next.
    const AchievementRewardsData* GetActiveConfig(int statValue) const;
    /// The last tier reached, or the first when none is.
    const AchievementRewardsData* GetPreviousConfig(int statValue) const;
    int GetTargetValue(int statValue) const;
    int GetPreviousTargetValue(int statValue) const;

    AchievementTask achievementTask{};
    /// By rising target.
    std::vector<const AchievementRewardsData*> rewardConfigs;
};

}  // namespace vusk
