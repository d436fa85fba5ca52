/*
 * Maps the calls that carry free-form JSON; BackendClient runs a request's MapJson to write the
 * body and a result's to read the answer.
 */
#include "platform/net/BackendJsonRequests.h"

#include "platform/net/JsonMapping.h"

namespace vusk::api {

void WritePlayerEventRequest::MapJson(JsonFields& field) {
    field("EventName", eventName);
    field("Body", body);
}

void ExecuteFunctionResult::MapJson(JsonFields& field) {
    field("FunctionName", functionName);
    field("ExecutionTimeMilliseconds", executionTimeMilliseconds);
    field("FunctionResult", functionResult);
    field("FunctionResultTooLarge", functionResultTooLarge);
    field("ExecutionError", executionError);
}

void ExecuteFunctionRequest::MapJson(JsonFields& field) {
    field("FunctionName", functionName);
    field("FunctionParameter", functionParameter);
    field("Entity", entity);
    field("GenerateEvent", generateEvent);
    // A repeat has to carry the id of the first attempt, or the backend would take it for a new
    // call.
    field("RequestId", requestId);
}

}  // namespace vusk::api
