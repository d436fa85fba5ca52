/*
 * Times two things: a reward claim sent over a real socket until its answer is decoded, and the
 * start of a test server. The reward benchmark starts a server, serves it through a listener and
 * logs in once, all before the timed loop, then sends one claim in each iteration with the ticket
 * from that login. After the loop the player's balance is compared with the number of claims, so a
 * run that lost a reward ends as an error.
 */
#include <benchmark/benchmark.h>

#include <QEventLoop>

#include "platform/base/Log.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/NetworkTransport.h"
#include "server/HttpListener.h"
#include "tests/support/RewardClaim.h"
#include "tests/support/TestServer.h"

namespace vusk::test {
namespace {

/// Calls the backend over a socket and waits, so that no frame's length is measured.
class BlockingCaller {
public:
    explicit BlockingCaller(std::string baseUrl) : baseUrl(std::move(baseUrl)) {}

    template <class Request>
    typename Request::Answer Ask(const Request& request, const std::string& ticket = {}) {
        QEventLoop loop;
        HttpResponse response;
        network.Send({.method = "POST",
                      .url = baseUrl + api::PathPrefix + Request::Operation,
                      .headers = {{"Content-Type", "application/json"},
                                  {"Authorization", "Bearer " + ticket}},
                      .body = ToJsonText(request)},
                     [&](HttpResponse arrived) {
                         // The answer has to arrive through the event loop below: a quit() that
                         // came before exec() would have no effect, and the wait would not end.
                         // The captured locals stay alive because Ask waits for this callback.
                         response = std::move(arrived);
                         loop.quit();
                     });
        loop.exec();
        if (!response.IsSuccess()) Log::Fatal(response.ErrorText());
        return ReadMember<typename Request::Answer>(*ParseJson(response.body), "Data").value();
    }

private:
    std::string baseUrl;
    NetworkTransport network{"Vusk benchmarks"};
};

/// One reward, from the game's request to the decoded answer, synced to the disk as in play.
void VerifyReward(benchmark::State& state) {
    TestServer server;
    server.options.syncsToDisk = true;
    server.Restart();
    const auto listener = std::move(*server::HttpListener::Bind());
    // As `vusk-server` serves it, knowing each call's player by its ticket before reading it.
    if (!listener->Serve([&](const HttpRequest& request) { return server->Handle(request); },
                         server->Callers()))
        return state.SkipWithError("Cannot serve");

    BlockingCaller caller(listener->BaseUrl());
    const auto login = caller.Ask(api::LoginRequest{.credential = "device", .createAccount = true});
    const Settings settings = server->GameSettings();
    int rewards = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Each claim needs an id of its own, op_0 to op_99 over 100 iterations, and carries one
        // T1, so the T1 balance must equal the count at the end.
        const Json claim = RewardClaim(settings, login.playerId, fmt::format("op_{}", rewards++),
                                       {{"CO", 100}, {"T1", 1}});
        caller.Ask(
            api::ExecuteFunctionRequest{"VerifyRewardFunction", claim, login.entityToken.entity},
            login.entityToken.token);
    }
    if (server.Admin().Balance(login.playerId, "T1") != rewards)
        state.SkipWithError("A reward was not granted");
}
// Real time is used because the caller mostly waits in its event loop, which CPU time would leave
// out.
BENCHMARK(VerifyReward)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(100)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

/// What nearly every test pays.
void StartTestServer(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) const TestServer server;
}
BENCHMARK(StartTestServer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vusk::test
