/*
 * Two tests hand the server broken input, one by calling Handle directly and one through a real
 * loopback socket. The first lets a simulated player run up a history of requests, keeps one of
 * each kind, fills the gaps with handmade ones and judges the status of each damaged copy. The
 * second judges by a follow-up request on a fresh connection, since the answer to damaged HTTP may
 * be anything or nothing. Both build a Mutator from the suite's seed and the case's index and
 * print the two on failure, so a failing case can be repeated alone.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <map>

#include "platform/base/Text.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/BackendRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/HttpListener.h"
#include "state/SaveGame.h"
#include "tests/play/TestPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Mutator.h"
#include "tests/support/TestCaller.h"

// What a game sends to the local server, damaged in its body, its headers, its method and its
// address, and fed to the server; and damaged HTTP on its socket. The server must answer each
// with a status and go on serving.

namespace vusk::test {
namespace {

/// Each request is damaged this many ways.
constexpr int MutationsPerRequest = 8;
/// Damaged texts sent over the socket.
constexpr int SocketCases = 40;

// Samples posts an empty JSON object to each of these whose kind the game did not record. An
// operation missing here is damaged only if the simulated play happens to call it.
constexpr const char* Operations[] = {
    api::LoginRequest::Operation,
    api::GetEntityTokenRequest::Operation,
    api::LinkIdentityRequest::Operation,
    api::UnlinkDeviceRequest::Operation,
    api::GetPlayerProfileRequest::Operation,
    api::UpdateDisplayNameRequest::Operation,
    api::SetProfileLanguageRequest::Operation,
    api::GetUserDataRequest::Operation,
    api::GetUserReadOnlyDataRequest::Operation,
    api::UpdateUserDataRequest::Operation,
    api::GetTitleDataRequest::Operation,
    api::GetTitleNewsRequest::Operation,
    api::GetContentDownloadUrlRequest::Operation,
    api::GetPlayerStatisticsRequest::Operation,
    api::UpdatePlayerStatisticsRequest::Operation,
    api::GetFriendsListRequest::Operation,
    api::AddFriendRequest::Operation,
    api::RemoveFriendRequest::Operation,
    api::GetFriendLeaderboardRequest::Operation,
    api::GetUserInventoryRequest::Operation,
    api::SubtractVirtualCurrencyRequest::Operation,
    api::GetCatalogItemsRequest::Operation,
    api::GetStoreItemsRequest::Operation,
    api::PurchaseItemRequest::Operation,
    api::RedeemReceiptRequest::Operation,
    api::ExecuteFunctionRequest::Operation,
    api::WritePlayerEventRequest::Operation,
};

// These share one path and differ only in the body's FunctionName, so they are listed apart from
// the operations. The first test also uses the length of both lists for its lower bound on
// samples.
constexpr const char* Functions[] = {
    "ChangeChallengeFunction",
    "ClaimChallengeFunction",
    "ClaimChallengeVaultFunction",
    "ClaimMilestoneFunction",
    "CreateChallengeRotationFunction",
    "GetGeoRankingFunction",
    "GetPlayerInfoFunction",
    "GetPlayerInfosFunction",
    "GetRankingFunction",
    "GetWeatherDataFunction",
    "GrantPendingRewardFunction",
    "GrantPendingRewardsFunction",
    "RankPlayerMultiFunction",
    "ResetChallengesExpirationFunction",
    "VerifyAchievementFunction",
    "VerifyDailyLoginFunction",
    "VerifyPlayerNameFunction",
    "VerifyRewardFunction",
};

/// The map's services, in a form that each understands, for those that the game did not call.
constexpr const char* MapRequests[] = {
    "/tiles/styles/v1/vusklight/tiles/256/16/32512/21600@2x",
    "/tiles/vector/v4/streets/15/16256/10800.mvt",
    "/osrm/route/v1/driving/-1.40,52.25;-1.41,52.26?geometries=geojson",
    "/osrm/nearest/v1/driving/-1.40,52.25",
    "/geocoding/v5/places/-1.40,52.25.json",
    "/nominatim/reverse?lat=52.25&lon=-1.4&zoom=18&addressdetails=1&format=json",
    "/overpass/api/interpreter?data=way[building](52.24,-1.41,52.26,-1.39);out;",
    "/collector/games/vusk/events",
    "/experiments/games/vusk/users/u/customizations/p",
    "/ip",
    "/time",
    "/content/SeasonalOperations.json",
};

/// What tells requests of one kind from others: the method, the path and the function called.
std::string KindOf(const HttpRequest& request) {
    std::string kind = request.method + ' ' + request.Path();
    // Without the name from the body, the functions would collapse into a single sample. The name
    // is appended as JSON, quotes included; a body that does not parse simply leaves the kind at
    // method and path.
    if (Text::Contains(kind, api::ExecuteFunctionRequest::Operation)) {
        if (const auto body = ParseJson(request.body))
            kind += ' ' + DumpJson(JsonMember(*body, "FunctionName"));
    }
    return kind;
}

// Changes the headers in place and answers a description for the failure message. Dropping or
// damaging a header needs one to work on; with an empty list those two cases break out of the
// switch and fall to the forged caller's address at the end, so such a request is still altered.
std::string DamageHeaders(Mutator& mutator, HttpHeaders& headers) {
    switch (mutator.Below(5)) {
    case 0:
        if (headers.empty()) break;
        headers.erase(headers.begin() + static_cast<std::ptrdiff_t>(mutator.Below(headers.size())));
        return "a header dropped";
    case 1: {
        if (headers.empty()) break;
        // Held by reference, so the damage lands in the request itself. Last describes the most
        // recent damage, so it is read after Bytes has run.
        auto& value = headers[mutator.Below(headers.size())].second;
        value = mutator.Bytes(value);
        return "a header's value damaged: " + mutator.Last();
    }
    // Appended behind what is there: a sample that already carries a token now has two
    // Authorization headers that disagree.
    case 2: headers.emplace_back("Authorization", "Bearer "); return "an empty token";
    case 3:
        // Put in front of an existing token, so that a lookup which stops at the first match meets
        // the 70,000 letters instead of the real one.
        headers.insert(headers.begin(), {"Authorization", "Bearer " + std::string(70000, 'A')});
        return "a huge token first";
    default: break;
    }
    headers.emplace_back("X-Remote-Address", mutator.Bytes("10.0.0.1"));
    return "the caller's address damaged";
}

// Changes only what follows the host, either at places the mutator picks or by swapping the first
// number for an extreme one. Scheme and host stay, so the request still names the server.
std::string DamageUrl(Mutator& mutator, std::string& url) {
    const std::size_t pathStart = url.find('/', url.find("://") + 3);
    // Without a slash there is no path to search for a number, so such an address comes here
    // whatever was drawn.
    if (mutator.Below(2) == 0 || pathStart == std::string::npos) {
        const std::string host = url.substr(0, pathStart);
        // When pathStart is npos, the host above is the whole address, and the min moves the start
        // to its end, where substr gives an empty string; npos itself would make it throw.
        url = host + mutator.Bytes(url.substr(std::min(pathStart, url.size())));
        return "address " + mutator.Last();
    }
    // A number in the address, out of all range.
    constexpr const char* Numbers[] = {"99999999999999999999", "-1", "1e308", "nan", "2147483648"};
    // Searching from the path on spares digits in the host and port. Only the first number found
    // is replaced.
    const std::size_t digit = url.find_first_of("0123456789", pathStart);
    // A path without digits, such as "/backend/Login", goes out unchanged, and the status rule
    // applies to it as well.
    if (digit == std::string::npos) return "address left";
    // Dots belong to the number, so "lat=52.25&lon=-1.4" can become "lat=nan&lon=-1.4". In
    // "/osrm/nearest/v1/" the first number is the 1 of the version, and the coordinates stay as
    // they were.
    const std::size_t end = url.find_first_not_of("0123456789.", digit);
    url.replace(digit, end == std::string::npos ? std::string::npos : end - digit,
                Numbers[mutator.Below(std::size(Numbers))]);
    return "a number in the address out of range";
}

/// One damage of the request; answers what it was.
std::string Damage(Mutator& mutator, HttpRequest& request) {
    // Cases 3 to 7 share the default, so the body has five of the eight numbers, and headers,
    // method and address have one each.
    switch (mutator.Below(8)) {
    case 0: return DamageHeaders(mutator, request.headers);
    case 1: {
        // Handle receives these without any parsing of a request line, so even an empty method or
        // one with a line break reaches the server's handling.
        static constexpr const char* Methods[] = {"GET", "HEAD", "PUT", "DELETE", "", "POST\r\n"};
        request.method = Methods[mutator.Below(std::size(Methods))];
        return "method " + request.method;
    }
    case 2: return DamageUrl(mutator, request.url);
    default: request.body = mutator.Any(request.body); return "body " + mutator.Last();
    }
}

/// The requests of a game that has played a while, one of each kind, and one for each operation,
/// function and map service that it did not call.
std::map<std::string, HttpRequest> Samples(TestWorld& world) {
    // The map is sorted by kind, so the same set of kinds gives the same walk, and the index that
    // seeds a case then points to the same sample in each run.
    std::map<std::string, HttpRequest> samples;
    // Ends up as the headers of the last recorded request that carried a token, and stays empty if
    // none did. The handmade requests take them over whole.
    HttpHeaders authorized;
    for (const HttpRequest& request : world.transport.Sent()) {
        samples.try_emplace(KindOf(request), request);
        if (FindHeader(request.headers, "Authorization")) authorized = request.headers;
    }
    const std::string base = TestServer::BaseUrl;
    // try_emplace leaves an existing entry alone. As the recorded requests went in first, one with
    // a real body wins over a handmade "{}" of the same kind.
    const auto add = [&](HttpRequest request) { samples.try_emplace(KindOf(request), request); };
    for (const char* operation : Operations)
        add({.method = "POST",
             .url = base + "/backend/" + operation,
             .headers = authorized,
             .body = "{}"});
    // In the format string a doubled brace stands for one, so the body reads
    // {"FunctionName":"GetRankingFunction","FunctionParameter":{}}.
    for (const char* function : Functions)
        add({.method = "POST",
             .url = base + "/backend/ExecuteFunction",
             .headers = authorized,
             .body = fmt::format(R"({{"FunctionName":"{}","FunctionParameter":{{}}}})", function)});
    for (const char* path : MapRequests) add({.url = base + path, .headers = authorized});
    return samples;
}

TEST(RequestMutationTest, NoDamagedRequestCrashesTheServer) {
    TestWorld world;
    TestPlayer player(world);
    player.Play(TimeSpan::FromMinutes(10));
    world.StayAway(TimeSpan::FromMinutes(30));
    world.Run(30);
    const auto samples = Samples(world);
    // The lists hold 27 operations and 18 functions, so at least 46 kinds are required. Folding
    // kinds together in KindOf would lower the number and quietly shrink the test.
    ASSERT_GT(samples.size(), std::size(Operations) + std::size(Functions));

    const std::uint64_t seed = Mutator::SuiteSeed();
    int index = 0;
    for (const auto& [kind, sample] : samples) {
        // The index runs on across samples: case 17 is the second damage of the third sample,
        // since 17 = 2 * 8 + 1.
        for (int mutation = 0; mutation < MutationsPerRequest; ++mutation, ++index) {
            Mutator mutator(seed, static_cast<std::uint64_t>(index));
            // A copy, so that damages do not pile up on the sample. The server is not reset,
            // though: whatever one case stores is there for the next.
            HttpRequest damaged = sample;
            const std::string damage = Damage(mutator, damaged);
            const HttpResponse response = (*world.server)->Handle(damaged);
            // A refusal is a status below 500; one above means that a handler broke down.
            EXPECT_TRUE(response.status >= 200 && response.status < 500)
                << fmt::format("seed {}, case {}: {} with {} answered {} {}", seed, index, kind,
                               damage, response.status, response.body.substr(0, 200));
        }
        // Emptied after each sample's eight cases, so the captured log does not build up over the
        // whole run.
        LogCapture::Clear();
    }
    fmt::print("{} damaged requests of {} kinds\n", index, samples.size());

    // The server still serves, and the player's game is still there.
    world.transport.ClearRules();
    world.Play();
    EXPECT_FALSE(world.Saved().buildings.empty());
}

/// Sends the text over a new connection, and answers what came back until the server closed it or
/// the patience ran out. The server closes each connection after one answer.
std::string Exchange(int port, std::string_view text, double patienceSeconds) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, server::HttpListener::Loopback, &address.sin_addr);
    // timeval wants whole seconds and a remainder below a million: 0.3 seconds give 300,000
    // microseconds, split into 0 and 300,000.
    const auto microseconds = static_cast<long>(patienceSeconds * 1e6);
    const timeval patience{.tv_sec = microseconds / 1'000'000, .tv_usec = microseconds % 1'000'000};
    // The limit holds for each single recv, not for the exchange as a whole, so data that trickles
    // in starts the wait anew. On expiry recv returns -1, on a closed connection 0; both end the
    // loop below with what has arrived.
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string answer;
    // MSG_NOSIGNAL turns a write to a connection the server has closed into an error instead of a
    // SIGPIPE that would end the test program. If connecting fails, the answer stays empty, and
    // the caller's check on the status line reports it.
    if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)send(connection, text.data(), text.size(), MSG_NOSIGNAL);
        char buffer[4096];
        for (ssize_t read = 0; (read = recv(connection, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(read));
    }
    close(connection);
    return answer;
}

// Extra headers must each end in a line break, as the blank line that closes the head follows them
// directly. They come after the computed Content-Length, so a second one passed here contradicts
// it.
std::string RawRequest(std::string_view method, std::string_view path, std::string_view body,
                       std::string_view extraHeaders = {}) {
    return fmt::format(
        "{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n{}\r\n{}",
        method, path, body.size(), extraHeaders, body);
}

TEST(RequestMutationTest, DamagedHttpOnTheSocketLeavesTheServerServing) {
    TestServer server;
    // Declared after the server, which the handler below captures by reference: destruction runs
    // in reverse, so the listener goes first.
    auto listener = std::move(*server::HttpListener::Bind());
    ASSERT_TRUE(
        listener->Serve([&server](const HttpRequest& request) { return server->Handle(request); },
                        server->Callers()));
    // The last piece after a colon is the port: an address ending in ":8080" gives 8080.
    const int port = Text::ParseInt(Text::Split(listener->BaseUrl(), ':').back()).value();
    TestCaller caller(server);
    const std::string token = "Bearer " + caller.LogIn().entityToken.token;

    // Three ordinary requests, then three whose heads are troublesome before any damage: chunked
    // encoding beside a Content-Length, a second Content-Length far above the body's two bytes,
    // and a header name of over 100,000 characters.
    const std::string originals[] = {
        RawRequest("POST", "/backend/Login", ToJsonText(caller.DeviceLogin())),
        RawRequest("POST", "/backend/GetUserData", R"({"Keys":["savegame"]})",
                   "Authorization: " + token + "\r\n"),
        RawRequest("GET", "/osrm/nearest/v1/driving/-1.40,52.25", ""),
        RawRequest("POST", "/backend/Login", "{}", "Transfer-Encoding: chunked\r\n"),
        RawRequest("POST", "/backend/Login", "{}", "Content-Length: 99999999999999999999\r\n"),
        RawRequest("POST", "/backend/Login", "{}", "X-" + std::string(100000, 'a') + ": b\r\n"),
    };
    const std::uint64_t seed = Mutator::SuiteSeed();
    for (int index = 0; index < SocketCases; ++index) {
        Mutator mutator(seed, static_cast<std::uint64_t>(index));
        // Cases 0 to 5 send the six originals untouched, so the troublesome heads are tried
        // exactly as written; the remaining 34 send damaged copies in turn.
        const std::string& original =
            originals[static_cast<std::size_t>(index) % std::size(originals)];
        const std::string damaged =
            index < std::ssize(originals) ? original : mutator.Bytes(original);
        // What a damaged request gets does not matter, as long as the server lives on. One that
        // stops short is left waiting.
        Exchange(port, damaged, 0.3);
        // This answer has to come, hence ten seconds of patience instead of 0.3: the server may
        // still be waiting for the rest of a damaged request.
        const std::string time = Exchange(port, RawRequest("HEAD", "/time", ""), 10);
        EXPECT_TRUE(time.starts_with("HTTP/1.1 200"))
            << fmt::format("seed {}, case {} ({}): then the time was '{}'", seed, index,
                           mutator.Last(), time.substr(0, 40));
    }
}

}  // namespace
}  // namespace vusk::test
