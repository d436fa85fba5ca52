#pragma once

#include <cstdint>

#include "platform/engine/Event.h"

namespace vusk {

/// Placeholder: there are no challenges or milestones yet.
class MasteryController {
public:
    std::int64_t MasteryLevel() const { return 0; }

    Event<int> OnAfterClaimMilestone;
};

}  // namespace vusk
