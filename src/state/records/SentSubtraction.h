#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/net/Json.h"

namespace vusk {

/// A subtraction of a currency that has gone to the backend and whose answer has not been handled
/// yet: it is on its way, or its answer was lost, perhaps in an earlier run of the game.
struct SentSubtraction {
    std::int64_t amount = 0;
    /// Goes with every time it is sent, so that the backend carries it out once. Empty in a file
    /// of an older game, which sent none.
    std::string requestId;
    /// What the backend's balance was when an older game sent it without an id; the backend's
    /// balance tells whether it was taken only then.
    std::optional<std::int64_t> balanceBefore;
    /// The backend refused it for good; the device is still to take the backend's balance.
    bool isRefused = false;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
