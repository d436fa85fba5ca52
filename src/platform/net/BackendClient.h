#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/DateTime.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/net/BackendError.h"
#include "platform/net/BackendRequests.h"

namespace vusk {

class HttpClient;
class Settings;

/// The game's line to the backend at the setting "serverUrl". It sends the requests of
/// "BackendRequests.h" on behalf of the player who logged in last:
///
///     backend->Send(this, api::AddFriendRequest{.friendId = id},
///                   [this](const api::AddFriendResult& result) { ... },
///                   [this](const BackendError& error) { ... });
///
/// Exactly one of the two callbacks runs, in a later frame, unless the owner is gone by then.
/// Either may be absent. Nothing is retried.
class BackendClient : public Owner {
public:
    template <class Answer>
    using ResultCallback = std::function<void(const Answer&)>;
    using ErrorCallback = std::function<void(const BackendError&)>;

    static constexpr const char* ServerUrlSetting = "serverUrl";
    static constexpr double TimeoutSeconds = 20;

    template <class Request>
    void Send(const Owner* owner, Request request,
              ResultCallback<typename Request::Answer> onResult = {}, ErrorCallback onError = {}) {
        const auto answer = std::make_shared<typename Request::Answer>();
        Post(owner, Request::Operation, [&request](JsonFields& field) { request.MapJson(field); },
             {.readAnswer = [answer](JsonFields& field) { answer->MapJson(field); },
              .onResult =
                  [this, answer, onResult = std::move(onResult)] {
                      Observe(*answer);
                      if (onResult) onResult(*answer);
                  },
              .onError = std::move(onError)});
    }

    void SetTitleId(std::string id) { titleId = std::move(id); }

    /// Whether a login has succeeded in this run, however long ago.
    bool IsLoggedIn() const { return !session.token.empty(); }
    /// Whether the backend has refused the last login's ticket, whatever the device's clock says.
    bool HasSessionExpired() const { return hasSessionExpired; }
    /// Whether the last login's ticket still holds: it lasts until the backend's clock reaches its
    /// expiration, which the game counts down on its own clock from the login's answer, since the
    /// phone's clock may be set wrong by any amount. Without the backend's time, the phone's
    /// stands in. False once the backend has refused it.
    bool IsTicketCurrent() const;
    /// The logged-in player; empty before the first login.
    const api::EntityKey& Entity() const { return session.entity; }
    /// How many requests have been sent in this run. While a callback runs, `AnsweredRequest` is
    /// the number of the request that it answers, so that an answer to an older request can be
    /// told from one to a newer; 0 outside callbacks.
    std::uint64_t RequestsSent() const { return requestsSent; }
    std::uint64_t AnsweredRequest() const { return answeredRequest; }

private:
    using Mapping = std::function<void(JsonFields&)>;

    struct Reply {
        Mapping readAnswer;
        std::function<void()> onResult;
        ErrorCallback onError;
    };

    void Post(const Owner* owner, const char* operation, const Mapping& writeRequest, Reply reply);
    /// Of all answers only a login's concerns the client itself.
    void Observe(const api::LoginResult& login);
    void Observe(const auto& /*answer*/) {}

    Inject<HttpClient> http;
    Inject<Settings> settings;

    std::string titleId;
    api::EntityToken session;
    bool hasSessionExpired = false;
    /// On the device's monotonic clock; none for a ticket without an expiration.
    std::optional<TimeSpan> ticketEnds;
    /// The backend's time when the answer that is being handled was sent, if it told.
    std::optional<DateTime> answerTime;
    std::uint64_t requestsSent = 0;
    std::uint64_t answeredRequest = 0;
};

}  // namespace vusk
