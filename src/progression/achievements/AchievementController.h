#pragma once

#include "progression/achievements/AchievementTask.h"

namespace vusk {

/// Placeholder: it counts nothing yet.
class AchievementController {
public:
    void Increment(AchievementTask /*task*/, int /*incrementBy*/) {}
    int GetStatValue(AchievementTask /*task*/) const { return 0; }
};

}  // namespace vusk
