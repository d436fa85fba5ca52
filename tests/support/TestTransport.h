#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/net/Http.h"

namespace vusk::test {

/// What can go wrong between the game and a server.
enum class Fault {
    None,
    /// The connection fails at once.
    Offline,
    /// The request never arrives and nothing comes back.
    NoAnswer,
    /// The server acts, and then the connection breaks.
    AnswerLost,
    /// The server acts, and its answer waits for `ReleaseHeld`.
    AnswerHeld,
    /// Status 500; the server does not act.
    ServerError,
    /// Status 200 with a body that means nothing; the server does not act.
    Garbage,
    /// Status 429, the backend's "try again later" with a "Retry-After" of `retryAfterSeconds`, as
    /// a shared server refuses what it cannot take for now; the server does not act.
    RefusedForNow,
    /// Nothing comes back, and the request reaches the server `lateSeconds` after it was sent,
    /// once the game has given up on it, as a slow upload does. The server acts then, also when
    /// the game has ended since.
    ArrivesLate,
};

/// Carries requests to a handler inside the process, and keeps them for the test to look at.
/// A rule applies to the requests whose address or body contains its pattern; the newest rule wins.
class TestTransport final : public HttpTransport {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;
    /// Looks at a request that reaches the server, before and after `serve` hands it over.
    using Watcher =
        std::function<HttpResponse(const HttpRequest&, const std::function<HttpResponse()>& serve)>;
    static constexpr int Always = -1;

    /// Without a server, what no rule answers finds the device offline.
    explicit TestTransport(Handler server = {}) : server(std::move(server)) {}

    /// The clock by which a late request arrives; needed for `Fault::ArrivesLate`.
    void UseClock(const Clock& time) { clock = &time; }

    void Send(const HttpRequest& request, HttpCallback done) override;

    void Break(std::string pattern, Fault fault, int times = Always);
    /// Answers in the server's place.
    void Answer(std::string pattern, Handler handler, int times = Always);
    void Answer(std::string pattern, std::string body, int status = 200, int times = Always);
    void ClearRules() { rules.clear(); }
    /// Only the server's own answers pass the watcher, not those of a rule's handler.
    void Watch(Watcher watching) { watcher = std::move(watching); }
    void ReleaseHeld();
    /// The held answers are lost, as they are when the game's process ends.
    void DropHeld() { held.clear(); }
    std::size_t HeldCount() const { return held.size(); }
    /// Hands the late requests whose time has come to the server.
    void DeliverLate();
    /// The late requests that have yet to arrive, oldest first.
    std::vector<HttpRequest> OnTheirWay() const;

    std::vector<HttpRequest> Sent(std::string_view pattern = {}) const;
    void ForgetSent() { sent.clear(); }

    /// How long after it was sent a late request arrives: past the game's time-out, within the
    /// time that the server waits for a body.
    double lateSeconds = 30;
    int retryAfterSeconds = 20;

private:
    struct Rule {
        std::string pattern;
        Fault fault = Fault::None;
        Handler handler;
        int timesLeft = Always;
    };

    struct Late {
        HttpRequest request;
        TimeSpan due;
    };

    Rule TakeRule(const HttpRequest& request);
    HttpResponse Serve(const Handler& handler, const HttpRequest& request);

    Handler server;
    const Clock* clock = nullptr;
    Watcher watcher;
    std::vector<Rule> rules;
    std::vector<std::function<void()>> held;
    std::vector<Late> late;
    std::vector<HttpRequest> sent;
};

}  // namespace vusk::test
