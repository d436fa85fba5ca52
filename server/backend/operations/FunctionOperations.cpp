/*
 * Runs a named cloud function for the logged-in player and returns its JSON result with the time
 * it took. Requests for another player, with a parameter of the wrong kind or for an unknown
 * function are refused before anything runs.
 */
#include <QElapsedTimer>

#include "platform/net/BackendJsonRequests.h"
#include "server/backend/Operations.h"
#include "server/backend/functions/CloudFunctions.h"

namespace vusk::server {
namespace {

// 4 MiB, or 4,194,304 bytes, of the result written out as JSON text.
constexpr std::size_t LargestResult = 4U << 20U;

Outcome<api::ExecuteFunctionResult> Execute(const CloudFunctions& functions, Call& call,
                                            const api::ExecuteFunctionRequest& request) {
    if (request.entity.id != call.session.entity.id)
        return Invalid("A function runs only for the player who is logged in");
    // Null passes as well, for functions called without a parameter.
    if (!request.functionParameter.is_object() && !request.functionParameter.is_null())
        return Invalid("A function's parameter is a JSON object");
    const auto* function = functions.Find(request.functionName, call.options.isDev);
    if (!function) return BackendError{BackendErrorCode::NotFound, "There is no such function"};

    QElapsedTimer timer;
    timer.start();
    api::ExecuteFunctionResult answer{.functionName = request.functionName};
    answer.functionResult = (*function)(call, request.functionParameter);
    answer.executionTimeMilliseconds = static_cast<int>(timer.elapsed());
    answer.functionResultTooLarge = DumpJson(answer.functionResult).size() > LargestResult;
    // The function has already run by now; only its result is withheld, and the flag tells the
    // caller why it is null.
    if (answer.functionResultTooLarge) answer.functionResult = nullptr;
    return answer;
}

}  // namespace

void AddFunctionOperations(Operations& operations, const CloudFunctions& functions) {
    // Binds a reference and no copy, so `functions` must outlive `operations`.
    operations.Add<api::ExecuteFunctionRequest>(std::bind_front(Execute, std::cref(functions)));
}

}  // namespace vusk::server
