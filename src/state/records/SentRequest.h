#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "platform/net/Json.h"

namespace vusk {

/// A request that changes what the player holds on the backend and whose answer has not been
/// handled yet: it waits for its turn, is on its way, or its answer was lost, perhaps in an earlier
/// run of the game.
struct SentRequest {
    /// Goes with every time it is sent, so that the backend carries it out once.
    std::string requestId;
    /// What kind of request it is: the operation or the cloud function that it calls.
    std::string kind;
    /// What it sends besides its id.
    Json parameters;

    void MapJson(JsonFields& field);
};

}  // namespace vusk
