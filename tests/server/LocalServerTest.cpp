/*
 * Exercises the server at two levels: some tests call LocalServer directly, while the fixture
 * tests send real HTTP requests over the loopback interface. In the fixture, Fetch passes requests
 * to the network client, the listener hands them to the server's Handle, and a Qt event loop runs
 * until the answers are back. Accounts, bans and expiry are set up behind the listener through the
 * server's Admin and clock, so a test can change state between two requests.
 */
#include <QEventLoop>

#include "platform/base/Files.h"
#include "platform/net/NetworkTransport.h"
#include "server/HttpListener.h"
#include "server/LocalServer.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using server::HttpListener;
using server::LocalServer;

TEST(LocalServerTest, SecretsAreGeneratedAtTheFirstStartAndKept) {
    const ManualClock clock(StartOfTests());
    const TempFolder first;
    const TempFolder second;
    // The server lives only until the return statement ends, so a second call with the same folder
    // is a restart that has to find the secret on disk.
    const auto secret = [&](const TempFolder& folder, const char* key) {
        return (*LocalServer::Start(clock, {folder.Path() / "new"}))->GameSettings().Get(key);
    };
    const std::string generated = secret(first, "verifySecret");
    EXPECT_GE(generated.size(), 32U);
    EXPECT_EQ(secret(first, "verifySecret"), generated);
    EXPECT_NE(secret(first, "rankingSecret"), generated);
    EXPECT_NE(secret(second, "verifySecret"), generated);
}

TEST(LocalServerTest, ABrokenFileIsReportedAndLeftAlone) {
    const ManualClock clock(StartOfTests());
    // Each name gets a folder of its own, so a failed start can only be due to that one file.
    for (const char* name : {"settings.json", "backend.sqlite"}) {
        const TempFolder folder;
        ASSERT_TRUE(WriteFile(folder.Path() / name, "something else"));
        const auto started = LocalServer::Start(clock, {folder.Path()});
        ASSERT_FALSE(started) << name;
        EXPECT_TRUE(Text::Contains(started.Error(), folder.Path().string()));
        EXPECT_EQ(ReadFile(folder.Path() / name), "something else");
    }
}

/// What the listener holds for an answer before its call is made: the buildings of a box as their
/// answer writes them, a box far wider than the game asks for refused, and any other answer of the
/// map as a small one.
TEST(LocalServerTest, TheRoomHeldForAnAnswerOfTheMapCoversItBeforeItIsMade) {
    TestServer server;
    const auto callers = server->Callers();
    const Vector2d centre = server->MapCentre();
    // Overpass takes a box as south, west, north, east, so centre.x is the latitude. A side of
    // 0.02 degrees puts the edges 0.01 either side of the centre.
    const auto boxOf = [&](double side) {
        return HttpRequest{
            .url = fmt::format(
                "/overpass/api/interpreter?data=way[building]({:.6f},{:.6f},{:.6f},{:.6f});out;",
                centre.x - side / 2, centre.y - side / 2, centre.x + side / 2,
                centre.y + side / 2)};
    };
    // The game's zoom-16 tile, and boxes of many of them.
    for (const double side : {0.005, 0.01, 0.02}) {
        SCOPED_TRACE(side);
        const HttpRequest request = boxOf(side);
        const std::size_t room = callers.answerSize(request, "");
        const HttpResponse answer = server->Handle(request);
        ASSERT_EQ(answer.status, 200);
        // Without a building in the answer, the size bounds below would say nothing about how
        // buildings are estimated.
        ASSERT_TRUE(Text::Contains(answer.body, "<way"));
        EXPECT_GE(room, answer.body.size());
        // The estimate may be at most double: for a body of 10,000 bytes, anything from 10,000 to
        // 20,000 passes.
        EXPECT_LE(room, 2 * answer.body.size());
    }
    // One degree is fifty times the widest box accepted above.
    const HttpRequest tooWide = boxOf(1);
    const HttpResponse refused = server->Handle(tooWide);
    EXPECT_EQ(refused.status, 400);
    EXPECT_EQ(refused.body, "The bounding box is wider than a map tile may be.");
    EXPECT_GE(callers.answerSize(tooWide, ""), refused.body.size());
    EXPECT_EQ(callers.answerSize(HttpRequest{.url = "/time"}, ""), server::Admission::LargestSmall);
}

class HttpListenerTest : public testing::Test {
protected:
    HttpListenerTest() {
        // EXPECT rather than ASSERT, because ASSERT returns from the function and so does not
        // compile in a constructor.
        EXPECT_TRUE(
            listener->Serve([this](const HttpRequest& request) { return server->Handle(request); },
                            server->Callers()));
    }

    /// Sends all at once.
    std::vector<HttpResponse> Fetch(const std::vector<HttpRequest>& requests) {
        // Filled in order of arrival, which need not be the order of the requests. The list of
        // requests must not be empty, since only the last answer ends the loop.
        std::vector<HttpResponse> responses;
        QEventLoop loop;
        // Taken by copy, so the caller's request keeps its relative URL and can be sent again.
        for (HttpRequest request : requests) {
            request.url = listener->BaseUrl() + request.url;
            request.headers.emplace_back("Content-Type", "application/json");
            network.Send(request, [&](HttpResponse response) {
                responses.push_back(std::move(response));
                if (responses.size() == requests.size()) loop.quit();
            });
        }
        loop.exec();
        return responses;
    }

    // Declared before the listener so that it is destroyed after it: the listener's handler calls
    // into this server.
    TestServer server;
    std::unique_ptr<HttpListener> listener = std::move(*HttpListener::Bind());
    NetworkTransport network{"Vusk tests"};
};

TEST_F(HttpListenerTest, CallsThatArriveTogetherAreEachAppliedOnce) {
    constexpr int Calls = 40;
    TestCaller ann(server);
    // With 39 in the account and 40 calls spending 1 each, exactly one must fail and the balance
    // must end at 0. A lost update would let an extra call through or leave money over.
    server.Admin().GrantCurrency(ann.playerId, "CO", Calls - 1);
    const HttpRequest spend{
        .method = "POST",
        .url = "/backend/SubtractVirtualCurrency",
        .headers = {{"Authorization", "Bearer " + ann.LogIn().entityToken.token}},
        .body = ToJsonText(api::SubtractVirtualCurrencyRequest{"CO", 1})};

    const auto responses = Fetch(std::vector(Calls, spend));
    EXPECT_EQ(std::ranges::count(responses, 200, &HttpResponse::status), Calls - 1);
    EXPECT_EQ(std::ranges::count(responses, 400, &HttpResponse::status), 1);
    EXPECT_EQ(server.Admin().Balance(ann.playerId, "CO"), 0);
}

TEST_F(HttpListenerTest, AHeadRequestTellsTheTime) {
    const auto response = Fetch({{.method = "HEAD", .url = "/time"}}).at(0);
    EXPECT_EQ(FindHeader(response.headers, "Date"), "Wed, 13 May 2026 09:00:00 GMT");
}

TEST_F(HttpListenerTest, AnOversizedBodyIsRefused) {
    // One byte past the limit.
    const HttpRequest flood{.method = "POST",
                            .url = "/backend/Login",
                            .body = std::string(HttpListener::LargestBody + 1, ' ')};
    EXPECT_EQ(Fetch({flood}).at(0).status, 413);
}

TEST_F(HttpListenerTest, ALargeSaveWhoseSessionHasEndedIsRefusedAsTheBackendRefusesIt) {
    const struct {
        const char* form;
        std::function<void()> end;
    } cases[] = {
        {"ended", [this] { server.Admin().ExpireTokens(); }},
        {"run out", [this] { server.clock.Advance(TimeSpan::FromHours(25)); }},
    };
    for (const auto& [form, end] : cases) {
        TestCaller ann(server);
        api::UpdateUserDataRequest save;
        // The value alone is as long as the limit, so the JSON around it takes the body past it.
        // The first send must still succeed, as its session is live.
        save.data["savegame"] = std::string(HttpListener::LargestBodyWithoutCaller, 'x');
        const HttpRequest saving{
            .method = "POST",
            .url = "/backend/UpdateUserData",
            .headers = {{"Authorization", "Bearer " + ann.LogIn().entityToken.token}},
            .body = ToJsonText(save)};
        EXPECT_EQ(Fetch({saving}).at(0).status, 200) << form;

        // The same request goes out again with the same token, so only the state of the session
        // differs.
        end();
        const HttpResponse refused = Fetch({saving}).at(0);
        EXPECT_EQ(refused.status, 401) << form;
        // The game logs in again for it.
        BackendError error;
        ASSERT_TRUE(FromJsonText(refused.body, error)) << refused.body;
        EXPECT_EQ(error.code, BackendErrorCode::SessionExpired) << form;
    }
}

TEST_F(HttpListenerTest, ABannedAddressCannotClaimAnother) {
    // The test's own connections come from loopback, so the login must be refused although its
    // header names 10.0.0.1.
    server.Admin().Ban(HttpListener::Loopback);
    const HttpRequest login{.method = "POST",
                            .url = "/backend/Login",
                            .headers = {{server::RemoteAddressHeader, "10.0.0.1"}},
                            .body = ToJsonText(api::LoginRequest{.credential = "device"})};
    EXPECT_EQ(Fetch({login}).at(0).status, 403);
}

TEST_F(HttpListenerTest, APortIsRefusedWhileItIsTakenAndFreeAfterwards) {
    const int port = Text::ParseInt(Text::Split(listener->BaseUrl(), ':').back()).value();
    EXPECT_FALSE(HttpListener::Bind(HttpListener::Loopback, port));
    listener.reset();
    // The listener made here is a temporary that is gone by the end of the statement, without
    // Serve having been called. The next line binds again to show that it gave the port back.
    EXPECT_TRUE(HttpListener::Bind(HttpListener::Loopback, port));
    EXPECT_TRUE(HttpListener::Bind(HttpListener::Loopback, port)) << "after one that never served";
}

}  // namespace
}  // namespace vusk::test
