#pragma once

#include "platform/engine/Inject.h"

namespace vusk {

class GameConfig;
class GameController;
struct EmergencyBonusTiersData;
struct PlayerOperation;

/// Says where an operation stands in its emergency bonus: extra coins for sending units quickly,
/// which fall segment by segment while it waits. There is none while the play session is invalid.
class EmergencyBonusController {
public:
    /// In seconds.
    float TimeAllSegments() const;
    /// From 0 at the spawn to 1 at the end of the last segment.
    float GetRewardProgress(const PlayerOperation& playerOperation) const;
    /// Null once the time is up.
    const EmergencyBonusTiersData* GetRewardSegment(const PlayerOperation& playerOperation) const;
    /// The bonus as a fraction of the operation's coins.
    float GetRewardModifier(const PlayerOperation& playerOperation) const;
    bool IsRewardTimeUp(const PlayerOperation& playerOperation) const;

private:
    Inject<GameConfig> gameConfig;
    Inject<GameController> gameController;
};

}  // namespace vusk
