#include "tests/support/TestTransport.h"

#include <ranges>

#include "platform/base/Text.h"

namespace vusk::test {
namespace {

bool Matches(const HttpRequest& request, std::string_view pattern) {
    return Text::Contains(request.url, pattern) || Text::Contains(request.body, pattern);
}

}  // namespace

void TestTransport::Send(const HttpRequest& request, HttpCallback done) {
    sent.push_back(request);
    const Rule rule = TakeRule(request);
    const HttpResponse offline{.error = "Cannot connect to destination host"};
    const auto serve = [&] { return Serve(rule, request); };

    switch (rule.fault) {
    case Fault::None: return done(serve());
    case Fault::Offline: return done(offline);
    case Fault::NoAnswer: return;
    case Fault::AnswerLost: serve(); return done({.error = "Connection closed"});
    case Fault::AnswerHeld: return held.push_back([done, response = serve()] { done(response); });
    case Fault::ServerError: return done({.status = 500, .body = "Internal Server Error"});
    case Fault::Garbage: return done({.status = 200, .body = "<html>\xFF{\"not\": json"});
    case Fault::ArrivesLate: return late.push_back([this, rule, request] { Serve(rule, request); });
    }
}

HttpResponse TestTransport::Serve(const Rule& rule, const HttpRequest& request) {
    if (rule.handler) return rule.handler(request);
    if (!server) return {.error = "Cannot connect to destination host"};
    if (!watcher) return server(request);
    return watcher(request, [&] { return server(request); });
}

void TestTransport::DeliverLate() {
    for (const auto& deliver : std::exchange(late, {})) deliver();
}

void TestTransport::Break(std::string pattern, Fault fault, int times) {
    rules.push_back({std::move(pattern), fault, {}, times});
}

void TestTransport::Answer(std::string pattern, Handler handler, int times) {
    rules.push_back({std::move(pattern), Fault::None, std::move(handler), times});
}

void TestTransport::Answer(std::string pattern, std::string body, int status) {
    Answer(std::move(pattern), [body = std::move(body), status](const HttpRequest&) {
        return HttpResponse{.status = status, .body = body};
    });
}

void TestTransport::ReleaseHeld() {
    for (const auto& deliver : std::exchange(held, {})) deliver();
}

std::vector<HttpRequest> TestTransport::Sent(std::string_view pattern) const {
    std::vector<HttpRequest> matching;
    for (const HttpRequest& request : sent)
        if (Matches(request, pattern)) matching.push_back(request);
    return matching;
}

TestTransport::Rule TestTransport::TakeRule(const HttpRequest& request) {
    for (Rule& rule : std::views::reverse(rules)) {
        if (rule.timesLeft == 0 || !Matches(request, rule.pattern)) continue;
        if (rule.timesLeft != Always) --rule.timesLeft;
        return rule;
    }
    return {};
}

}  // namespace vusk::test
