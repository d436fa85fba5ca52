#include "platform/net/BackendClient.h"

#include "platform/base/Settings.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

BackendError ReadRefusal(const HttpResponse& response) {
    if (response.status == 0) return {BackendErrorCode::ConnectionError, response.error};
    BackendError error;
    const bool isBackendsOwn = FromJsonText(response.body, error) && !error.message.empty();
    return isBackendsOwn ? error : BackendError{BackendErrorCode::Unknown, response.ErrorText()};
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

void BackendClient::Observe(const api::LoginResult& login) {
    session = login.entityToken;
    playerId = login.playerId;
    hasSessionExpired = false;
}

}  // namespace vusk
