#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/net/Json.h"
#include "progression/achievements/AchievementTask.h"

namespace vusk {

/// The player's achievement counters, and which of their tiers have been announced.
class AchievementSaveData {
public:
    /// A counter that was never raised stands at `initialValue`.
    int GetValue(AchievementTask task, int initialValue) const {
        return stats.ValueOr(task, initialValue);
    }
    void Increment(AchievementTask task, int initialValue, int incrementBy);

    /// Announcing a tier covers those below it.
    bool AlreadyShown(AchievementTask task, int index) const;
    void SetShown(AchievementTask task, int index) { unlockedAchievements[task] = index; }

    void MapJson(JsonFields& field);

private:
    OrderedMap<AchievementTask, int> stats;
    OrderedMap<AchievementTask, int> unlockedAchievements;
};

/// A tier that was reached and whose reward has not been collected yet.
struct PendingAchievementReward {
    AchievementTask task = AchievementTask::OwnXBuildings;
    int index = 0;

    void MapJson(JsonFields& field);
    bool operator==(const PendingAchievementReward&) const = default;
};

}  // namespace vusk
