#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/base/Text.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/HttpListener.h"
#include "tests/support/OtherWriter.h"
#include "tests/support/TestServer.h"

namespace vusk::test {
namespace {

using namespace std::chrono_literals;
using server::HttpListener;
using testing::HasSubstr;
using Seconds = std::chrono::duration<double>;

/// The player's own address; the others' come from addresses of their own.
constexpr const char* PlayerAddress = "127.0.0.1";
constexpr std::array OtherAddresses{"127.0.0.2", "127.0.0.3", "127.0.0.4", "127.0.0.5"};

/// More than the threads that answer requests.
int MoreThanThreads() {
    return static_cast<int>(std::max(8U, std::thread::hardware_concurrency())) + 10;
}

/// One request over a connection of its own from `source`, and what came of it in 60 s.
class Exchange {
public:
    struct Answer {
        int status = 0;
        std::string text;
        /// From before the connection was made to the answer's end.
        Seconds took{};
    };

    Exchange(const char* source, int port, const std::string& text)
        : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in from{.sin_family = AF_INET};
        inet_pton(AF_INET, source, &from.sin_addr);
        sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, HttpListener::Loopback, &to.sin_addr);
        if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            connect(socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
            return;
        for (std::size_t sent = 0; sent < text.size();) {
            const ssize_t more = send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (more <= 0) return;
            sent += static_cast<std::size_t>(more);
        }
    }
    ~Exchange() { close(socket); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    Answer Await() {
        Answer answer;
        const auto end = began + 60s;
        std::array<char, 4096> buffer{};
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd readable{.fd = socket, .events = POLLIN};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t read = recv(socket, buffer.data(), buffer.size(), 0);
            if (read <= 0) break;
            answer.text.append(buffer.data(), static_cast<std::size_t>(read));
        }
        answer.took = std::chrono::steady_clock::now() - began;
        if (answer.text.starts_with("HTTP/1.1 "))
            answer.status = Text::ParseInt(answer.text.substr(9, 3)).value_or(0);
        return answer;
    }

private:
    const std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    int socket;
};

std::string Call(const std::string& ticket, std::string_view operation, const std::string& body) {
    return fmt::format(
        "POST {}{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
        "Content-Type: application/json\r\nContent-Length: {}\r\n\r\n{}",
        api::PathPrefix, operation, ticket, body.size(), body);
}

const std::string TimeCall = "HEAD /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

Seconds Median(std::vector<Seconds> times) {
    std::ranges::sort(times);
    return times.empty() ? Seconds{} : times[times.size() / 2];
}

/// The local server behind a listener, as `vusk-server` runs it.
class BackendWaitsTest : public testing::Test {
protected:
    void Listen() {
        listener = std::move(*HttpListener::Bind());
        port = Text::ParseInt(Text::Split(listener->BaseUrl(), ':').back()).value();
        ASSERT_TRUE(
            listener->Serve([this](const HttpRequest& request) { return server->Handle(request); },
                            server->Callers()));
    }

    /// A new account.
    api::LoginResult LogIn(const std::string& device) {
        const api::LoginRequest login{.credential = device, .createAccount = true};
        const auto answer =
            server->Handle({.method = "POST",
                            .url = std::string(api::PathPrefix) + api::LoginRequest::Operation,
                            .body = DumpJson(ToJson(login))});
        const auto read = ParseJson(answer.body);
        api::LoginResult result;
        EXPECT_TRUE(read && FromJson((*read)["Data"], result)) << answer.body;
        return result;
    }

    void TearDown() override { listener.reset(); }

    TestServer server;
    std::unique_ptr<HttpListener> listener;
    int port = 0;
};

TEST_F(BackendWaitsTest, NoCallWaitsForTheDatabaseLongerThanItMayAndOneThatNeedsNoneNotAtAll) {
    server.options.busyTimeout = 500ms;
    server.Restart();
    Listen();
    const std::string player = LogIn("players-phone").entityToken.token;
    std::vector<api::LoginResult> others;
    for (int other = 0; other < MoreThanThreads(); ++other)
        others.push_back(LogIn(fmt::format("phone-{}", other)));

    OtherWriter program(server);
    // Each on a thread of its own, so that each is timed to its own answer.
    std::vector<Exchange::Answer> writes(others.size());
    std::vector<std::jthread> writing;
    for (std::size_t other = 0; other < others.size(); ++other)
        writing.emplace_back([&, other] {
            writes[other] = Exchange(OtherAddresses.at(other % OtherAddresses.size()), port,
                                     Call(others[other].entityToken.token, "UpdateUserData",
                                          R"({"Data": {"a": "1"}})"))
                                .Await();
        });
    // Long enough for every write to be waiting, and short of the wait that each may have.
    std::this_thread::sleep_for(200ms);

    const auto time = Exchange(PlayerAddress, port, TimeCall).Await();
    const auto read =
        Exchange(PlayerAddress, port, Call(player, "GetUserData", R"({"Keys": ["a"]})")).Await();
    EXPECT_EQ(time.status, 200) << time.text;
    EXPECT_EQ(read.status, 200) << read.text;
    // A build that answers them only once the writes are done takes more than 5 s.
    EXPECT_LT(time.took, 2s);
    EXPECT_LT(read.took, 2s);

    // Each is refused once its own wait is over, whether it waited for the other program or for
    // the writes before it; one after another they would take more than 10 s.
    writing.clear();
    for (const auto& answer : writes) {
        EXPECT_EQ(answer.status, 503) << answer.text;
        EXPECT_THAT(answer.text, HasSubstr("busy"));
        EXPECT_LT(answer.took, 3s);
    }

    program.Release();
    const auto written =
        Exchange(PlayerAddress, port, Call(player, "UpdateUserData", R"({"Data": {"a": "2"}})"))
            .Await();
    EXPECT_EQ(written.status, 200) << written.text;
    for (const auto& other : others)
        EXPECT_EQ(server.Admin().UserData(other.playerId, "a"), std::nullopt);
}

TEST_F(BackendWaitsTest, LargeSavesOneAfterAnotherDelayAnotherPlayersReadsByLittle) {
    Listen();
    const std::string player = LogIn("players-phone").entityToken.token;
    constexpr std::size_t SaveSize = 2U << 20U;
    const auto save = [](std::size_t other) {
        return DumpJson(ToJson(api::UpdateUserDataRequest{
            .data = {{"savegame", std::string(SaveSize, static_cast<char>('a' + other % 26))}}}));
    };
    std::vector<std::string> saves;
    for (int other = 0; other < 2 * MoreThanThreads(); ++other)
        saves.push_back(Call(LogIn(fmt::format("phone-{}", other)).entityToken.token,
                             "UpdateUserData", save(saves.size())));

    // What one save takes with nothing else to do.
    std::vector<Seconds> alone;
    for (int time = 0; time < 5; ++time) {
        const auto answer = Exchange(OtherAddresses[0], port, saves.front()).Await();
        ASSERT_EQ(answer.status, 200) << answer.text;
        alone.push_back(answer.took);
    }

    std::atomic<bool> isOver = false;
    std::atomic<int> saved = 0;
    std::vector<std::jthread> saving;
    for (std::size_t other = 0; other < saves.size(); ++other)
        saving.emplace_back([&, other] {
            while (!isOver) {
                const auto answer =
                    Exchange(OtherAddresses.at(other % OtherAddresses.size()), port, saves[other])
                        .Await();
                if (answer.status == 200) ++saved;
            }
        });
    // Until the saves have taken the threads.
    const auto begun = std::chrono::steady_clock::now();
    while (saved < static_cast<int>(saves.size()) && std::chrono::steady_clock::now() < begun + 60s)
        std::this_thread::sleep_for(10ms);

    // While several saves are taken, so that each read meets them.
    std::vector<Seconds> reads;
    const int savedBefore = saved;
    constexpr int SavesMet = 5;
    const auto reading = std::chrono::steady_clock::now();
    while ((reads.size() < 20 || saved - savedBefore < SavesMet) &&
           std::chrono::steady_clock::now() < reading + 60s) {
        const auto answer =
            Exchange(PlayerAddress, port, Call(player, "GetUserInventory", "{}")).Await();
        EXPECT_EQ(answer.status, 200) << answer.text;
        reads.push_back(answer.took);
    }
    const int savedDuring = saved - savedBefore;
    isOver = true;
    saving.clear();

    EXPECT_GE(savedDuring, SavesMet);
    // Were the reads to wait for the saves, each would wait for several.
    EXPECT_LT(Median(reads), Median(alone)) << "reads " << Median(reads).count()
                                            << " s, a save alone " << Median(alone).count() << " s";
}

}  // namespace
}  // namespace vusk::test
