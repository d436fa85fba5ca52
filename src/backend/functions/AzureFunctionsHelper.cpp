/*
 * Sends a cloud function call and sorts its outcome into a delivered result or a reported failure.
 * An answer from the backend is not yet a success: it must also fit the size limit, be non-null
 * and decode through the caller's Delivery.
 */
#include "backend/functions/AzureFunctionsHelper.h"

#include "platform/base/Log.h"
#include "platform/net/BackendClient.h"
#include "platform/net/BackendJsonRequests.h"

namespace vusk::AzureFunctionsHelper::detail {
namespace {

Result<> Receive(const api::ExecuteFunctionResult& answer, const Delivery& deliver) {
    // Tested before the null check, so an oversized answer is reported as such and not as a
    // missing result.
    if (answer.functionResultTooLarge)
        return Failure{"its answer exceeded the size that the backend can return"};

    const std::string text = DumpJson(answer.functionResult);
    Log::Info("The {} function took {}ms to complete", answer.functionName,
              answer.executionTimeMilliseconds);
    Log::Info("Result: {}", text);
    if (answer.functionResult.is_null()) return Failure{"it returned no result"};
    // The Delivery both decodes and runs the caller's success callback; a decoding failure comes
    // back as this function's own.
    return deliver(answer.functionResult, text);
}

}  // namespace

void Execute(const Owner* owner, const std::string& functionName, Json parameters, Delivery deliver,
             Failed onFailure, std::string requestId) {
    const Inject<BackendClient> backend;
    backend->Send(
        owner,
        api::ExecuteFunctionRequest{.functionName = functionName,
                                    .functionParameter = std::move(parameters),
                                    .entity = backend->Entity(),
                                    .generateEvent = false,
                                    .requestId = std::move(requestId)},
        [functionName, deliver = std::move(deliver),
         onFailure](const api::ExecuteFunctionResult& answer) {
            const auto received = Receive(answer, deliver);
            if (received) return;
            Log::Error("The {} function failed: {}. {}", functionName, received.Error(),
                       answer.executionError);
            // False because the backend accepted the call: the function may have run and changed
            // something even though its result is unusable.
            if (onFailure) onFailure(false);
        },
        [functionName, onFailure](const BackendError& error) {
            Log::Error("Unable to retrieve data from {}: {}", functionName, error.Report());
            // Here the error itself tells a refused call from one whose fate is unknown.
            if (onFailure) onFailure(error.IsRefusal());
        });
}

}  // namespace vusk::AzureFunctionsHelper::detail
