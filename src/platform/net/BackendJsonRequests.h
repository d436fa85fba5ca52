#pragma once

#include <nlohmann/json.hpp>

#include "platform/net/BackendRequests.h"
#include "platform/net/Json.h"

/// The backend's calls that carry free-form JSON.
namespace vusk::api {

struct WritePlayerEventRequest {
    static constexpr const char* Operation = "WritePlayerEvent";
    using Answer = EmptyResult;

    std::string eventName;
    /// An object, or null.
    Json body;

    void MapJson(JsonFields& field);
};

struct ExecuteFunctionResult {
    std::string functionName;
    int executionTimeMilliseconds = 0;
    /// Null when the function failed or its result is too large.
    Json functionResult;
    bool functionResultTooLarge = false;
    std::string executionError;

    void MapJson(JsonFields& field);
};

/// Runs a cloud function. The game calls them through `AzureFunctionsHelper`.
struct ExecuteFunctionRequest {
    static constexpr const char* Operation = "ExecuteFunction";
    using Answer = ExecuteFunctionResult;

    std::string functionName;
    /// An object, or null.
    Json functionParameter;
    EntityKey entity;
    bool generateEvent = false;
    /// Set for a call that changes what the player holds: the same for every time the same call is
    /// sent, so that the backend carries it out once.
    std::string requestId;

    void MapJson(JsonFields& field);
};

}  // namespace vusk::api
