#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <thread>

#include "platform/base/Gzip.h"
#include "platform/base/Text.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/JsonMapping.h"
#include "server/HttpListener.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TestFiles.h"

// What reaches the server's socket from callers that are slow, idle, oversized or hostile, and how
// it ends. Every loop here is bounded in count and in time, and every address is loopback.

namespace vusk::test {
namespace {

using server::Admission;
using server::HttpListener;
using namespace std::chrono_literals;

/// Where the tests' attackers come from; players come from `HttpListener::Loopback`.
constexpr const char* OtherAddress = "127.0.0.2";

/// A connection over which a test writes what it likes, byte by byte if it must.
class RawConnection {
public:
    explicit RawConnection(int port, const char* from = HttpListener::Loopback)
        : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, HttpListener::Loopback, &address.sin_addr);
        isConnected = bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) == 0 &&
                      connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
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

std::string ChunkedHeader(std::string_view path, std::string_view headers = {}) {
    return fmt::format(
        "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n{}\r\n", path,
        headers);
}

/// The trailer's fields each end in "\r\n"; `extension` goes with each chunk.
std::string Chunked(std::string_view path, const std::vector<std::string>& chunks,
                    std::string_view trailer = {}, std::string_view extension = {},
                    std::string_view headers = {}) {
    std::string text = ChunkedHeader(path, headers);
    for (const auto& chunk : chunks)
        text += fmt::format("{:x}{}\r\n{}\r\n", chunk.size(), extension, chunk);
    return fmt::format("{}0\r\n{}\r\n", text, trailer);
}

/// `count` fields of `size` bytes each, with their ends.
std::string Fields(std::size_t count, std::size_t size) {
    std::string text;
    for (std::size_t field = 0; field < count; ++field)
        text += fmt::format("X-{:03}: {}\r\n", field, std::string(size, 'a'));
    return text;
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
    /// until the test lets it answer, and so does each "/write/held", which with every "/write/"
    /// path waits for a writer. "/header" answers the names of the header's fields, "/large"
    /// `LargeText`, which it says before the call when `isLargeAnswerAsked`, and "/unsendable" a
    /// header that no answer can carry. It knows the tickets of `Tickets`, and each "account-"
    /// ticket as its own player's. Large answers wait in `answersFolder` where it is set.
    void Listen(HttpListener::Deadlines deadlines = {}, HttpListener::Limits limits = {}) {
        listener = std::move(*HttpListener::Bind(HttpListener::Loopback, 0, deadlines, limits));
        port = Text::ParseInt(Text::Split(listener->BaseUrl(), ':').back()).value();
        HttpListener::Callers callers{
            .find =
                [](std::string_view ticket) {
                    if (ticket.starts_with("account-")) return std::optional(std::string(ticket));
                    const auto found = Tickets.find(ticket);
                    return found == Tickets.end() ? std::nullopt : std::optional(found->second);
                },
            .waitsForWriter = [](std::string_view path) { return path.starts_with("/write/"); },
            .answerSize =
                [this](const HttpRequest& request, const std::string&) {
                    return isLargeAnswerAsked && request.Path() == "/large" ? LargeAnswer : 0;
                },
            .answersFolder = answersFolder,
            .freeDiskFloor = freeDiskFloor};
        const auto answer = [this](const HttpRequest& request) {
            ++calls;
            if (request.Path() == "/slowly") {
                begun.set_value();
                (void)answerAllowed.wait_for(30s);
            }
            if (request.Path() == "/write/held") {
                ++heldWrites;
                (void)answerAllowed.wait_for(30s);
            }
            if (request.Path() == "/header") {
                std::string names;
                for (const auto& [name, value] : request.headers)
                    names += Text::ToLower(name) + ",";
                return HttpResponse{.status = 200, .body = names};
            }
            if (request.Path() == "/large") return HttpResponse{.status = 200, .body = LargeText()};
            if (request.Path() == "/unsendable")
                return HttpResponse{.status = 200,
                                    .headers = {{"X-Long", std::string(70'000, 'a')}}};
            return HttpResponse{.status = 200,
                                .headers = {{"Content-Type", "application/json"}},
                                .body = request.method == "POST" ? request.body : request.Path()};
        };
        ASSERT_TRUE(listener->Serve(answer, std::move(callers)));
    }

    /// The caller reads at last, and finds the large answer whole.
    static void ExpectTakenWhole(RawConnection& connection) {
        const RawAnswer answered(connection.Receive(20));
        EXPECT_EQ(answered.status, 200);
        EXPECT_EQ(answered.body.size(), LargeAnswer);
    }

    RawAnswer Exchange(std::string_view text, bool endsSending = false, double patience = 20) {
        RawConnection connection(port);
        connection.Send(text);
        if (endsSending) connection.EndSending();
        return RawAnswer(connection.Receive(patience));
    }

    /// The tickets that logins gave, by their players; one player logged in twice.
    static inline const std::map<std::string, std::string, std::less<>> Tickets{
        {"ann", "A"}, {"flooding", "F"}, {"flooding's second", "F"}, {"other", "O"}};
    static constexpr std::size_t LargeAnswer = 12U << 20U;
    /// Of letters that change along it, so that a piece out of its place shows.
    static const std::string& LargeText() {
        static const std::string text = [] {
            constexpr std::size_t Run = 7919;
            std::string letters(LargeAnswer, ' ');
            for (std::size_t at = 0; at < letters.size(); ++at)
                letters[at] = static_cast<char>('a' + at / Run % 26);
            return letters;
        }();
        return text;
    }
    static constexpr const char* Busy = "The server holds as much as it may; try again shortly";

    std::atomic<int> calls = 0;
    std::atomic<int> heldWrites = 0;
    bool isLargeAnswerAsked = false;
    std::promise<void> begun;
    std::promise<void> mayAnswer;
    std::shared_future<void> answerAllowed = mayAnswer.get_future().share();
    bool isAnswerAllowed = false;
    std::filesystem::path answersFolder;
    std::uintmax_t freeDiskFloor = 0;
    std::unique_ptr<HttpListener> listener;
    int port = 0;
};

/// The descriptors of a process that are open on files of `folder` that have no name: for a
/// server, those of the answers that wait there.
std::size_t FilesOpenIn(const std::filesystem::path& folder, const std::string& process = "self") {
    const std::string within = std::filesystem::canonical(folder).string() + "/";
    std::size_t open = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + process + "/fd")) {
        std::error_code failure;
        const std::string target = std::filesystem::read_symlink(entry.path(), failure).string();
        if (!failure && target.starts_with(within) && target.ends_with(" (deleted)")) ++open;
    }
    return open;
}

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
        {"a body of the largest size",
         Post("/backend/UpdateUserData", largest, "Authorization: Bearer ann\r\n"), largest},
        {"a body of the largest size without a ticket",
         Post("/backend/Login", std::string(HttpListener::LargestBodyWithoutCaller, 'x')),
         std::string(HttpListener::LargestBodyWithoutCaller, 'x')},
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

struct Refused {
    const char* form;
    std::string text;
    bool endsSending;
    int status;
    const char* reason;
};

/// What the listener refuses before any handler sees it, and why.
std::vector<Refused> Refusals() {
    std::string manyFields = "GET /time HTTP/1.1\r\n";
    for (std::size_t field = 0; field <= HttpListener::MostHeaderFields; ++field)
        manyFields += fmt::format("X-{}: 1\r\n", field);
    return {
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
        // What carries no known ticket may send no more than a login or a batch of events.
        {"a body without a ticket larger than one may be",
         Post("/backend/Login", std::string(HttpListener::LargestBodyWithoutCaller + 1, ' ')),
         false, 413, "The body is too large"},
        {"a chunked body without a ticket that grows larger",
         Chunked("/backend/Login", {std::string(HttpListener::LargestBodyWithoutCaller, ' '), " "}),
         false, 413, "The body is too large"},
        {"a compressed body without a ticket that inflates larger",
         Post("/backend/Login",
              Gzip::Deflate(std::string(HttpListener::LargestBodyWithoutCaller + 1, ' ')),
              "Content-Encoding: gzip\r\n"),
         false, 413, "The body is too large"},
        {"a larger body with a ticket that no login gave",
         Post("/backend/UpdateUserData",
              std::string(HttpListener::LargestBodyWithoutCaller + 1, ' '),
              "Authorization: Bearer forged\r\n"),
         false, 401, "The ticket is unknown"},
        {"a chunked body with a ticket that no login gave, that grows larger",
         Chunked("/backend/UpdateUserData",
                 {std::string(HttpListener::LargestBodyWithoutCaller, ' '), " "}, {}, {},
                 "Authorization: Bearer forged\r\n"),
         false, 401, "The ticket is unknown"},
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
        // A chunked body's trailer and extensions count with the header.
        {"a trailer field of 65,534 bytes",
         Chunked("/backend/Login", {"{}"}, "X-Long: " + std::string(65'534, 'a') + "\r\n"), false,
         431, "The chunks' extensions or the trailer are too large"},
        {"a trailer that passes 64 KB with the header",
         Chunked("/backend/Login", {"{}"}, Fields(1, 30'000), {}, Fields(1, 40'000)), false, 431,
         "The trailer is too large"},
        {"150 trailer fields", Chunked("/backend/Login", {"{}"}, Fields(150, 1)), false, 431,
         "The header and the trailer have too many fields"},
        {"trailer fields that pass 100 with the header's",
         Chunked("/backend/Login", {"{}"}, Fields(60, 1), {}, Fields(60, 1)), false, 431,
         "The header and the trailer have too many fields"},
        {"a chunk's extension longer than a header may be",
         Chunked("/backend/Login", {"{}"}, {}, ";x=" + std::string(70'000, 'a')), false, 431,
         "The chunks' extensions or the trailer are too large"},
        {"chunks whose extensions pass 64 KB together",
         Chunked("/backend/Login", std::vector<std::string>(20, "a"), {},
                 ";x=" + std::string(4'000, 'a')),
         false, 431, "The chunks' extensions are too large"},
    };
}

TEST_F(HttpConnectionTest, WhatIsRefusedIsAnsweredWithItsReasonAndNeverReachesTheHandler) {
    Listen();
    for (const auto& [form, text, endsSending, status, reason] : Refusals()) {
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
    // From other addresses than the honest caller's, none past what one address may keep open.
    const auto from = [](int index) { return index % 2 ? OtherAddress : "127.0.0.3"; };
    std::vector<std::unique_ptr<RawConnection>> idle;
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < Idle; ++i) idle.push_back(std::make_unique<RawConnection>(port, from(i)));
    for (int i = 0; i < Slow; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port, from(i)));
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

TEST_F(HttpConnectionTest, AFloodOfHeaderOrTrailerOrExtensionIsRefusedWithoutGrowingTheServer) {
    Listen();
    constexpr std::size_t FloodBytes = 256U << 20U;
    const auto repeated = [](const std::string& piece) {
        std::string text;
        while (text.size() < (1U << 16U)) text += piece;
        return text;
    };
    const std::string fields = repeated("X-Flood: " + std::string(70, 'a') + "\r\n");
    const struct {
        const char* form;
        std::string start;
        std::string flood;
    } cases[] = {
        {"a header", "POST /backend/Login HTTP/1.1\r\n", fields},
        {"a trailer", ChunkedHeader("/backend/Login") + "2\r\n{}\r\n0\r\n", fields},
        {"a chunk's extension", ChunkedHeader("/backend/Login") + "2",
         repeated(";x=" + std::string(70, 'a'))},
    };
    for (const auto& [form, start, flood] : cases) {
        const double before = ResidentMegabytes();
        RawConnection connection(port);
        std::size_t sent = 0;
        std::jthread flooding([&] {
            if (!connection.Send(start)) return;
            while (sent < FloodBytes && connection.Send(flood)) sent += flood.size();
        });
        const RawAnswer answered(connection.Receive(30));
        flooding.join();
        const double grown = ResidentMegabytes() - before;

        EXPECT_EQ(answered.status, 431) << form;
        EXPECT_GT(sent, HttpListener::LargestHeader) << form << ": it was a flood";
        EXPECT_LT(grown, 32) << form << fmt::format(": after {} MB", sent >> 20U);
    }
    EXPECT_EQ(calls.load(), 0);
}

TEST_F(HttpConnectionTest, NoFieldOfATrailerIsTakenForOneOfTheHeader) {
    Listen();
    // Were the encoding taken, the body could not be inflated.
    const RawAnswer answered = Exchange(
        Chunked("/header", {"{}"},
                "Authorization: Bearer another's\r\nContent-Encoding: gzip\r\nX-T: 1\r\n"));
    EXPECT_EQ(answered.status, 200);
    EXPECT_TRUE(Text::Contains(answered.body, "transfer-encoding,")) << answered.body;
    for (const char* name : {"authorization", "content-encoding", "x-t,"})
        EXPECT_FALSE(Text::Contains(answered.body, name)) << name << " in " << answered.body;
}

TEST_F(HttpConnectionTest, AnAnswerThatFailsToBeMadeIsAnswered500AndTheListenerGoesOn) {
    Listen();
    const RawAnswer failed = Exchange("GET /unsendable HTTP/1.1\r\n\r\n");
    EXPECT_EQ(failed.status, 500);
    EXPECT_EQ(failed.body, "The server failed to answer");
    EXPECT_EQ(Exchange("GET /time HTTP/1.1\r\n\r\n").status, 200);
}

TEST_F(HttpConnectionTest, ABodyBeyondTheBudgetIsRefusedUntilWhatHoldsItIsDone) {
    Listen({}, {.heldBytes = 8U << 20U});
    const std::string held(5U << 20U, 'a');
    RawConnection holding(port);
    holding.Send(Post("/slowly", held, "Authorization: Bearer ann\r\n"));
    ASSERT_EQ(begun.get_future().wait_for(30s), std::future_status::ready);

    const std::string body(4U << 20U, ' ');
    constexpr std::string_view Other = "Authorization: Bearer other\r\n";
    const struct {
        const char* form;
        std::string text;
    } cases[] = {
        {"a body of a known length", Post("/backend/UpdateUserData", body, Other)},
        {"a chunked body", Chunked("/backend/UpdateUserData",
                                   std::vector(64, std::string(64U << 10U, ' ')), {}, {}, Other)},
        {"a compressed body", Post("/backend/UpdateUserData", Gzip::Deflate(body),
                                   fmt::format("Content-Encoding: gzip\r\n{}", Other))},
    };
    for (const auto& [form, text] : cases) {
        const RawAnswer answered = Exchange(text);
        EXPECT_EQ(answered.status, 503) << form;
        EXPECT_EQ(answered.body.substr(0, 100), Busy) << form;
    }
    EXPECT_EQ(Exchange(Post("/backend/Login", "{}")).status, 200) << "what fits is answered";
    EXPECT_EQ(calls.load(), 2);

    AllowAnswer();
    EXPECT_EQ(RawAnswer(holding.Receive(20)).body.size(), held.size());
    for (const auto& [form, text] : cases) {
        const RawAnswer answered = Exchange(text);
        EXPECT_EQ(answered.status, 200) << form << " once the budget is free";
        EXPECT_EQ(answered.body.size(), body.size()) << form;
    }
}

TEST_F(HttpConnectionTest, OneCallerHoldsNoMoreThanItsShareAndTheOthersAreAnswered) {
    Listen({}, {.heldBytes = 64U << 20U, .heldBytesPerCaller = 8U << 20U});
    constexpr std::string_view Flooding = "Authorization: Bearer flooding\r\n";
    RawConnection holding(port);
    holding.Send(Post("/slowly", std::string(5U << 20U, 'a'), Flooding));
    ASSERT_EQ(begun.get_future().wait_for(30s), std::future_status::ready);

    const std::string body(4U << 20U, ' ');
    const struct {
        const char* form;
        std::string text;
    } cases[] = {
        {"a body of a known length", Post("/backend/Login", body, Flooding)},
        {"a chunked body", Chunked("/backend/Login", std::vector(64, std::string(64U << 10U, ' ')),
                                   {}, {}, Flooding)},
    };
    for (const auto& [form, text] : cases) {
        const RawAnswer answered = Exchange(text);
        EXPECT_EQ(answered.status, 429) << form;
    }
    const RawAnswer other =
        Exchange(Post("/backend/Login", body, "Authorization: Bearer other\r\n"));
    EXPECT_EQ(other.status, 200) << "another caller";
    EXPECT_EQ(other.body.size(), body.size());
    const std::string login(HttpListener::LargestBodyWithoutCaller, ' ');
    const RawAnswer unknown = Exchange(Post("/backend/Login", login));
    EXPECT_EQ(unknown.status, 200) << "a caller without a ticket";
    EXPECT_EQ(unknown.body.size(), login.size());
    EXPECT_EQ(calls.load(), 3);

    AllowAnswer();
    EXPECT_EQ(RawAnswer(holding.Receive(20)).status, 200);
    const RawAnswer answered = Exchange(cases[0].text);
    EXPECT_EQ(answered.status, 200) << "once its answer is taken";
}

TEST_F(HttpConnectionTest, OneCallersUntakenAnswerRefusesItsOwnCallsAlone) {
    Listen({}, {.heldBytes = 64U << 20U, .heldBytesPerCaller = 8U << 20U});
    const auto ask = [](std::string_view path, std::string_view ticket) {
        return fmt::format("GET {} HTTP/1.1\r\nAuthorization: Bearer {}\r\n\r\n", path, ticket);
    };
    // Larger than the caller's share, and than what the system's buffers take of it.
    RawConnection untaken(port);
    untaken.Send(ask("/large", "flooding"));
    ASSERT_TRUE(untaken.WaitForBytes(std::chrono::steady_clock::now() + 20s));

    EXPECT_EQ(Exchange(ask("/time", "flooding")).status, 429);
    EXPECT_EQ(Exchange(ask("/time", "other")).status, 200);
    EXPECT_EQ(Exchange("GET /time HTTP/1.1\r\n\r\n").status, 200);
    EXPECT_EQ(RawAnswer(untaken.Receive(20)).body.size(), LargeAnswer);
    EXPECT_EQ(Exchange(ask("/time", "flooding")).status, 200) << "once its answer is taken";
}

TEST_F(HttpConnectionTest, ThePlayerOfSeveralTicketsHoldsOneShareAndTakesOneTurn) {
    Listen({}, {.heldBytes = 64U << 20U, .heldBytesPerCaller = 8U << 20U});
    RawConnection holding(port);
    holding.Send(
        Post("/slowly", std::string(5U << 20U, 'a'), "Authorization: Bearer flooding\r\n"));
    ASSERT_EQ(begun.get_future().wait_for(30s), std::future_status::ready);

    const RawAnswer refused = Exchange(Post("/backend/UpdateUserData", std::string(4U << 20U, ' '),
                                            "Authorization: Bearer flooding's second\r\n"));
    EXPECT_EQ(refused.status, 429) << "past the player's share";
    // A call that fits its share waits for the player's turn, while another player's is answered.
    RawConnection waiting(port);
    waiting.Send("GET /time HTTP/1.1\r\nAuthorization: Bearer flooding's second\r\n\r\n");
    EXPECT_EQ(Exchange("GET /time HTTP/1.1\r\nAuthorization: Bearer other\r\n\r\n").status, 200);
    EXPECT_EQ(calls.load(), 2);

    AllowAnswer();
    EXPECT_EQ(RawAnswer(holding.Receive(20)).status, 200);
    EXPECT_EQ(RawAnswer(waiting.Receive(20)).status, 200) << "in its turn";
    EXPECT_EQ(calls.load(), 3);
}

TEST_F(HttpConnectionTest, APlayerIsAnsweredWhileUploadsWithoutAKnownTicketWouldFillTheBudget) {
    constexpr std::size_t Budget = 64U << 20U;
    constexpr std::size_t Share = 8U << 20U;
    Listen({}, {.heldBytes = Budget, .heldBytesPerCaller = Share});
    constexpr std::size_t Large = 4U << 20U;
    constexpr std::size_t Small = HttpListener::LargestBodyWithoutCaller;
    constexpr int HeldSmall = Share / Small;
    // Each flood would fill the budget, were each of its uploads its own caller's. The uploads
    // stop short of their end, so that those taken are held.
    const struct {
        const char* form;
        int uploads;
        std::size_t size;
        bool isForged;
        std::map<int, int> statuses;
        int login;
    } cases[] = {
        {"large, each with a ticket that no login gave", 20, Large, true, {{401, 20}}, 200},
        {"large, without a ticket", 20, Large, false, {{413, 20}}, 200},
        // They hold one share together, beside which a login, whose body is small, is answered.
        {"small, each with a ticket that no login gave",
         80,
         Small,
         true,
         {{400, HeldSmall}, {429, 80 - HeldSmall}},
         200},
        {"small, without a ticket",
         80,
         Small,
         false,
         {{400, HeldSmall}, {429, 80 - HeldSmall}},
         200},
    };
    ASSERT_GT(20 * Large, Budget);
    ASSERT_GT(80 * Small, Budget);
    for (const auto& [form, uploads, size, isForged, statuses, login] : cases) {
        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int upload = 0; upload < uploads; ++upload) {
            flood.push_back(std::make_unique<RawConnection>(port));
            const std::string ticket =
                isForged ? fmt::format("Authorization: Bearer forged-{}\r\n", upload) : "";
            flood.back()->Send(fmt::format(
                "POST /backend/UpdateUserData HTTP/1.1\r\nContent-Length: {}\r\n{}\r\n{{", size,
                ticket));
        }
        const std::string save(Large, 's');
        const RawAnswer saved =
            Exchange(Post("/backend/UpdateUserData", save, "Authorization: Bearer ann\r\n"));
        EXPECT_EQ(saved.status, 200) << form;
        EXPECT_TRUE(saved.body == save) << form;
        EXPECT_EQ(Exchange(Post("/backend/Login", "{}")).status, login) << form;

        std::map<int, int> answered;
        for (const auto& connection : flood) {
            connection->EndSending();
            ++answered[RawAnswer(connection->Receive(20)).status];
        }
        EXPECT_EQ(answered, statuses) << form;
    }
}

/// The header of a POST whose body is to be `size` bytes, and the body's first byte.
std::string Begun(std::string_view path, std::size_t size, std::string_view headers = {}) {
    return fmt::format("POST {} HTTP/1.1\r\nContent-Length: {}\r\n{}\r\n{{", path, size, headers);
}

/// Sends each beginning from `from`, over a connection of its own, and waits until the listener
/// has answered all it refuses at once: those it holds stay unanswered.
std::vector<std::unique_ptr<RawConnection>> Hold(int port, const std::vector<std::string>& texts,
                                                 const char* from = OtherAddress) {
    std::vector<std::unique_ptr<RawConnection>> held;
    for (const auto& text : texts) {
        held.push_back(std::make_unique<RawConnection>(port, from));
        held.back()->Send(text);
    }
    std::vector<bool> isAnswered(held.size());
    for (int quiet = 0, round = 0; quiet < 5 && round < 100; ++round) {
        bool isNew = false;
        for (std::size_t index = 0; index < held.size(); ++index)
            if (!isAnswered[index] &&
                held[index]->WaitForBytes(std::chrono::steady_clock::now() + 1ms))
                isAnswered[index] = isNew = true;
        quiet = isNew ? 0 : quiet + 1;
        std::this_thread::sleep_for(100ms);
    }
    return held;
}

/// Ends what `Hold` sent, and counts the answers by their status.
std::map<int, int> Release(const std::vector<std::unique_ptr<RawConnection>>& held) {
    std::map<int, int> statuses;
    for (const auto& connection : held) {
        connection->EndSending();
        ++statuses[RawAnswer(connection->Receive(20)).status];
    }
    return statuses;
}

TEST_F(HttpConnectionTest, ANewPlayerLogsInWhileAnotherAddressHoldsBodiesWithoutATicket) {
    Listen();
    // As large as a request without a known ticket may send, and enough to fill their share.
    const HttpListener::Limits limits;
    const int shared =
        static_cast<int>(limits.heldBytesPerCaller / HttpListener::LargestBodyWithoutCaller);
    const std::vector<std::string> texts(
        shared + 8, Begun("/backend/Login", HttpListener::LargestBodyWithoutCaller));
    const auto flood = Hold(port, texts);

    for (int login = 0; login < 5; ++login)
        EXPECT_EQ(Exchange(Post("/backend/Login", R"({"CustomId":"new device"})")).status, 200)
            << "login " << login;
    // A larger one is still refused, from any address: their share holds.
    EXPECT_EQ(
        Exchange(Post("/backend/Login", std::string(Admission::LargestUnshared + 1, ' '))).status,
        429);
    EXPECT_EQ(Release(flood), (std::map<int, int>{{400, shared}, {429, 8}}));
}

/// Two addresses take the budget one after the other, each as much as it may while it came: a third
/// one's save, within its share, is answered, and the first address's newest body that is still on
/// its way gives way, told to try again.
TEST_F(HttpConnectionTest, ABodyOfTheAddressMostBeyondItsShareGivesWayToAnotherAddresssSave) {
    static constexpr std::size_t MB = 1U << 20U;
    // Large requests may take 14 MB, one address 8 MB while it alone holds some, one of two 5 MB.
    Listen({}, {.heldBytes = 16 * MB, .heldBytesPerCaller = 2 * MB});
    const auto saves = [](const char* address, int count) {
        std::vector<std::string> texts;
        for (int index = 0; index < count; ++index)
            texts.push_back(
                Begun("/save", MB,
                      fmt::format("Authorization: Bearer account-{}-{}\r\n", address, index)));
        return texts;
    };
    auto first = Hold(port, saves("first", 9));
    auto second = Hold(port, saves("second", 6), "127.0.0.3");
    const auto answered = [](const auto& connections) {
        std::vector<std::size_t> indices;
        for (std::size_t index = 0; index < connections.size(); ++index)
            if (connections[index]->WaitForBytes(std::chrono::steady_clock::now() + 50ms))
                indices.push_back(index);
        return indices;
    };
    // Each refused the one beyond its share.
    ASSERT_EQ(answered(first), std::vector<std::size_t>{8});
    ASSERT_EQ(answered(second), std::vector<std::size_t>{5});
    EXPECT_EQ(RawAnswer(first[8]->Receive(5)).status, 429);
    EXPECT_EQ(RawAnswer(second[5]->Receive(5)).status, 429);
    first.pop_back();
    second.pop_back();

    const std::string save(3 * MB / 2, 'x');
    const RawAnswer saved = Exchange(Post("/save", save, "Authorization: Bearer ann\r\n"));
    EXPECT_EQ(saved.status, 200);
    EXPECT_EQ(saved.body.size(), save.size());

    EXPECT_TRUE(answered(second).empty());
    ASSERT_EQ(answered(first), std::vector<std::size_t>{7}) << "its newest";
    const RawAnswer gaveWay(first[7]->Receive(5));
    EXPECT_EQ(gaveWay.status, 503);
    EXPECT_EQ(gaveWay.body, Admission::GaveWay.reason);
    EXPECT_THAT(gaveWay.header, testing::HasSubstr("retry-after: 1"));
    first.pop_back();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(Release(first), (std::map<int, int>{{400, 7}}));
    EXPECT_EQ(Release(second), (std::map<int, int>{{400, 5}}));
}

TEST_F(HttpConnectionTest, AtTheLimitOfConnectionsTheAddressThatHoldsTheMostGivesWay) {
    constexpr std::size_t Limit = 40;
    // Long enough that no idle connection ends of itself.
    Listen({.headerSeconds = 300, .requestSeconds = 300}, {.connections = Limit});
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (std::size_t index = 0; index < 2 * Limit; ++index)
        idle.push_back(std::make_unique<RawConnection>(port, OtherAddress));
    // A player's idle connections are kept while the other address holds more.
    constexpr std::size_t PlayersIdle = 5;
    std::vector<std::unique_ptr<RawConnection>> playersIdle;
    for (std::size_t index = 0; index < PlayersIdle; ++index)
        playersIdle.push_back(std::make_unique<RawConnection>(port));

    for (int call = 0; call < 10; ++call) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Exchange(Post("/backend/Login", "{}"), false, 5).status, 200) << "call " << call;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "call " << call;
    }
    std::this_thread::sleep_for(200ms);
    const auto isClosed = [](const auto& connection) { return connection->IsClosedByServer(); };
    // Those beyond the limit at once; then the oldest, one for each of the player's idle
    // connections and for its first call, after which the calls that end make room for the next.
    const std::size_t relieved = PlayersIdle + 1;
    EXPECT_EQ(static_cast<std::size_t>(std::ranges::count_if(idle, isClosed)), Limit + relieved);
    for (std::size_t index = 0; index < Limit; ++index)
        EXPECT_EQ(idle[index]->IsClosedByServer(), index < relieved) << index;
    EXPECT_EQ(std::ranges::count_if(playersIdle, isClosed), 0);
}

TEST_F(HttpConnectionTest, ThePlayersBehindOneAddressKeepTheirConnectionsAndIdleOnesAreBounded) {
    constexpr std::size_t PerAddress = 8;
    Listen({.headerSeconds = 300, .requestSeconds = 300}, {.connectionsPerAddress = PerAddress});
    // Five times as many players as the address may keep connections without a known ticket, each
    // with its save on its way; a few at a time, so that the listener has read their headers
    // before the next come.
    constexpr int Players = 5 * PerAddress;
    std::vector<std::unique_ptr<RawConnection>> saves;
    for (int player = 0; player < Players; ++player) {
        saves.push_back(std::make_unique<RawConnection>(port, OtherAddress));
        saves.back()->Send(
            Begun("/save", 2, fmt::format("Authorization: Bearer account-{}\r\n", player)));
        if (player % 4 == 3) std::this_thread::sleep_for(100ms);
    }
    // Connections that say nothing are the address's alone, and bounded as before: one beyond
    // has a moment to show whose it is.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (std::size_t index = 0; index <= PerAddress; ++index)
        idle.push_back(std::make_unique<RawConnection>(port, OtherAddress));
    EXPECT_EQ(RawAnswer(idle.back()->Receive(5)).status, 408);
    for (std::size_t index = 0; index < PerAddress; ++index)
        EXPECT_FALSE(idle[index]->IsClosedByServer()) << index;
    // And a login beyond them is refused at once, with when to try again.
    RawConnection login(port, OtherAddress);
    login.Send(Post("/backend/Login", R"({"CustomId":"new device"})"));
    const RawAnswer refused(login.Receive(5));
    EXPECT_EQ(refused.status, 429);
    EXPECT_TRUE(Text::Contains(refused.header, "retry-after: 1")) << refused.header;

    int saved = 0;
    for (const auto& save : saves) {
        save->Send("}");
        saved += RawAnswer(save->Receive(20)).status == 200 ? 1 : 0;
    }
    EXPECT_EQ(saved, Players);
}

TEST_F(HttpConnectionTest, AnswersNotYetTakenHoldTheBudget) {
    Listen({}, {.heldBytes = 16U << 20U});
    const auto willWait = [] { return std::chrono::steady_clock::now() + 20s; };
    // Each answer is larger than what the system's buffers take of it before the caller reads.
    RawConnection first(port);
    first.Send("GET /large HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(first.WaitForBytes(willWait()));
    // A call begun while the budget holds room is answered, though its answer takes it past.
    RawConnection second(port);
    second.Send("GET /large HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(second.WaitForBytes(willWait()));

    const RawAnswer refused = Exchange("GET /time HTTP/1.1\r\n\r\n");
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(refused.body.substr(0, 100), Busy);
    EXPECT_EQ(calls.load(), 2);

    for (RawConnection* connection : {&first, &second}) ExpectTakenWhole(*connection);
    EXPECT_EQ(Exchange("GET /time HTTP/1.1\r\n\r\n").status, 200) << "once they are taken";
}

TEST_F(HttpConnectionTest, AnAnswerThatMayBeLargeHoldsItsRoomBeforeItIsMade) {
    isLargeAnswerAsked = true;
    constexpr std::size_t Budget = 32U << 20U;
    Listen({}, {.heldBytes = Budget});
    // Each answer is larger than what the system's buffers take of it before the caller reads; two
    // fit what large requests may hold, and the others are refused before their calls.
    std::vector<std::unique_ptr<RawConnection>> untaken;
    for (int call = 0; call < 2; ++call) {
        untaken.push_back(std::make_unique<RawConnection>(port));
        untaken.back()->Send("GET /large HTTP/1.1\r\n\r\n");
        ASSERT_TRUE(untaken.back()->WaitForBytes(std::chrono::steady_clock::now() + 20s)) << call;
    }
    ASSERT_GT(4 * LargeAnswer, Budget);
    for (int call = 0; call < 2; ++call) {
        const RawAnswer refused = Exchange("GET /large HTTP/1.1\r\n\r\n");
        EXPECT_EQ(refused.status, 503) << call;
        EXPECT_EQ(refused.body.substr(0, 100), Busy) << call;
    }
    EXPECT_EQ(calls.load(), 2);
    EXPECT_EQ(Exchange("GET /time HTTP/1.1\r\n\r\n").status, 200) << "a small call beside them";

    for (const auto& connection : untaken) ExpectTakenWhole(*connection);
    EXPECT_EQ(Exchange("GET /large HTTP/1.1\r\n\r\n").status, 200) << "once they are taken";
}

/// Answers that are not taken, of calls that changed nothing, hold room as bodies on their way do,
/// and give way as they do: an address that holds more than its share so finds its newest closed
/// when another address needs the room, and asks again.
TEST_F(HttpConnectionTest, AnUntakenAnswerOfAnAddressBeyondItsShareGivesWayToAnotherAddresssCall) {
    isLargeAnswerAsked = true;
    constexpr std::size_t Budget = 8 * LargeAnswer;
    Listen({}, {.heldBytes = Budget, .heldBytesPerCaller = 2 * LargeAnswer});
    std::vector<std::unique_ptr<RawConnection>> untaken;
    const auto ask = [&](const char* from, const std::string& player) {
        untaken.push_back(std::make_unique<RawConnection>(port, from));
        untaken.back()->Send(
            fmt::format("GET /large HTTP/1.1\r\nAuthorization: Bearer account-{}\r\n\r\n", player));
        ASSERT_TRUE(untaken.back()->WaitForBytes(std::chrono::steady_clock::now() + 20s)) << player;
    };
    // While it is alone, an address may hold half the budget; the next, a third of it.
    for (int answer = 0; answer < 4; ++answer) ask(OtherAddress, fmt::format("a{}", answer));
    for (int answer = 0; answer < 2; ++answer) ask("127.0.0.3", fmt::format("b{}", answer));
    ASSERT_EQ(calls.load(), 6);

    // Its body and answer would not fit in what is left beside the small requests' part.
    const std::string body(LargeAnswer / 3, 'x');
    const RawAnswer answered =
        Exchange(Post("/large", body, "Authorization: Bearer account-honest\r\n"));
    EXPECT_EQ(answered.status, 200);
    EXPECT_EQ(answered.body.size(), LargeAnswer);

    std::vector<std::size_t> taken;
    for (const auto& connection : untaken)
        taken.push_back(RawAnswer(connection->Receive(20)).body.size());
    // The newest of the address most beyond its share, and none of the other address's.
    EXPECT_LT(taken[3], LargeAnswer);
    taken.erase(taken.begin() + 3);
    EXPECT_THAT(taken, testing::Each(LargeAnswer));
}

/// A finished large answer waits for its caller in a file that has no name, and holds only the
/// piece being sent: more untaken answers than the budget holds leave it to another address's
/// large call, and each is taken whole at last.
TEST_F(HttpConnectionTest, UntakenLargeAnswersWaitInFilesAndLeaveTheBudgetToOthers) {
    isLargeAnswerAsked = true;
    const TempFolder folder;
    answersFolder = folder.Path();
    constexpr std::size_t Budget = 32U << 20U;
    Listen({}, {.heldBytes = Budget});
    constexpr int Untaken = 6;
    ASSERT_GT(Untaken * LargeAnswer, Budget);
    std::vector<std::unique_ptr<RawConnection>> untaken;
    for (int call = 0; call < Untaken; ++call) {
        untaken.push_back(std::make_unique<RawConnection>(port, OtherAddress));
        untaken.back()->Send("GET /large HTTP/1.1\r\n\r\n");
        ASSERT_TRUE(untaken.back()->WaitForBytes(std::chrono::steady_clock::now() + 20s)) << call;
    }
    EXPECT_EQ(FilesOpenIn(folder.Path()), Untaken);
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path())) << "a file of an answer has a name";

    // Its body and answer would not fit beside the untaken answers, were they held whole.
    const RawAnswer answered = Exchange(Post("/large", std::string(LargeAnswer / 3, 'x'),
                                             "Authorization: Bearer account-honest\r\n"));
    EXPECT_EQ(answered.status, 200);
    EXPECT_TRUE(answered.body == LargeText());
    const RawAnswer head = Exchange("HEAD /large HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(Text::Contains(head.header, fmt::format("content-length: {}", LargeAnswer)));
    EXPECT_TRUE(head.body.empty());

    for (const auto& connection : untaken) {
        const RawAnswer taken(connection->Receive(20));
        EXPECT_EQ(taken.status, 200);
        EXPECT_TRUE(Text::Contains(taken.header, fmt::format("content-length: {}", LargeAnswer)));
        EXPECT_EQ(taken.body.size(), LargeAnswer);
        EXPECT_TRUE(taken.body == LargeText());
    }
    EXPECT_EQ(FilesOpenIn(folder.Path()), 0);
}

TEST_F(HttpConnectionTest, ALargeAnswerThatWouldTakeTheDiskBelowItsFloorWaitsInMemory) {
    isLargeAnswerAsked = true;
    const TempFolder folder;
    answersFolder = folder.Path();
    // What is free now, less a part of one answer: the file would take the disk below it.
    freeDiskFloor = std::filesystem::space(folder.Path()).available - (1U << 20U);
    constexpr std::size_t Budget = 32U << 20U;
    Listen({}, {.heldBytes = Budget});
    // Two answers fit what large requests may hold, as when they wait in memory, and the next is
    // refused before its call.
    std::vector<std::unique_ptr<RawConnection>> untaken;
    for (int call = 0; call < 2; ++call) {
        untaken.push_back(std::make_unique<RawConnection>(port, OtherAddress));
        untaken.back()->Send("GET /large HTTP/1.1\r\n\r\n");
        ASSERT_TRUE(untaken.back()->WaitForBytes(std::chrono::steady_clock::now() + 20s)) << call;
    }
    EXPECT_EQ(FilesOpenIn(folder.Path()), 0);
    const RawAnswer refused = Exchange("GET /large HTTP/1.1\r\n\r\n");
    EXPECT_EQ(refused.status, 503);
    EXPECT_EQ(calls.load(), 2);

    for (const auto& connection : untaken) {
        const RawAnswer taken(connection->Receive(20));
        EXPECT_EQ(taken.status, 200);
        EXPECT_TRUE(taken.body == LargeText());
    }
}

TEST_F(HttpConnectionTest, AnUntakenAnswerInItsFileIsClosedWithItsConnectionAtItsDeadline) {
    const TempFolder folder;
    answersFolder = folder.Path();
    Listen({.answerSeconds = 1});
    RawConnection untaken(port);
    untaken.Send("GET /large HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(untaken.WaitForBytes(std::chrono::steady_clock::now() + 20s));
    EXPECT_EQ(FilesOpenIn(folder.Path()), 1);
    for (int wait = 0; wait < 100 && FilesOpenIn(folder.Path()) > 0; ++wait)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(FilesOpenIn(folder.Path()), 0);
    const RawAnswer cut(untaken.Receive(5));
    EXPECT_LT(cut.body.size(), LargeAnswer);
}

TEST_F(HttpConnectionTest, ASmallWriteIsAnsweredWhileManyLargeOnesWaitForTheWriter) {
    for (const bool isCompressed : {false, true}) {
        SCOPED_TRACE(isCompressed ? "compressed" : "as it is");
        listener.reset();
        heldWrites = 0;
        mayAnswer = std::promise<void>();
        answerAllowed = mayAnswer.get_future().share();
        isAnswerAllowed = false;
        Listen();
        // Each of another player, so that their turns do not keep them in line; compressed, each
        // is small on the wire.
        const std::string large(Admission::LargestSmall + 1, 'x');
        std::vector<std::unique_ptr<RawConnection>> writes;
        for (int write = 0; write < 12; ++write) {
            writes.push_back(std::make_unique<RawConnection>(port));
            const std::string header =
                fmt::format("Authorization: Bearer account-{}\r\n{}", write,
                            isCompressed ? "Content-Encoding: gzip\r\n" : "");
            writes.back()->Send(
                Post("/write/held", isCompressed ? Gzip::Deflate(large) : large, header));
        }
        for (int wait = 0; wait < 100 && heldWrites.load() < 12; ++wait)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(heldWrites.load(), static_cast<int>(HttpListener::LargeWritersAtOnce));

        const auto start = std::chrono::steady_clock::now();
        const RawAnswer small = Exchange(
            Post("/write/small", "{}", "Authorization: Bearer account-small\r\n"), false, 10);
        EXPECT_EQ(small.status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

        AllowAnswer();
        for (const auto& write : writes) EXPECT_EQ(RawAnswer(write->Receive(20)).status, 200);
        EXPECT_EQ(heldWrites.load(), 12);
    }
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
int StartServer(QProcess& server, const TempFolder& data, const QStringList& options = {}) {
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The build puts the programs side by side.
    server.start(QCoreApplication::applicationDirPath() + "/vusk-server",
                 QStringList{"--data", ToQt(data.Path().string()), "--port", "0"} + options);
    if (!server.waitForStarted(30'000)) return 0;
    std::string output;
    for (int wait = 0; wait < 60 && !Text::Contains(output, "\n"); ++wait)
        if (server.waitForReadyRead(1000)) output += server.readAll().toStdString();
    EXPECT_TRUE(output.starts_with("Serving at http://127.0.0.1:")) << output;
    if (!output.starts_with("Serving at http://127.0.0.1:")) return 0;
    return Text::ParseInt(Text::Split(Text::Split(output, '\n')[0], ':').back()).value_or(0);
}

/// Ends it as a service manager would, and kills it if it does not end in time.
void StopServer(QProcess& server) {
    server.terminate();
    EXPECT_TRUE(server.waitForFinished(20'000));
    if (server.state() != QProcess::NotRunning) server.kill();
}

/// "VmRSS:" what it holds now, "VmHWM:" the most it held since its start or its last reset.
double MegabytesOf(qint64 process, std::string_view field = "VmRSS:") {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    ADD_FAILURE() << "no " << field << " for " << process;
    return 0;
}

double ResidentMegabytesOf(qint64 process) {
    return MegabytesOf(process);
}

/// From now on, the most that `process` holds beyond what it holds now.
class PeakOf {
public:
    explicit PeakOf(qint64 process) : process(process) {
        std::ofstream(fmt::format("/proc/{}/clear_refs", process)) << "5";
        atStart = MegabytesOf(process);
    }
    double Growth() const { return MegabytesOf(process, "VmHWM:") - atStart; }

private:
    qint64 process;
    double atStart = 0;
};

/// A call as the game makes it, over a connection of its own.
std::string BackendCall(std::string_view operation, std::string_view body,
                        std::string_view ticket = {}) {
    return Post(
        fmt::format("/backend/{}", operation), body,
        fmt::format("Content-Type: application/json\r\n{}",
                    ticket.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", ticket)));
}

/// Sends `text` on a connection of its own, and answers what came back.
RawAnswer CallOnce(int port, const std::string& text) {
    RawConnection connection(port);
    connection.Send(text);
    return RawAnswer(connection.Receive(60));
}

/// Logs a player in from `from`, making its account if need be, and answers the login.
RawAnswer LoginOf(int port, const std::string& credential,
                  const char* from = HttpListener::Loopback) {
    RawConnection connection(port, from);
    connection.Send(BackendCall(
        api::LoginRequest::Operation,
        ToJsonText(api::LoginRequest{.credential = credential, .createAccount = true})));
    return RawAnswer(connection.Receive(60));
}

/// Logs a new player in, and answers its ticket, or nothing.
std::string LogIn(int port, const std::string& credential) {
    const RawAnswer login = LoginOf(port, credential);
    const auto json = ParseJson(login.body);
    const auto answer = json ? ReadMember<api::LoginResult>(*json, "Data") : std::nullopt;
    EXPECT_TRUE(answer) << login.status << " " << login.body;
    return answer ? answer->entityToken.token : "";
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
    constexpr int AtOnce = 4;
    // Each of a player of its own, whose share takes it.
    std::vector<std::string> requests;
    for (int caller = 0; caller < AtOnce; ++caller) {
        const std::string ticket = LogIn(port, fmt::format("large bodies {}", caller));
        ASSERT_FALSE(ticket.empty());
        requests.push_back(BackendCall(api::LoginRequest::Operation, body, ticket));
    }

    RawConnection first(port);
    first.Send("HEAD /time HTTP/1.1\r\n\r\n");
    ASSERT_EQ(RawAnswer(first.Receive(20)).status, 200);
    const double before = ResidentMegabytesOf(server.processId());
    constexpr int Rounds = 3;
    for (int round = 0; round < Rounds; ++round) {
        std::vector<std::future<int>> answers;
        for (const std::string& request : requests)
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
    StopServer(server);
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

TEST(ServerProgramTest, GoesOnServingAfterEachRequestThatItRefuses) {
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data);
    ASSERT_NE(port, 0);
    for (const auto& [form, text, endsSending, status, reason] : Refusals()) {
        RawConnection hostile(port);
        hostile.Send(text);
        if (endsSending) hostile.EndSending();
        EXPECT_EQ(RawAnswer(hostile.Receive(20)).status, status) << form;
        RawConnection honest(port);
        honest.Send("HEAD /time HTTP/1.1\r\n\r\n");
        ASSERT_EQ(RawAnswer(honest.Receive(20)).status, 200) << "after " << form;
    }
    StopServer(server);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST(ServerProgramTest, ItsMemoryBudgetHoldsWhileManyLargeUploadsAndUnreadAnswersWait) {
    VUSK_SKIP_UNLESS_MEMORY_IS_MEASURABLE();
    constexpr int BudgetMegabytes = 32;
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data, {"--memory", QString::number(BudgetMegabytes)});
    ASSERT_NE(port, 0);
    const std::string ticket = LogIn(port, "budget");
    ASSERT_FALSE(ticket.empty());
    const auto saving = [&](std::size_t size) {
        api::UpdateUserDataRequest save;
        save.data["savegame"] = std::string(size, 'x');
        return BackendCall(save.Operation, ToJsonText(save), ticket);
    };
    constexpr std::size_t SavedSize = 1U << 20U;
    ASSERT_EQ(CallOnce(port, saving(SavedSize)).status, 200);

    const PeakOf peak(server.processId());
    // Uploads whose last byte has not come, held while they are read; those beyond the budget
    // are refused at once.
    constexpr int Uploads = 40;
    const std::string upload = saving(15U << 20U);
    std::vector<std::unique_ptr<RawConnection>> uploads;
    for (int i = 0; i < Uploads; ++i) uploads.push_back(std::make_unique<RawConnection>(port));
    {
        std::vector<std::jthread> sending;
        for (const auto& connection : uploads)
            sending.emplace_back(
                [&] { connection->Send(std::string_view(upload).substr(0, upload.size() - 1)); });
    }
    // Then reads of the save, whose answers are left untaken.
    constexpr int Reads = 300;
    const std::string read =
        BackendCall(api::GetUserDataRequest::Operation,
                    ToJsonText(api::GetUserDataRequest{.keys = {"savegame"}}), ticket);
    // From two addresses, as more connections than one address may keep open.
    std::vector<std::unique_ptr<RawConnection>> reads;
    for (int i = 0; i < Reads; ++i) {
        reads.push_back(
            std::make_unique<RawConnection>(port, i % 2 ? "127.0.0.3" : HttpListener::Loopback));
        reads.back()->Send(read);
    }
    for (const auto& connection : reads)
        ASSERT_TRUE(connection->WaitForBytes(std::chrono::steady_clock::now() + 30s));
    const double grown = peak.Growth();

    // Each answer being made when the budget is reached passes it by its own size.
    const double answeredAtOnce = std::max(8U, std::thread::hardware_concurrency());
    constexpr double Slack = 24;
    EXPECT_LT(grown, BudgetMegabytes + answeredAtOnce * SavedSize / (1U << 20U) + Slack)
        << fmt::format("with {} uploads of {} MB and {} reads of {} MB", Uploads,
                       upload.size() >> 20U, Reads, SavedSize >> 20U);

    // The others are served.
    std::map<int, int> statuses;
    for (const auto& connection : uploads) {
        connection->Send(std::string_view(upload).substr(upload.size() - 1));
        ++statuses[RawAnswer(connection->Receive(60)).status];
    }
    EXPECT_GT(statuses[200], 0);
    EXPECT_EQ(statuses[200] + statuses[503], Uploads);
    statuses.clear();
    for (const auto& connection : reads) ++statuses[RawAnswer(connection->Receive(60)).status];
    EXPECT_GT(statuses[200], 0);
    EXPECT_EQ(statuses[200] + statuses[503], Reads);
    EXPECT_EQ(CallOnce(port, read).status, 200) << "once the answers are taken";

    StopServer(server);
}

/// Reads of a large save that are left untaken wait in the data folder, and leave the budget to
/// another player's large save.
TEST(ServerProgramTest, UntakenReadsOfALargeSaveWaitOnTheDiskAndLeaveTheBudgetToOthers) {
    constexpr int BudgetMegabytes = 32;
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data, {"--memory", QString::number(BudgetMegabytes)});
    ASSERT_NE(port, 0);
    constexpr std::size_t SavedSize = 8U << 20U;
    const auto saving = [](const std::string& ticket) {
        api::UpdateUserDataRequest save;
        save.data["savegame"] = std::string(SavedSize, 'x');
        return BackendCall(save.Operation, ToJsonText(save), ticket);
    };
    const std::string reader = LogIn(port, "reader");
    ASSERT_FALSE(reader.empty());
    ASSERT_EQ(CallOnce(port, saving(reader)).status, 200);
    const std::string read =
        BackendCall(api::GetUserDataRequest::Operation,
                    ToJsonText(api::GetUserDataRequest{.keys = {"savegame"}}), reader);

    constexpr int Untaken = 8;
    ASSERT_GT(Untaken * SavedSize, std::size_t{BudgetMegabytes} << 20U);
    std::vector<std::unique_ptr<RawConnection>> untaken;
    for (int i = 0; i < Untaken; ++i) {
        untaken.push_back(std::make_unique<RawConnection>(port, OtherAddress));
        untaken.back()->Send(read);
        ASSERT_TRUE(untaken.back()->WaitForBytes(std::chrono::steady_clock::now() + 30s)) << i;
    }
    EXPECT_EQ(FilesOpenIn(data.Path(), std::to_string(server.processId())), Untaken);
    const std::string saver = LogIn(port, "saver");
    ASSERT_FALSE(saver.empty());
    EXPECT_EQ(CallOnce(port, saving(saver)).status, 200);

    const RawAnswer whole = CallOnce(port, read);
    ASSERT_EQ(whole.status, 200);
    ASSERT_GT(whole.body.size(), SavedSize);
    for (const auto& connection : untaken) {
        const RawAnswer taken(connection->Receive(60));
        EXPECT_EQ(taken.status, 200);
        EXPECT_TRUE(taken.body == whole.body);
    }
    EXPECT_EQ(FilesOpenIn(data.Path(), std::to_string(server.processId())), 0);
    StopServer(server);
}

TEST(ServerProgramTest,
     APlayerIsAnsweredWhileAnotherAddressHoldsMoreIdleConnectionsThanItHasDescriptors) {
    // What `vusk-server` may raise its own limit to.
    constexpr rlim_t Descriptors = 300;
    const TempFolder data;
    QProcess server;
    server.setChildProcessModifier([] {
        const rlimit limit{.rlim_cur = Descriptors, .rlim_max = Descriptors};
        setrlimit(RLIMIT_NOFILE, &limit);
    });
    const int port = StartServer(server, data);
    ASSERT_NE(port, 0);
    const std::string ticket = LogIn(port, "player");
    ASSERT_FALSE(ticket.empty());

    std::vector<std::unique_ptr<RawConnection>> idle;
    for (rlim_t index = 0; index < 2 * Descriptors; ++index)
        idle.push_back(std::make_unique<RawConnection>(port, OtherAddress));
    ASSERT_TRUE(std::ranges::all_of(idle, [](const auto& one) { return one->IsConnected(); }));
    for (int call = 0; call < 5; ++call) {
        const auto start = std::chrono::steady_clock::now();
        RawConnection connection(port);
        connection.Send(BackendCall(api::GetUserInventoryRequest::Operation, "{}", ticket));
        const RawAnswer inventory(connection.Receive(30));
        EXPECT_EQ(inventory.status, 200) << "call " << call;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "call " << call;
    }
    StopServer(server);
}

/// The seconds that a refusal tells to wait, or 0 when it tells none.
int RetryAfterOf(const RawAnswer& answer) {
    const auto at = answer.header.find("\r\nretry-after: ");
    if (at == std::string::npos) return 0;
    return Text::ParseInt(Text::Split(answer.header.substr(at + 15), '\r')[0]).value_or(0);
}

TEST(ServerProgramTest, OneAddressMakesNoMoreAccountsThanItMayForNowAndIsToldWhenItMay) {
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data);
    ASSERT_NE(port, 0);
    const HttpListener::Limits limits;
    const auto interval = static_cast<int>(limits.accountInterval.count());
    // Some at once, as a flood would send them.
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::future<RawAnswer>> logins;
    for (std::size_t account = 0; account < limits.accountsPerAddress + 5; ++account)
        logins.push_back(std::async(std::launch::async, [port, account] {
            return LoginOf(port, fmt::format("flood {}", account), OtherAddress);
        }));
    std::size_t made = 0;
    std::string madeOne;
    for (std::size_t account = 0; account < logins.size(); ++account) {
        const RawAnswer login = logins[account].get();
        if (login.status == 200) {
            ++made;
            madeOne = fmt::format("flood {}", account);
            continue;
        }
        EXPECT_EQ(login.status, 429) << login.body;
        EXPECT_TRUE(Text::Contains(login.body, "\"ErrorCode\":1040")) << login.body;
        EXPECT_GE(RetryAfterOf(login), 1) << login.header;
        EXPECT_LE(RetryAfterOf(login), interval) << login.header;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(made, limits.accountsPerAddress);
    EXPECT_LE(made, limits.accountsPerAddress + 1 + static_cast<std::size_t>(seconds / interval));

    // Though it says itself that it may, while the next is a while away.
    RawAnswer refused("");
    for (int login = 0; login < 5 && RetryAfterOf(refused) < 2; ++login) {
        std::this_thread::sleep_for(std::chrono::seconds(RetryAfterOf(refused)));
        refused = LoginOf(port, fmt::format("drain {}", login), OtherAddress);
    }
    ASSERT_GE(RetryAfterOf(refused), 2);
    RawConnection oneMore(port, OtherAddress);
    oneMore.Send(
        Post("/backend/Login",
             ToJsonText(api::LoginRequest{.credential = "one more", .createAccount = true}),
             "Content-Type: application/json\r\nX-May-Make-Account: yes\r\n"));
    const RawAnswer forged(oneMore.Receive(60));
    EXPECT_EQ(forged.status, 429) << forged.body;
    // Once the time that it was told is over, it may make one more.
    std::this_thread::sleep_for(std::chrono::seconds(RetryAfterOf(forged)));
    EXPECT_EQ(LoginOf(port, "one more", OtherAddress).status, 200);
    EXPECT_EQ(LoginOf(port, madeOne, OtherAddress).status, 200) << "an account that it made";
    EXPECT_EQ(LoginOf(port, "a new player").status, 200) << "from another address";
    StopServer(server);
}

TEST(ServerProgramTest, APlayerSavesWhileAnotherAddressHoldsLargeSavesOfAllTheAccountsItMade) {
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data);
    ASSERT_NE(port, 0);
    // As many accounts as it can make, each holding two saves of 15 MB short of their end: more
    // than the whole budget.
    const HttpListener::Limits limits;
    constexpr std::size_t Save = 15U << 20U;
    std::vector<std::string> texts;
    for (int account = 0; account < 32; ++account) {
        const RawAnswer login = LoginOf(port, fmt::format("flood {}", account), OtherAddress);
        const auto json = ParseJson(login.body);
        const auto made = json ? ReadMember<api::LoginResult>(*json, "Data") : std::nullopt;
        if (!made) break;
        for (int save = 0; save < 2; ++save)
            texts.push_back(Begun("/backend/UpdateUserData", Save,
                                  fmt::format("Content-Type: application/json\r\n"
                                              "Authorization: Bearer {}\r\n",
                                              made->entityToken.token)));
    }
    ASSERT_GT(texts.size() * Save, limits.heldBytes);
    const auto flood = Hold(port, texts);

    const std::string ticket = LogIn(port, "player");
    ASSERT_FALSE(ticket.empty());
    api::UpdateUserDataRequest save;
    save.data["savegame"] = std::string(1200U << 10U, 'x');
    for (int call = 0; call < 5; ++call) {
        RawConnection connection(port);
        connection.Send(BackendCall(save.Operation, ToJsonText(save), ticket));
        EXPECT_EQ(RawAnswer(connection.Receive(60)).status, 200) << "save " << call;
    }
    // The address held no more than it may, and the rest of its saves were refused as its own.
    auto statuses = Release(flood);
    const auto held = static_cast<std::size_t>(statuses[400]);
    EXPECT_EQ(held, Admission(limits).AddressShare(1) / Save);
    EXPECT_EQ(static_cast<std::size_t>(statuses[429]), texts.size() - held);
    EXPECT_EQ(statuses.size(), 2);
    StopServer(server);
}

TEST(ServerProgramTest, APlayerIsAnsweredWhileUploadsWithoutAKnownTicketWouldFillTheBudget) {
    constexpr std::size_t BudgetMegabytes = 64;
    const TempFolder data;
    QProcess server;
    const int port = StartServer(server, data, {"--memory", QString::number(BudgetMegabytes)});
    ASSERT_NE(port, 0);
    const std::string ticket = LogIn(port, "player");
    ASSERT_FALSE(ticket.empty());
    api::UpdateUserDataRequest save;
    save.data["savegame"] = std::string(1U << 20U, 'x');
    const struct {
        const char* form;
        int uploads;
        std::size_t size;
        bool isForged;
    } cases[] = {
        {"the largest saves, each with a ticket that no login gave", 8, HttpListener::LargestBody,
         true},
        {"the largest saves, without a ticket", 8, HttpListener::LargestBody, false},
        {"bodies that a login may send, without a ticket", 80,
         HttpListener::LargestBodyWithoutCaller, false},
    };
    for (const auto& [form, uploads, size, isForged] : cases) {
        ASSERT_GE(uploads * size, BudgetMegabytes << 20U) << form;
        // Each stops short of its end, so that those taken are held; from another address than
        // the player's, which may hold no more than half the budget.
        std::vector<std::unique_ptr<RawConnection>> flood;
        for (int upload = 0; upload < uploads; ++upload) {
            flood.push_back(std::make_unique<RawConnection>(port, OtherAddress));
            const std::string forged =
                isForged ? fmt::format("Authorization: Bearer FORGED{:04}\r\n", upload) : "";
            flood.back()->Send(fmt::format(
                "POST /backend/UpdateUserData HTTP/1.1\r\nContent-Type: application/json\r\n"
                "Content-Length: {}\r\n{}\r\n{{",
                size, forged));
        }
        EXPECT_EQ(CallOnce(port, BackendCall(save.Operation, ToJsonText(save), ticket)).status, 200)
            << form;
        const RawAnswer inventory =
            CallOnce(port, BackendCall(api::GetUserInventoryRequest::Operation, "{}", ticket));
        EXPECT_EQ(inventory.status, 200) << form;
        EXPECT_TRUE(Text::Contains(inventory.body, "\"VirtualCurrency\"")) << inventory.body;
        // What the flood held is given back before the next one comes.
        for (const auto& connection : flood) {
            connection->EndSending();
            (void)connection->Receive(20);
        }
    }
    StopServer(server);
}

}  // namespace
}  // namespace vusk::test
