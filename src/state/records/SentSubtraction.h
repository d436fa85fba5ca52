#pragma once

#include <cstdint>
#include <optional>

#include "platform/net/Json.h"

namespace vusk {

/// A subtraction of a currency that has gone to the backend and whose outcome is not known yet: it
/// is on its way, or its answer was lost, perhaps in an earlier run of the game.
struct SentSubtraction {
    std::int64_t amount = 0;
    /// The backend's balance when it was sent. Without it nothing tells whether it was taken.
    std::optional<std::int64_t> balanceBefore;
    /// The backend refused it for good; the device is still to take the backend's balance.
    bool isRefused = false;

    bool IsShownTakenBy(std::int64_t balance) const {
        return balanceBefore && balance == *balanceBefore - amount;
    }
    void MapJson(JsonFields& field);
};

}  // namespace vusk
