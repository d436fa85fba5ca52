/*
 * Answers the game's requests inside the process and fakes the faults of a network. Send records a
 * request, takes the newest rule that matches and answers, drops, holds or delays by its fault.
 * Where the server is to act, Serve picks the rule's handler, the server or the offline answer.
 * Held answers and late requests wait in lists until ReleaseHeld or DeliverLate is called.
 */
#include "tests/support/TestTransport.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "platform/base/Text.h"

namespace vusk::test {
namespace {

const HttpResponse Offline{.error = "Cannot connect to destination host"};

bool Matches(const HttpRequest& request, std::string_view pattern) {
    return Text::Contains(request.url, pattern) || Text::Contains(request.body, pattern);
}

}  // namespace

void TestTransport::Send(const HttpRequest& request, HttpCallback done) {
    sent.push_back(request);
    // A copy, since a handler may add or clear rules while it runs.
    const Rule rule = TakeRule(request);
    const auto serve = [&] { return Serve(rule.handler, request); };

    switch (rule.fault) {
    case Fault::None: return done(serve());
    case Fault::Offline: return done(Offline);
    case Fault::NoAnswer: return;
    case Fault::AnswerLost: serve(); return done({.error = "Connection closed"});
    // The capture calls the server at once; only handing over its answer waits.
    case Fault::AnswerHeld: return held.push_back([done, response = serve()] { done(response); });
    case Fault::ServerError: return done({.status = 500, .body = "Internal Server Error"});
    case Fault::Garbage: return done({.status = 200, .body = "<html>\xFF{\"not\": json"});
    case Fault::RefusedForNow:
        return done({.status = 429,
                     .headers = {{"Content-Type", "application/json"},
                                 {"Retry-After", std::to_string(retryAfterSeconds)}},
                     .body = R"({"ErrorCode":1040,"ErrorMessage":"Try again later"})"});
    case Fault::ArrivesLate:
        if (!clock) throw std::logic_error("A late request needs the transport's clock");
        // With the default delay, a request sent at second 100 is due at second 130.
        late.push_back({request, clock->Monotonic() + TimeSpan::FromSeconds(lateSeconds)});
        return;
    }
}

HttpResponse TestTransport::Serve(const Handler& handler, const HttpRequest& request) {
    // Rules made by Break have no handler, so a lost or held answer still comes from the server.
    if (handler) return handler(request);
    if (!server) return Offline;
    if (!watcher) return server(request);
    return watcher(request, [&] { return server(request); });
}

void TestTransport::DeliverLate() {
    if (!clock) return;
    // Taken off the list before they are served, so a request sent meanwhile cannot change the
    // list being walked.
    std::vector<Late> arriving;
    std::erase_if(late, [&](const Late& request) {
        if (request.due > clock->Monotonic()) return false;
        arriving.push_back(request);
        return true;
    });
    // The game has given up on them: their answers go nowhere.
    for (const Late& request : arriving) (void)Serve({}, request.request);
}

std::vector<HttpRequest> TestTransport::OnTheirWay() const {
    std::vector<HttpRequest> requests;
    for (const Late& request : late) requests.push_back(request.request);
    return requests;
}

void TestTransport::Break(std::string pattern, Fault fault, int times) {
    rules.push_back({std::move(pattern), fault, {}, times});
}

void TestTransport::Answer(std::string pattern, Handler handler, int times) {
    rules.push_back({std::move(pattern), Fault::None, std::move(handler), times});
}

void TestTransport::Answer(std::string pattern, std::string body, int status, int times) {
    Answer(
        std::move(pattern),
        [body = std::move(body), status](const HttpRequest&) {
            return HttpResponse{.status = status, .body = body};
        },
        times);
}

void TestTransport::ReleaseHeld() {
    // The list is emptied first: a callback may send a request that is held again, which then
    // waits for the next release.
    for (const auto& deliver : std::exchange(held, {})) deliver();
}

std::vector<HttpRequest> TestTransport::Sent(std::string_view pattern) const {
    std::vector<HttpRequest> matching;
    for (const HttpRequest& request : sent)
        if (Matches(request, pattern)) matching.push_back(request);
    return matching;
}

TestTransport::Rule TestTransport::TakeRule(const HttpRequest& request) {
    // A used-up rule is skipped, so an older one applies again: after Break with two times over an
    // Answer, the third request gets that answer.
    for (Rule& rule : std::views::reverse(rules)) {
        if (rule.timesLeft == 0 || !Matches(request, rule.pattern)) continue;
        if (rule.timesLeft != Always) --rule.timesLeft;
        return rule;
    }
    // No fault and no handler: the request goes to the server.
    return {};
}

}  // namespace vusk::test
