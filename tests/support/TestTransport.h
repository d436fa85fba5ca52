#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
    /// Nothing comes back, and the request reaches the server only at `DeliverLate`, as one whose
    /// body the server reads for longer than the game waits for its answer.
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

    void Send(const HttpRequest& request, HttpCallback done) override;

    void Break(std::string pattern, Fault fault, int times = Always);
    /// Answers in the server's place.
    void Answer(std::string pattern, Handler handler, int times = Always);
    void Answer(std::string pattern, std::string body, int status = 200);
    void ClearRules() { rules.clear(); }
    /// Only the server's own answers pass the watcher, not those of a rule's handler.
    void Watch(Watcher watching) { watcher = std::move(watching); }
    void ReleaseHeld();
    /// The held answers are lost, as they are when the game's process ends.
    void DropHeld() { held.clear(); }
    std::size_t HeldCount() const { return held.size(); }
    /// The server acts on the requests that arrive late, and their answers go nowhere.
    void DeliverLate();
    std::size_t LateCount() const { return late.size(); }

    std::vector<HttpRequest> Sent(std::string_view pattern = {}) const;
    void ForgetSent() { sent.clear(); }

private:
    struct Rule {
        std::string pattern;
        Fault fault = Fault::None;
        Handler handler;
        int timesLeft = Always;
    };

    Rule TakeRule(const HttpRequest& request);
    HttpResponse Serve(const Rule& rule, const HttpRequest& request);

    Handler server;
    Watcher watcher;
    std::vector<Rule> rules;
    std::vector<std::function<void()>> held;
    std::vector<std::function<void()>> late;
    std::vector<HttpRequest> sent;
};

}  // namespace vusk::test
