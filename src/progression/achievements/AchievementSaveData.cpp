/*
 * Reads and raises counters that fall back on a start value, and maps the counters and pending
 * rewards to JSON fields.
 */
#include "progression/achievements/AchievementSaveData.h"

#include "platform/base/Math.h"
#include "platform/net/JsonMapping.h"

namespace vusk {

void AchievementSaveData::Increment(AchievementTask task, int initialValue, int incrementBy) {
    stats[task] = Math::SaturatingAdd(GetValue(task, initialValue), incrementBy);
}

bool AchievementSaveData::AlreadyShown(AchievementTask task, int index) const {
    // With nothing stored the default of -1 leaves even tier 0 unshown; with 2 stored, tiers 0 to
    // 2 count as shown.
    return index <= unlockedAchievements.ValueOr(task, -1);
}

void AchievementSaveData::MapJson(JsonFields& field) {
    field("stats", stats);
    field("unlockedAchievements", unlockedAchievements);
}

void PendingAchievementReward::MapJson(JsonFields& field) {
    field("Task", task);
    field("Index", index);
}

}  // namespace vusk
