#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include "platform/base/Gzip.h"
#include "platform/base/Text.h"
#include "server/HttpListener.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TestFiles.h"

// What reaches the server's socket from callers that are slow, idle, oversized or hostile, and how
// it ends. Every loop here is bounded in count and in time, and every address is loopback.

namespace vusk::test {
namespace {

using server::HttpListener;
using namespace std::chrono_literals;

/// A connection over which a test writes what it likes, byte by byte if it must.
class RawConnection {
public:
    explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, HttpListener::Loopback, &address.sin_addr);
        isConnected = connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { close(socket); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool IsConnected() const { return isConnected; }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    /// Tells the server that nothing more will come, and leaves the way back open.
    void EndSending() { shutdown(socket, SHUT_WR); }

    /// What arrives until the server closes the connection or the patience runs out.
    std::string Receive(double patienceSeconds) {
        std::string received;
        const auto end = std::chrono::steady_clock::now() +
                         std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(patienceSeconds));
        while (WaitForBytes(end) && ReadSome(received)) {
        }
        return received;
    }

    /// Whether the server has closed the connection (or reset it) by now.
    bool IsClosedByServer() {
        pollfd readable{.fd = socket, .events = POLLIN};
        if (poll(&readable, 1, 0) <= 0) return false;
        char byte = 0;
        return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

    /// Whether something arrived, or the server closed the connection, by then.
    bool WaitForBytes(std::chrono::steady_clock::time_point end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        pollfd readable{.fd = socket, .events = POLLIN};
        return left.count() > 0 && poll(&readable, 1, static_cast<int>(left.count())) > 0;
    }

private:
    bool ReadSome(std::string& received) {
        char buffer[1U << 16U];
        const ssize_t read = recv(socket, buffer, sizeof buffer, 0);
        if (read <= 0) return false;
        received.append(buffer, static_cast<std::size_t>(read));
        return true;
    }

    int socket;
    bool isConnected = false;
};

/// The last answer in what arrived, after any "100 Continue".
struct RawAnswer {
    int status = 0;
    std::string header;
    std::string body;

    explicit RawAnswer(std::string_view received) {
        while (received.starts_with("HTTP/1.1 100")) {
            const auto end = received.find("\r\n\r\n");
            received.remove_prefix(end == std::string_view::npos ? received.size() : end + 4);
        }
        const auto end = received.find("\r\n\r\n");
        if (!received.starts_with("HTTP/1.") || end == std::string_view::npos) return;
        status = Text::ParseInt(received.substr(9, 3)).value_or(0);
        header = Text::ToLower(received.substr(0, end));
        body = received.substr(end + 4);
        if (Text::Contains(header, "content-encoding: gzip")) {
            const auto inflated = Gzip::Inflate(body);
            body = inflated ? *inflated : "not gzip";
        }
    }
};

std::string Post(std::string_view path, std::string_view body, std::string_view headers = {}) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n{}\r\n{}",
                       path, body.size(), headers, body);
}

std::string Chunked(std::string_view path, const std::vector<std::string>& chunks) {
    std::string text = fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n\r\n", path);
    for (const auto& chunk : chunks) text += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    return text + "0\r\n\r\n";
}

/// The resident memory of this process, which serves the tests' connections too.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string line; std::getline(status, line);)
        if (std::sscanf(line.c_str(), "VmRSS: %lf", &kilobytes) == 1) break;
    return kilobytes / 1024;
}

class HttpConnectionTest : public testing::Test {
protected:
    ~HttpConnectionTest() override {
        if (!isAnswerAllowed) mayAnswer.set_value();
        listener.reset();
    }

    void AllowAnswer() {
        isAnswerAllowed = true;
        mayAnswer.set_value();
    }

    /// Answers with what it was sent, as JSON so that it may be compressed; "/slowly" first waits
    /// until the test lets it answer.
    void Listen(HttpListener::Deadlines deadlines = {}) {
        listener = std::move(*HttpListener::Bind(HttpListener::Loopback, 0, deadlines));
        port = Text::ParseInt(Text::Split(listener->BaseUrl(), ':').back()).value();
        ASSERT_TRUE(listener->Serve([this](const HttpRequest& request) {
            ++calls;
            if (request.Path() == "/slowly") {
                begun.set_value();
                (void)answerAllowed.wait_for(30s);
            }
            return HttpResponse{.status = 200,
                                .headers = {{"Content-Type", "application/json"}},
                                .body = request.method == "POST" ? request.body : request.Path()};
        }));
    }

    RawAnswer Exchange(std::string_view text, bool endsSending = false, double patience = 20) {
        RawConnection connection(port);
        connection.Send(text);
        if (endsSending) connection.EndSending();
        return RawAnswer(connection.Receive(patience));
    }

    std::atomic<int> calls = 0;
    std::promise<void> begun;
    std::promise<void> mayAnswer;
    std::shared_future<void> answerAllowed = mayAnswer.get_future().share();
    bool isAnswerAllowed = false;
    std::unique_ptr<HttpListener> listener;
    int port = 0;
};

TEST_F(HttpConnectionTest, EveryFormOfRequestThatCallersSendIsAnswered) {
    Listen();
    const std::string json = R"({"Keys":["savegame"],"text":"Lindenstraße"})";
    const std::string largest(HttpListener::LargestBody, 'x');
    const struct {
        const char* form;
        std::string text;
        std::string answer;
    } cases[] = {
        {"a body of a known length", Post("/backend/GetUserData", json), json},
        {"a chunked body", Chunked("/backend/GetUserData", {json.substr(0, 7), json.substr(7)}),
         json},
        {"a caller that waits to be asked for the body",
         Post("/backend/GetUserData", json, "Expect: 100-continue\r\n"), json},
        {"a compressed body",
         Post("/backend/GetUserData", Gzip::Deflate(json), "Content-Encoding: gzip\r\n"), json},
        {"a caller that takes a compressed answer",
         Post("/backend/GetUserData", json, "Accept-Encoding: gzip, deflate\r\n"), json},
        {"a body of the largest size", Post("/backend/UpdateUserData", largest), largest},
        {"a GET with a query", "GET /osrm/nearest/v1/driving/-1.4,52.2?number=1 HTTP/1.1\r\n\r\n",
         "/osrm/nearest/v1/driving/-1.4,52.2"},
        {"a HEAD", "HEAD /time HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", ""},
        {"HTTP/1.0", "GET /time HTTP/1.0\r\n\r\n", "/time"},
    };
    for (const auto& [form, text, answer] : cases) {
        const RawAnswer answered = Exchange(text);
        EXPECT_EQ(answered.status, 200) << form;
        EXPECT_EQ(answered.body.size(), answer.size()) << form;
        EXPECT_TRUE(answered.body == answer) << form;
        EXPECT_TRUE(Text::Contains(answered.header, "connection: close")) << form;
    }
    EXPECT_EQ(calls.load(), std::ssize(cases));

    const RawAnswer head = Exchange("HEAD /time HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(Text::Contains(head.header, "content-length: 5")) << "as a GET would have it";
    EXPECT_TRUE(Text::Contains(Exchange(cases[4].text).header, "content-encoding: gzip"));
}

TEST_F(HttpConnectionTest, WhatIsRefusedIsAnsweredWithItsReasonAndNeverReachesTheHandler) {
    Listen();
    std::string manyFields = "GET /time HTTP/1.1\r\n";
    for (std::size_t field = 0; field <= HttpListener::MostHeaderFields; ++field)
        manyFields += fmt::format("X-{}: 1\r\n", field);
    const struct {
        const char* form;
        std::string text;
        bool endsSending;
        int status;
        const char* reason;
    } cases[] = {
        {"another method", "PUT /backend/Login HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", false, 405,
         "Only GET, HEAD and POST are served"},
        {"a body without a length", "POST /backend/Login HTTP/1.1\r\n\r\n{}", false, 411,
         "The length of the body is missing"},
        {"a form", Post("/backend/Login", "a=1", "Content-Type: multipart/form-data; b=x\r\n"),
         false, 415, "Forms are not accepted"},
        {"an unknown encoding", Post("/backend/Login", "{}", "Content-Encoding: br\r\n"), false,
         415, "Only gzip is accepted as the body's encoding"},
        {"a body announced too large",
         fmt::format("POST /backend/Login HTTP/1.1\r\nContent-Length: {}\r\n\r\n{{",
                     HttpListener::LargestBody + 1),
         false, 413, "The body is too large"},
        {"a chunked body too large",
         Chunked("/backend/Login", {std::string(HttpListener::LargestBody, ' '), "  "}), false, 413,
         "The body is too large"},
        {"a compressed body too large",
         Post("/backend/Login", Gzip::Deflate(std::string(HttpListener::LargestBody + 1, ' ')),
              "Content-Encoding: gzip\r\n"),
         false, 413, "The body is too large"},
        {"a long header line",
         "GET /time HTTP/1.1\r\nX-Long: " + std::string(HttpListener::LargestHeader, 'a') +
             "\r\n\r\n",
         false, 431, "The header is too large"},
        {"too many header fields", manyFields + "\r\n", false, 431,
         "The header has too many fields"},
        {"no HTTP", "\x16\x03\x01\xfc\x03\x03 hello\r\n\r\n", false, 400,
         "The request cannot be read"},
        {"a length beyond any number",
         "POST /backend/Login HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n{}", false,
         400, "The request cannot be read"},
        {"a body cut short", "POST /backend/Login HTTP/1.1\r\nContent-Length: 9\r\n\r\n{\"a\"",
         true, 400, "The body is incomplete"},
        {"a chunked body cut short", Chunked("/backend/Login", {"{\"a\": 1}"}).substr(0, 80), true,
         400, "The body is incomplete"},
        {"a header cut short", "POST /backend/Login HTTP/1.1\r\nContent-Len", true, 400,
         "The request is incomplete"},
    };
    for (const auto& [form, text, endsSending, status, reason] : cases) {
        const RawAnswer answered = Exchange(text, endsSending);
        EXPECT_EQ(answered.status, status) << form;
        EXPECT_EQ(answered.body, reason) << form;
    }
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(HttpConnectionTest, AnHonestCallIsAnsweredWhileIdleAndSlowConnectionsAreHeld) {
    // Long enough that none of those held can be dropped to make room.
    Listen({.headerSeconds = 300, .requestSeconds = 300});
    constexpr int Idle = 250;
    constexpr int Slow = 50;
    constexpr int HonestCalls = 20;
    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < Idle; ++i) idle.push_back(std::make_unique<RawConnection>(port));
    for (int i = 0; i < Slow; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        // Half of them stop in the header, half in the body.
        slow.back()->Send(i % 2 ? "POST /backend/Login HTTP/1.1\r\nX-Slow: "
                                : "POST /backend/Login HTTP/1.1\r\nContent-Length: 999\r\n\r\n");
    }

    std::atomic<bool> isDone = false;
    std::jthread trickle([&] {
        constexpr int MostRounds = 600;  // A minute.
        for (int round = 0; round < MostRounds && !isDone; ++round) {
            for (const auto& connection : slow) connection->Send("a");
            std::this_thread::sleep_for(100ms);
        }
    });
    for (int call = 0; call < HonestCalls; ++call) {
        const RawAnswer answered = Exchange(Post("/backend/Login", "{}"), false, 30);
        EXPECT_EQ(answered.status, 200) << "call " << call;
    }
    isDone = true;
    trickle.join();

    EXPECT_EQ(calls.load(), HonestCalls);
    const auto isClosed = [](const auto& connection) {
        return !connection->IsConnected() || connection->IsClosedByServer();
    };
    EXPECT_EQ(std::ranges::count_if(idle, isClosed), 0);
    EXPECT_EQ(std::ranges::count_if(slow, isClosed), 0);
}

TEST_F(HttpConnectionTest, AnIdleOrSlowConnectionIsAnsweredAndClosedAtItsDeadline) {
    Listen({.headerSeconds = 0.5, .requestSeconds = 1.5});
    const struct {
        const char* form;
        std::string start;
    } cases[] = {
        {"idle", ""},
        {"slow in the header", "POST /backend/Login HTTP/1.1\r\nX-Slow: "},
        {"slow in the body", "POST /backend/Login HTTP/1.1\r\nContent-Length: 999\r\n\r\n"},
    };
    for (const auto& [form, start] : cases) {
        RawConnection connection(port);
        connection.Send(start);
        // A byte every 0.1 s, until the server answers; 999 bytes would be 100 s.
        constexpr int MostBytes = 999;
        for (int byte = 0; byte < MostBytes; ++byte) {
            if (connection.WaitForBytes(std::chrono::steady_clock::now() + 100ms)) break;
            if (!start.empty()) connection.Send("a");
        }
        const RawAnswer answered(connection.Receive(10));
        EXPECT_EQ(answered.status, 408) << form;
        EXPECT_EQ(answered.body, "The request took too long") << form;
        EXPECT_TRUE(connection.IsClosedByServer()) << form;
    }
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(HttpConnectionTest, AHeaderFloodIsRefusedWithoutGrowingTheServer) {
    Listen();
    constexpr std::size_t FloodBytes = 256U << 20U;
    const std::string lines = [] {
        std::string text;
        while (text.size() < (1U << 16U)) text += "X-Flood: " + std::string(70, 'a') + "\r\n";
        return text;
    }();

    const double before = ResidentMegabytes();
    RawConnection connection(port);
    std::size_t sent = 0;
    std::jthread flood([&] {
        if (!connection.Send("POST /backend/Login HTTP/1.1\r\n")) return;
        while (sent < FloodBytes && connection.Send(lines)) sent += lines.size();
    });
    const RawAnswer answered(connection.Receive(30));
    flood.join();
    const double grown = ResidentMegabytes() - before;

    EXPECT_EQ(answered.status, 431);
    EXPECT_GT(sent, HttpListener::LargestHeader) << "it was a flood";
    EXPECT_LT(grown, 32) << fmt::format("after {} MB of header", sent >> 20U);
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(HttpConnectionTest, ABoundListenerRefusesConnectionsUntilItServes) {
    auto bound = std::move(*HttpListener::Bind());
    const int boundPort = Text::ParseInt(Text::Split(bound->BaseUrl(), ':').back()).value();
    EXPECT_FALSE(RawConnection(boundPort).IsConnected());

    ASSERT_TRUE(bound->Serve([](const HttpRequest&) { return HttpResponse{.status = 204}; }));
    RawConnection connection(boundPort);
    ASSERT_TRUE(connection.IsConnected());
    connection.Send("HEAD /time HTTP/1.1\r\n\r\n");
    EXPECT_EQ(RawAnswer(connection.Receive(20)).status, 204);
}

TEST_F(HttpConnectionTest, AnEndingListenerAnswersWhatItBeganClosesTheRestAndTakesNoMore) {
    // Long enough that only the ending can close a connection.
    Listen({.headerSeconds = 300, .requestSeconds = 300});
    RawConnection begunCall(port);
    begunCall.Send(Post("/slowly", "{\"a\":1}"));
    ASSERT_EQ(begun.get_future().wait_for(30s), std::future_status::ready);
    RawConnection idle(port);
    RawConnection slow(port);
    slow.Send("POST /backend/Login HTTP/1.1\r\nX-Slow: a");

    auto ended = std::async(std::launch::async, [this] { listener.reset(); });
    // The slow and the idle connection are closed, though the begun call still holds the ending,
    // and though the slow one goes on sending.
    constexpr int MostBytes = 200;
    for (int byte = 0; byte < MostBytes && !slow.IsClosedByServer(); ++byte) {
        slow.Send("a");
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_TRUE(slow.IsClosedByServer());
    EXPECT_EQ(slow.Receive(20), "");
    EXPECT_EQ(idle.Receive(20), "");
    EXPECT_TRUE(idle.IsClosedByServer());
    EXPECT_NE(ended.wait_for(100ms), std::future_status::ready);
    EXPECT_FALSE(RawConnection(port).IsConnected());

    AllowAnswer();
    const RawAnswer answered(begunCall.Receive(20));
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body, "{\"a\":1}");
    EXPECT_EQ(ended.wait_for(20s), std::future_status::ready);
}

/// Starts `vusk-server` on a new data folder, and answers its port, or 0.
int StartServer(QProcess& server, const TempFolder& data) {
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The build puts the programs side by side.
    server.start(QCoreApplication::applicationDirPath() + "/vusk-server",
                 {"--data", ToQt(data.Path().string()), "--port", "0"});
    if (!server.waitForStarted(30'000)) return 0;
    std::string output;
    for (int wait = 0; wait < 60 && !Text::Contains(output, "\n"); ++wait)
        if (server.waitForReadyRead(1000)) output += server.readAll().toStdString();
    EXPECT_TRUE(output.starts_with("Serving at http://127.0.0.1:")) << output;
    if (!output.starts_with("Serving at http://127.0.0.1:")) return 0;
    return Text::ParseInt(Text::Split(Text::Split(output, '\n')[0], ':').back()).value_or(0);
}

double ResidentMegabytesOf(qint64 process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    ADD_FAILURE() << "no VmRSS for " << process;
    return 0;
}

TEST(ServerProgramTest, LargeBodiesAnsweredAtOnceLeaveNoMemoryBehind) {
    VUSK_SKIP_UNLESS_MEMORY_IS_MEASURABLE();
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data);
    ASSERT_NE(port, 0);
    // A list of empty objects takes many times its size as a document, and is refused.
    std::string body = "[{}";
    while (body.size() < (15U << 20U)) body += ",{}";
    body += "]";
    const std::string request = fmt::format(
        "POST /backend/Login HTTP/1.1\r\nContent-Type: application/json\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);

    RawConnection first(port);
    first.Send("HEAD /time HTTP/1.1\r\n\r\n");
    ASSERT_EQ(RawAnswer(first.Receive(20)).status, 200);
    const double before = ResidentMegabytesOf(server.processId());
    constexpr int Rounds = 3;
    constexpr int AtOnce = 4;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<std::future<int>> answers;
        for (int caller = 0; caller < AtOnce; ++caller)
            answers.push_back(std::async(std::launch::async, [&] {
                RawConnection connection(port);
                connection.Send(request);
                return RawAnswer(connection.Receive(60)).status;
            }));
        for (auto& answer : answers) EXPECT_EQ(answer.get(), 413);
    }
    const double kept = ResidentMegabytesOf(server.processId()) - before;
    EXPECT_LT(kept, 16) << fmt::format("of {} bodies of {} MB", Rounds * AtOnce,
                                       body.size() >> 20U);
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(20'000));
    if (server.state() != QProcess::NotRunning) server.kill();
}

TEST(ServerProgramTest, EndsOnSigtermWhileSlowAndIdleClientsAreConnected) {
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data);
    ASSERT_NE(port, 0);

    RawConnection idle(port);
    RawConnection slow(port);
    slow.Send("POST /backend/Login HTTP/1.1\r\nContent-Length: 999\r\n\r\n{");
    RawConnection honest(port);
    honest.Send("HEAD /time HTTP/1.1\r\n\r\n");
    EXPECT_EQ(RawAnswer(honest.Receive(20)).status, 200);

    // The slow client goes on sending, a byte a second, as one that would hold a worker for ever.
    server.terminate();
    constexpr int MostSeconds = 20;
    for (int second = 0; second < MostSeconds && !server.waitForFinished(1000); ++second)
        slow.Send("a");
    EXPECT_EQ(server.state(), QProcess::NotRunning);
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0);
    EXPECT_TRUE(slow.IsClosedByServer());
    if (server.state() != QProcess::NotRunning) server.kill();
}

}  // namespace
}  // namespace vusk::test
