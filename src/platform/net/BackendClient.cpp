#include "platform/net/BackendClient.h"

#include <algorithm>

#include "platform/base/Clock.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

/// Read at once, not as the frame began: a ticket runs out between frames too.
TimeSpan Monotonic() {
    return Engine::Current().DeviceClock().Monotonic();
}

/// Whoever refused it, the backend or a server in front of it, may say when to try again.
BackendError ReadRefusal(const HttpResponse& response) {
    if (response.status == 0) return {BackendErrorCode::ConnectionError, response.error};
    BackendError error;
    const bool isBackendsOwn = FromJsonText(response.body, error) && !error.message.empty();
    if (!isBackendsOwn) error = {BackendErrorCode::Unknown, response.ErrorText()};
    // Only the form in seconds: a server of this game never sends a date.
    const auto retryAfter = FindHeader(response.headers, "Retry-After");
    error.retryAfterSeconds = std::max(0, Text::ParseInt(retryAfter.value_or("")).value_or(0));
    return error;
}

/// An answer is wrapped in {"Data": ...}, so that the JSON of a proxy or a hotspot's login page is
/// never taken for an empty save game or inventory.
std::optional<BackendError> ReadAnswer(const HttpResponse& response,
                                       const std::function<void(JsonFields&)>& read) {
    if (!response.IsSuccess()) return ReadRefusal(response);

    const auto json = ParseJson(response.body);
    if (!json || !JsonMember(*json, "Data").is_object())
        return BackendError{BackendErrorCode::UnreadableAnswer, "The answer is not the backend's"};
    JsonFields field(JsonMember(*json, "Data"));
    read(field);
    if (field.Outcome()) return std::nullopt;
    return BackendError{BackendErrorCode::UnreadableAnswer, field.Outcome().Error()};
}

}  // namespace

void BackendClient::Post(const Owner* owner, const char* operation, const Mapping& writeRequest,
                         Reply reply) {
    Json body = Json::object();
    JsonFields field(body);
    writeRequest(field);

    HttpRequest request{
        .method = "POST",
        .url = settings->Get(ServerUrlSetting) + api::PathPrefix + operation,
        .headers = {{"Content-Type", "application/json"}, {"X-Title-Id", titleId}},
        .body = DumpJson(body),
        .timeoutSeconds = TimeoutSeconds,
    };
    if (IsLoggedIn()) request.headers.emplace_back("Authorization", "Bearer " + session.token);

    http->Send(
        owner, request,
        Guard(this, [this, operation, ticket = session.token, number = ++requestsSent,
                     reply = std::move(reply)](const HttpResponse& response) {
            const std::uint64_t outer = std::exchange(answeredRequest, number);
            auto error = ReadAnswer(response, reply.readAnswer);
            if (!error) {
                answerTime.reset();
                if (const auto date = FindHeader(response.headers, "Date"))
                    if (const auto read = ReadDateHeader(*date)) answerTime = *read;
                reply.onResult();
            } else {
                if (error->code == BackendErrorCode::SessionExpired && ticket == session.token)
                    hasSessionExpired = true;
                error->operation = operation;
                if (reply.onError) reply.onError(*error);
            }
            answeredRequest = outer;
        }));
}

bool BackendClient::IsTicketCurrent() const {
    return IsLoggedIn() && !hasSessionExpired && ticketEnds && Monotonic() < *ticketEnds;
}

void BackendClient::Observe(const api::LoginResult& login) {
    session = login.entityToken;
    hasSessionExpired = false;
    ticketEnds.reset();
    if (session.expiration)
        ticketEnds = Monotonic() + (*session.expiration - answerTime.value_or(Time::DeviceUtc()));
}

}  // namespace vusk
