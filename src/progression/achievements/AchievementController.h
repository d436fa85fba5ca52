#pragma once

#include <vector>

#include "platform/engine/Event.h"
#include "progression/achievements/AchievementTask.h"

namespace vusk {

/// Placeholder: it has no tiers yet.
struct Achievement {
    AchievementTask achievementTask{};
};

/// Placeholder: it counts nothing yet.
class AchievementController {
public:
    void Increment(AchievementTask /*task*/, int /*incrementBy*/) {}
    int GetStatValue(AchievementTask /*task*/) const { return 0; }

    std::vector<Achievement> achievements;
    /// With the index of the tier that was reached.
    Event<const Achievement&, int> OnNewAchievement;
};

}  // namespace vusk
