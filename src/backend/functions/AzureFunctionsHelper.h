#pragma once

#include <functional>
#include <string>

#include "platform/engine/Owner.h"
#include "platform/net/JsonMapping.h"

/// The gateway to the backend's cloud functions. Exactly one of a call's two callbacks runs, unless
/// the owner is gone by then; either may be absent. A function that runs and refuses is a success
/// here: its record says so. Nothing is queued or retried.
namespace vusk::AzureFunctionsHelper {

/// Told, when a call brought no result, whether the backend refused the call itself, which then
/// changed nothing. Otherwise no answer came, or none that reads, and the backend may have acted.
using Failed = std::function<void(bool isRefused)>;

namespace detail {
/// Decodes the result and hands it on, or says why it cannot be decoded.
using Delivery = std::function<Result<>(const Json& result, const std::string& text)>;

/// `requestId` is empty for a call that may be carried out each time it is made.
void Execute(const Owner* owner, const std::string& functionName, Json parameters, Delivery deliver,
             Failed onFailure, std::string requestId = {});
}  // namespace detail

/// Also hands over the result as JSON text, for decoding a second record from it. With a request
/// id, the backend carries the call out once, as `ExecuteFunctionOnce`.
template <class T>
void ExecuteFunction(const Owner* owner, const std::string& functionName, Json parameters,
                     std::function<void(const T&, const std::string&)> onSuccess,
                     std::function<void()> onFailure = {}, std::string requestId = {}) {
    auto deliver = [onSuccess = std::move(onSuccess)](const Json& result, const std::string& text) {
        T record{};
        auto read = FromJson(result, record);
        if (read && onSuccess) onSuccess(record, text);
        return read;
    };
    Failed failed;
    if (onFailure) failed = [onFailure = std::move(onFailure)](bool) { onFailure(); };
    detail::Execute(owner, functionName, std::move(parameters), std::move(deliver),
                    std::move(failed), std::move(requestId));
}

template <class T>
void ExecuteFunction(const Owner* owner, const std::string& functionName, Json parameters,
                     std::function<void(const T&)> onSuccess = {},
                     std::function<void()> onFailure = {}) {
    ExecuteFunction<T>(
        owner, functionName, std::move(parameters),
        [onSuccess = std::move(onSuccess)](const T& record, const std::string& /*text*/) {
            if (onSuccess) onSuccess(record);
        },
        std::move(onFailure));
}

/// A call that changes what the player holds, with the id that it keeps for every time it is
/// made: the backend carries it out once and answers a repeat as it answered the first. Without
/// an id, it is carried out each time.
template <class T>
void ExecuteFunctionOnce(const Owner* owner, const std::string& functionName, Json parameters,
                         std::string requestId, std::function<void(const T&)> onSuccess,
                         Failed onFailure) {
    auto deliver = [onSuccess = std::move(onSuccess)](const Json& result, const std::string&) {
        T record{};
        auto read = FromJson(result, record);
        if (read && onSuccess) onSuccess(record);
        return read;
    };
    detail::Execute(owner, functionName, std::move(parameters), std::move(deliver),
                    std::move(onFailure), std::move(requestId));
}

}  // namespace vusk::AzureFunctionsHelper
