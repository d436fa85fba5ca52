#pragma once

#include "platform/engine/Event.h"

namespace vusk {

struct PlayerUnit;
struct UnitsData;

/// Counts and announces what the player does.
/// Placeholder: it counts nothing yet.
class PlayerStatsController {
public:
    void CollectOpReward() { OnCollectOpReward(); }
    void IncrementDistance(double pathLengthMeters, bool isAirUnit, const PlayerUnit& playerUnit) {
        OnIncrementDistance(pathLengthMeters, isAirUnit, playerUnit);
    }
    void PurchaseUnit(const UnitsData& /*unitsData*/) {}

    Event<> OnCollectOpReward;
    Event<double, bool, const PlayerUnit&> OnIncrementDistance;
};

}  // namespace vusk
