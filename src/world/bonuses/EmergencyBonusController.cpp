/*
 * Compares the time an operation has used up with the configured tiers. The progress measures it
 * against the sum of all tiers, while the segment and its modifier come from walking the tiers
 * from last to first.
 */
#include "world/bonuses/EmergencyBonusController.h"

#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Math.h"
#include "state/records/PlayerOperation.h"

namespace vusk {

float EmergencyBonusController::TimeAllSegments() const {
    float total = 0;
    for (const EmergencyBonusTiersData& tier : gameConfig->emergencyBonusTiers) total += tier.time;
    return total;
}

float EmergencyBonusController::GetRewardProgress(const PlayerOperation& playerOperation) const {
    if (!gameController->IsPlaySessionValid()) return 0;
    const float total = TimeAllSegments();
    // Without tiers, or with a total of 0, the time counts as up from the start.
    return total > 0 ? Math::Clamp01(playerOperation.emergencyBonusTime / total) : 1;
}

const EmergencyBonusTiersData* EmergencyBonusController::GetRewardSegment(
    const PlayerOperation& playerOperation) const {
    if (!gameController->IsPlaySessionValid()) return nullptr;
    const auto& tiers = gameConfig->emergencyBonusTiers;
    float segmentEnd = 0;
    // The last tier in the table is the first to run. With times of 10, 20 and 30, the segments
    // end at 30, 50 and 60 seconds: a time of 35 falls into the middle tier, and 60 into none.
    for (auto tier = tiers.end(); tier != tiers.begin();) {
        segmentEnd += (--tier)->time;
        if (segmentEnd > playerOperation.emergencyBonusTime) return &*tier;
    }
    return nullptr;
}

float EmergencyBonusController::GetRewardModifier(const PlayerOperation& playerOperation) const {
    const EmergencyBonusTiersData* segment = GetRewardSegment(playerOperation);
    return segment ? segment->rewardmodifier : 0;
}

bool EmergencyBonusController::IsRewardTimeUp(const PlayerOperation& playerOperation) const {
    return GetRewardProgress(playerOperation) >= 1;
}

}  // namespace vusk
