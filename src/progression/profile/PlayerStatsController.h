#pragma once

#include "platform/engine/Event.h"

namespace vusk {

/// Counts and announces what the player does.
/// Placeholder: it counts nothing yet.
class PlayerStatsController {
public:
    void CollectOpReward() { OnCollectOpReward(); }

    Event<> OnCollectOpReward;
};

}  // namespace vusk
