/*
 * Checks that each caller's requests take turns with those of the others, first on the scheduler
 * alone and then through a listening server. The first four tests run on one thread: `Take` hands
 * work to a `Line`, nothing runs until the test drains it, and so the exact order can be compared.
 * Work that ends makes room for its caller's next, which joins the back of the line. The last test
 * sends real requests over loopback and holds the handler with a shared future, so its steps must
 * go in order: flood, wait for the first held call, ask as others, release, count.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <future>

#include "platform/base/Text.h"
#include "server/CallerTurns.h"
#include "server/HttpListener.h"

// A caller that sends many requests at once waits for its own, and not another caller.

namespace vusk::test {
namespace {

using server::CallerTurns;
using server::HttpListener;
using namespace std::chrono_literals;

/// Stands in for the threads that answer: what is started waits in line, as in a pool all of whose
/// threads are busy, and runs when the test says.
class Line {
public:
    // The returned function keeps a pointer to this object, so a `Line` has to outlive the
    // `CallerTurns` that was given it. The tests declare it first for that reason.
    CallerTurns::Start Start() {
        return [this](CallerTurns::Work work) { waiting.push_back(std::move(work)); };
    }

    void RunAll() {
        // Looks at the queue anew each time, because work that ends may add its caller's next
        // while the loop runs.
        while (!waiting.empty()) {
            auto work = std::move(waiting.front());
            waiting.pop_front();
            // A failure that leaves the work is dropped here, so that the rest of the line still
            // runs.
            try {
                work();
            } catch (const std::runtime_error&) {
            }
        }
    }

    std::deque<CallerTurns::Work> waiting;
};

TEST(CallerTurnsTest, EachCallerIsAnsweredInTurnWithTheOthersWhateverItSent) {
    const struct {
        const char* sent;
        std::vector<std::string> callers;
        std::string answered;
    } cases[] = {
        {"one caller's hundred, then another's one",
         [] {
             std::vector<std::string> callers(100, "A");
             callers.emplace_back("B");
             return callers;
         }(),
         "AB" + std::string(99, 'A')},
        {"two that send three each, and one that sends one",
         {"A", "A", "A", "B", "B", "B", "C"},
         "ABCABAB"},
        {"a request of no caller in particular goes at once", {"A", "A", "A", ""}, "A_AA"},
    };
    for (const auto& [sent, callers, answered] : cases) {
        SCOPED_TRACE(sent);
        Line line;
        // With one turn per caller, the seven requests of the second case put only A, B and C in
        // line. Each A or B that ends adds its next behind them, which gives ABC, then AB, then
        // AB.
        CallerTurns turns(1, line.Start());
        std::string order;
        for (const auto& caller : callers)
            turns.Take(caller, [&order, caller] { order += caller.empty() ? "_" : caller; });
        line.RunAll();
        EXPECT_EQ(order, answered);
        EXPECT_EQ(turns.Waiting("A"), 0U);
    }
}

TEST(CallerTurnsTest, AsManyOfOneCallersRequestsRunAtOnceAsItMayAndTheNextWhenOneEnds) {
    Line line;
    CallerTurns turns(2, line.Start());
    for (int request = 0; request < 5; ++request) turns.Take("A", [] {});
    // Of five requests two are started and three are held back; `Waiting` counts only the latter.
    EXPECT_EQ(line.waiting.size(), 2U);
    EXPECT_EQ(turns.Waiting("A"), 3U);

    // One is run by hand to see the state between: the line falls to one, and the end of that work
    // brings it back to two.
    auto first = std::move(line.waiting.front());
    line.waiting.pop_front();
    first();
    EXPECT_EQ(line.waiting.size(), 2U);
    EXPECT_EQ(turns.Waiting("A"), 2U);
    line.RunAll();
    EXPECT_EQ(turns.Waiting("A"), 0U);
}

TEST(CallerTurnsTest, ARequestThatFailsPassesItsTurnOn) {
    Line line;
    CallerTurns turns(1, line.Start());
    bool isSecondAnswered = false;
    // Only the end of this work can start the second, so a turn lost to the exception would leave
    // `isSecondAnswered` false.
    turns.Take("A", [] { throw std::runtime_error("failed"); });
    turns.Take("A", [&] { isSecondAnswered = true; });
    line.RunAll();
    EXPECT_TRUE(isSecondAnswered);
}

TEST(CallerTurnsTest, WorkOfALaneStartsThereAndKeepsItsPlaceInItsCallersTurns) {
    Line line;
    Line writers;
    const CallerTurns::Start writersLane = writers.Start();
    CallerTurns turns(1, line.Start());
    std::string order;
    turns.Take(
        "A", [&] { order += "w"; }, writersLane);
    turns.Take("A", [&] { order += "r"; });
    turns.Take(
        "A", [&] { order += "W"; }, writersLane);
    turns.Take(
        "", [&] { order += "_"; }, writersLane);
    EXPECT_EQ(line.waiting.size(), 0U);
    EXPECT_EQ(writers.waiting.size(), 2U) << "the first of A's, and the request of no caller";
    EXPECT_EQ(turns.Waiting("A"), 2U);

    writers.RunAll();
    EXPECT_EQ(order, "w_");
    ASSERT_EQ(line.waiting.size(), 1U);
    EXPECT_EQ(writers.waiting.size(), 0U) << "A's next waits for A's read";
    // The order matters: only when "r" ends on this line is "W" put in the writers' line, which is
    // drained next.
    line.RunAll();
    writers.RunAll();
    EXPECT_EQ(order, "w_rW");
    EXPECT_EQ(turns.Waiting("A"), 0U);
}

/// One request over a connection of its own; the whole answer, or what came of it in 20 s.
class Exchange {
public:
    Exchange(int port, const std::string& text) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        inet_pton(AF_INET, HttpListener::Loopback, &address.sin_addr);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            (void)send(socket, text.data(), text.size(), MSG_NOSIGNAL);
    }
    ~Exchange() { close(socket); }
    // The destructor closes the descriptor, so a copy would close it a second time.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// The answer's status, or 0.
    int Status() {
        std::string received;
        // One deadline for the whole answer: each poll gets only what is left, so an answer that
        // trickles in cannot extend it.
        const auto end = std::chrono::steady_clock::now() + 20s;
        char buffer[4096];
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            pollfd readable{.fd = socket, .events = POLLIN};
            if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) break;
            const ssize_t read = recv(socket, buffer, sizeof buffer, 0);
            // The end of the answer is the server closing the connection; no length is read.
            if (read <= 0) break;
            received.append(buffer, static_cast<std::size_t>(read));
        }
        // "HTTP/1.1 " is nine characters, so "HTTP/1.1 200 OK" gives "200". A failed connection
        // leaves nothing received, and so 0.
        return received.starts_with("HTTP/1.1 ") ? Text::ParseInt(received.substr(9, 3)).value_or(0)
                                                 : 0;
    }

private:
    int socket;
};

std::string Call(const std::string& ticket) {
    const std::string body = R"({"Keys":["savegame"]})";
    return fmt::format(
        "POST /backend/GetUserData HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\n"
        "Content-Length: {}\r\n\r\n{}",
        ticket, body.size(), body);
}

TEST(CallerTurnsTest, AnotherPlayerIsAnsweredWhileOneFloodsTheListener) {
    // Each of the flood's calls is held until the test lets them go.
    std::promise<void> released;
    // Shared, since several answering threads wait for the same release.
    const std::shared_future<void> isReleased = released.get_future().share();
    std::promise<void> floodBegun;
    std::atomic<int> floodRunning = 0;
    std::atomic<int> mostFloodRunning = 0;
    std::atomic<bool> isBegun = false;
    auto listener = std::move(*HttpListener::Bind());
    const int port = Text::ParseInt(Text::Split(listener->BaseUrl(), ':').back()).value();
    const auto answer = [&](const HttpRequest& request) {
        if (FindHeader(request.headers, "Authorization") == "Bearer flood") {
            const int running = ++floodRunning;
            int most = mostFloodRunning;
            // Raises the maximum without a lock. A failed exchange loads the current value into
            // `most`, so a thread with 3 running stops once another has stored 4.
            while (running > most && !mostFloodRunning.compare_exchange_weak(most, running)) {
            }
            // A promise may be set only once, so the exchange lets just the first call through.
            if (!isBegun.exchange(true)) floodBegun.set_value();
            (void)isReleased.wait_for(30s);
            --floodRunning;
        }
        return HttpResponse{.status = 200};
    };
    // Each ticket is a player of its own.
    const HttpListener::Callers callers{
        .find = [](std::string_view ticket) { return std::optional(std::string(ticket)); }};
    ASSERT_TRUE(listener->Serve(answer, callers));

    // More than there are threads to answer.
    constexpr int FloodCalls = 40;
    std::vector<std::unique_ptr<Exchange>> flood;
    // The constructor sends and does not read, so all the calls are under way before any answer is
    // awaited.
    for (int call = 0; call < FloodCalls; ++call)
        flood.push_back(std::make_unique<Exchange>(port, Call("flood")));
    EXPECT_EQ(floodBegun.get_future().wait_for(20s), std::future_status::ready);

    // Answered while the flood's first call is still held, and with no thread to spare for it had
    // the rest of the flood taken the threads.
    EXPECT_EQ(Exchange(port, Call("other")).Status(), 200);
    EXPECT_EQ(Exchange(port, "GET /ip HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n").Status(), 200);

    released.set_value();
    int answered = 0;
    for (const auto& call : flood) answered += call->Status() == 200 ? 1 : 0;
    EXPECT_EQ(answered, FloodCalls);
    // Equality checks both sides: never more at once than a caller may have, and that many were
    // indeed reached.
    EXPECT_EQ(mostFloodRunning, static_cast<int>(HttpListener::RequestsAtOncePerCaller));
    // The handler refers to the promises and counters above, so the listener ends while they still
    // exist.
    listener.reset();
}

}  // namespace
}  // namespace vusk::test
