/*
 * Sorts failures into refusals and the rest, prints them for the log and maps the three members
 * that travel; the client fills in `operation` and `retryAfterSeconds` itself.
 */
#include "platform/net/BackendError.h"

#include "platform/net/JsonMapping.h"

namespace vusk {

bool BackendError::IsRefusal() const {
    using enum BackendErrorCode;
    // A list of exceptions: a code added to the enum counts as a refusal until it is named here.
    return code != ConnectionError && code != UnreadableAnswer && code != Unknown &&
           code != NotLoggedIn && code != SessionExpired && code != TryAgainLater;
}

std::string BackendError::Report() const {
    std::string report = fmt::format("{} [{}]: {}", operation, code, message);
    for (const auto& [name, values] : details)
        report += fmt::format("; {}: {}", name, Text::Join(values, ", "));
    return report;
}

void BackendError::MapJson(JsonFields& field) {
    field("ErrorCode", code);
    field("ErrorMessage", message);
    field("ErrorDetails", details);
}

}  // namespace vusk
