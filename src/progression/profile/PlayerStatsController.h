#pragma once

#include "platform/engine/Event.h"

namespace vusk {

struct PlayerUnit;

/// Counts and announces what the player does.
/// Placeholder: it counts nothing yet.
class PlayerStatsController {
public:
    void CollectOpReward() { OnCollectOpReward(); }
    void IncrementDistance(double pathLengthMeters, bool isAirUnit, const PlayerUnit& playerUnit) {
        OnIncrementDistance(pathLengthMeters, isAirUnit, playerUnit);
    }

    Event<> OnCollectOpReward;
    Event<double, bool, const PlayerUnit&> OnIncrementDistance;
};

}  // namespace vusk
