#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/Gzip.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/net/BackendJsonRequests.h"
#include "platform/net/JsonMapping.h"
#include "tests/support/RewardClaim.h"

// Players over real connections to `vusk-server` in a process of its own, on loopback. Each logs
// in, has a reward verified, and then saves, reads, spends, writes a statistic and reads the
// leaderboard, round after round. Every call is a connection of its own, as the server closes each
// after its answer.

namespace vusk::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = std::chrono::steady_clock;

constexpr int Rounds = 5;
constexpr int CallsPerRound = 5;
/// Every call has this long; a run as a whole has `RunSeconds`.
constexpr double CallSeconds = 30;
constexpr double RunSeconds = 300;
/// About what a player of a few days saves.
const std::string SavedPadding(16U << 10U, 'x');

/// `vusk-server` on a data folder that outlives it.
class ServerProcess {
public:
    /// With `descriptors`, the most that it may raise its own limit of descriptors to.
    explicit ServerProcess(const QString& dataFolder, rlim_t descriptors = 0) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (descriptors > 0)
            process.setChildProcessModifier([descriptors] {
                const rlimit limit{.rlim_cur = descriptors, .rlim_max = descriptors};
                setrlimit(RLIMIT_NOFILE, &limit);
            });
        // The build puts the programs side by side.
        process.start(QCoreApplication::applicationDirPath() + "/vusk-server",
                      {"--data", dataFolder, "--port", "0"});
        std::string output;
        constexpr int MostSeconds = 60;
        for (int second = 0; second < MostSeconds && !Text::Contains(output, "\n"); ++second)
            if (process.waitForReadyRead(1000)) output += process.readAll().toStdString();
        if (!output.starts_with("Serving at http://127.0.0.1:")) return;
        port = Text::ParseInt(Text::Split(Text::Split(output, '\n')[0], ':').back()).value_or(0);
        (void)settings.Load(dataFolder.toStdString() + "/game-settings.json");
    }
    ~ServerProcess() {
        process.terminate();
        if (!process.waitForFinished(30'000)) process.kill();
        process.waitForFinished();
    }

    qint64 Id() const { return process.processId(); }
    tcp::endpoint Address() const {
        return {asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)};
    }

    /// As a power cut would, for what is in the process's hands.
    void Kill() {
        ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
        process.waitForFinished(30'000);
    }

    int port = 0;
    Settings settings;

private:
    QProcess process;
};

/// The answers that the load is judged by.
struct Tally {
    std::vector<double> milliseconds;
    int failures = 0;
    std::string firstFailure;
    /// A player is done after its last round or its first failure.
    std::size_t playersDone = 0;
    /// Logins tried again: refused for now, or their connection closed before an answer.
    int loginsAgain = 0;
    SteadyClock::time_point start = SteadyClock::now();
    /// Since `start`, when the last player that logged in did.
    double lastLoginSeconds = 0;

    void Fail(std::string why) {
        if (failures++ == 0) firstFailure = std::move(why);
        ++playersDone;
    }
};

/// One POST over a connection of its own.
class Call : public std::enable_shared_from_this<Call> {
public:
    using Done = std::function<void(int status, std::string body)>;

    /// A gzipped body goes as it is, with its `Content-Encoding`.
    Call(asio::io_context& io, const std::string& path, std::string body, const std::string& ticket,
         Done done, bool isGzipped = false, http::verb method = http::verb::post)
        : done(std::move(done)), socket(io), timer(io) {
        request.method(method);
        request.target(path);
        request.set(http::field::host, "127.0.0.1");
        request.set(http::field::content_type, "application/json");
        if (isGzipped) request.set(http::field::content_encoding, "gzip");
        if (!ticket.empty()) request.set(http::field::authorization, "Bearer " + ticket);
        request.body() = std::move(body);
        request.prepare_payload();
    }

    /// Once answered, the seconds of its "Retry-After", or 0.
    int RetryAfter() const {
        const auto found = response.find(http::field::retry_after);
        return found == response.end() ? 0 : Text::ParseInt(found->value()).value_or(0);
    }

    /// Set before `Start` when the constructor could not have it.
    Done done;

    /// From `from`, or from the loopback address that the system chooses.
    void Start(const tcp::endpoint& server, const std::optional<asio::ip::address>& from = {}) {
        if (from && !Bind(*from)) return Finish(0);
        timer.expires_after(std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(CallSeconds)));
        timer.async_wait([self = shared_from_this()](beast::error_code error) {
            if (!error) self->socket.close();
        });
        socket.async_connect(server, [self = shared_from_this()](beast::error_code error) {
            if (error) return self->Finish(0);
            http::async_write(self->socket, self->request,
                              [self](beast::error_code error, std::size_t) {
                                  if (error) return self->Finish(0);
                                  http::async_read(self->socket, self->buffer, self->response,
                                                   [self](beast::error_code error, std::size_t) {
                                                       self->Finish(error ? 0 : 1);
                                                   });
                              });
        });
    }

private:
    bool Bind(const asio::ip::address& from) {
        beast::error_code error;
        socket.open(tcp::v4(), error);
        if (!error) socket.bind({from, 0}, error);
        return !error;
    }

    void Finish(int isAnswered) {
        timer.cancel();
        beast::error_code ignored;
        socket.close(ignored);
        done(isAnswered ? response.result_int() : 0, std::move(response.body()));
    }

    tcp::socket socket;
    asio::steady_timer timer;
    beast::flat_buffer buffer;
    http::request<http::string_body> request;
    http::response<http::string_body> response;
};

/// What the server acknowledged to one player, to be found again after a kill.
struct Acknowledged {
    bool isRewarded = false;
    int savedRound = -1;
    int spends = 0;
};

/// One player's calls, each after the answer to the last; the first that fails ends them.
class Player {
public:
    /// Each player comes from `address`, as a device of its own would.
    Player(asio::io_context& io, const tcp::endpoint& server, const Settings& settings,
           std::string credential, asio::ip::address address, Tally& tally)
        : io(io),
          server(server),
          settings(settings),
          credential(std::move(credential)),
          address(address),
          tally(tally),
          pause(io) {}

    void Start() { Next(); }
    const Acknowledged& Acked() const { return acked; }
    const std::string& Credential() const { return credential; }

private:
    template <class Request>
    void Send(const Request& request, std::function<void(const typename Request::Answer&)> next) {
        const auto start = SteadyClock::now();
        auto call = std::make_shared<Call>(io, std::string(api::PathPrefix) + Request::Operation,
                                           ToJsonText(request), ticket, Call::Done{});
        call->done = [this, start, request, call = std::weak_ptr(call), next = std::move(next)](
                         int status, const std::string& body) {
            const auto json = status == 200 ? ParseJson(body) : Result<Json>(Failure{"no answer"});
            const auto answer =
                json ? ReadMember<typename Request::Answer>(*json, "Data") : std::nullopt;
            // As a game does, a login goes again when the server says when, or when its
            // connection was closed before an answer, as beyond what one address may keep open.
            const int seconds = status == 429 ? call.lock()->RetryAfter() : status == 0 ? 1 : 0;
            if (!answer && std::is_same_v<Request, api::LoginRequest> && seconds > 0) {
                ++tally.loginsAgain;
                pause.expires_after(std::chrono::seconds(seconds));
                return pause.async_wait([this, request, next](beast::error_code error) {
                    if (!error) Send(request, next);
                });
            }
            if (!answer) {
                return tally.Fail(fmt::format("{} answered {} {}", Request::Operation, status,
                                              body.substr(0, 200)));
            }
            tally.milliseconds.push_back(
                std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
            next(*answer);
        };
        call->Start(server, address);
    }

    void Next() {
        if (ticket.empty()) {
            return Send(
                api::LoginRequest{.credential = credential, .createAccount = true},
                [this](const api::LoginResult& login) {
                    tally.lastLoginSeconds = std::max(
                        tally.lastLoginSeconds,
                        std::chrono::duration<double>(SteadyClock::now() - tally.start).count());
                    ticket = login.entityToken.token;
                    entity = login.entityToken.entity;
                    playerId = login.playerId;
                    Next();
                });
        }
        if (!acked.isRewarded) {
            const Json claim = RewardClaim(settings, playerId, "bench", {{"CO", Rounds}});
            return Send(api::ExecuteFunctionRequest{"VerifyRewardFunction", claim, entity},
                        [this](const api::ExecuteFunctionResult&) {
                            acked.isRewarded = true;
                            Next();
                        });
        }
        if (round == Rounds) {
            ++tally.playersDone;
            return;
        }
        switch (step++ % CallsPerRound) {
        case 0: {
            api::UpdateUserDataRequest save;
            save.data["savegame"] =
                fmt::format(R"({{"round":{},"padding":"{}"}})", round, SavedPadding);
            return Send(save, [this](const api::UpdateUserDataResult&) {
                acked.savedRound = round;
                Next();
            });
        }
        case 1:
            return Send(
                api::GetUserDataRequest{{"savegame"}}, [this](const api::UserDataResult& read) {
                    const auto* saved = read.data.Find("savegame");
                    if (!saved || !saved->value.starts_with(fmt::format(R"({{"round":{},)", round)))
                        return tally.Fail("A save was not read back");
                    Next();
                });
        case 2:
            return Send(api::SubtractVirtualCurrencyRequest{"CO", 1},
                        [this](const api::CurrencyBalanceResult&) {
                            ++acked.spends;
                            Next();
                        });
        case 3:
            return Send(api::UpdatePlayerStatisticsRequest{{{"CoinsDaily", round}}},
                        [this](const api::EmptyResult&) { Next(); });
        default:
            return Send(api::GetFriendLeaderboardRequest{"CoinsDaily"},
                        [this](const api::LeaderboardResult&) {
                            ++round;
                            Next();
                        });
        }
    }

    asio::io_context& io;
    const tcp::endpoint& server;
    const Settings& settings;
    const std::string credential;
    const asio::ip::address address;
    Tally& tally;
    asio::steady_timer pause;

    std::string ticket;
    api::EntityKey entity;
    std::string playerId;
    Acknowledged acked;
    int round = 0;
    int step = 0;
};

double Percentile(std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

/// Runs the players together until all are done, or `most` seconds are over; `stop` is asked after
/// each step whether to stop the server, until it has. Answers the seconds.
double Play(std::vector<std::unique_ptr<Player>>& players, asio::io_context& io, Tally& tally,
            const std::function<bool()>& stop = {}, double most = RunSeconds) {
    const auto start = SteadyClock::now();
    tally.start = start;
    for (const auto& player : players) player->Start();
    const auto end = start + std::chrono::duration_cast<SteadyClock::duration>(
                                 std::chrono::duration<double>(most));
    bool isStopped = false;
    while (tally.playersDone < players.size() && io.run_one_until(end) > 0)
        if (!isStopped && stop && stop()) isStopped = true;
    io.restart();
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

/// The address of a player's own device; none is the loopback address that the others' floods
/// come from.
asio::ip::address OwnAddress(int player) {
    constexpr int PerByte = 200;
    return asio::ip::make_address(
        fmt::format("127.1.{}.{}", player / PerByte, player % PerByte + 1));
}

/// Where all players come from when they share one address, as behind a school's router.
const asio::ip::address SharedAddress = asio::ip::make_address("127.4.0.1");

/// Each from an address of its own, or all from `shared`.
std::vector<std::unique_ptr<Player>> Players(
    asio::io_context& io, const tcp::endpoint& server, const Settings& settings, int count,
    Tally& tally, const std::optional<asio::ip::address>& shared = std::nullopt) {
    std::vector<std::unique_ptr<Player>> players;
    for (int index = 0; index < count; ++index)
        players.push_back(std::make_unique<Player>(io, server, settings,
                                                   fmt::format("bench-player-{}", index),
                                                   shared.value_or(OwnAddress(index)), tally));
    return players;
}

void Report(benchmark::State& state, Tally& tally, double seconds) {
    std::ranges::sort(tally.milliseconds);
    state.counters["requests"] = static_cast<double>(tally.milliseconds.size());
    state.counters["requests_per_s"] = static_cast<double>(tally.milliseconds.size()) / seconds;
    state.counters["p50_ms"] = Percentile(tally.milliseconds, 0.50);
    state.counters["p95_ms"] = Percentile(tally.milliseconds, 0.95);
    state.counters["p99_ms"] = Percentile(tally.milliseconds, 0.99);
    state.counters["failures"] = tally.failures;
    state.counters["logins_again"] = tally.loginsAgain;
    state.counters["last_login_s"] = tally.lastLoginSeconds;
}

/// Connections that hold on without a request while the players play: idle ones, and slow ones
/// that send a byte of their header every 0.2 s.
class Siege {
public:
    Siege(asio::io_context& io, const tcp::endpoint& server, int idleCount, int slowCount)
        : timer(io) {
        beast::error_code error;
        // From a few addresses, none past what one address may keep open.
        constexpr int PerAddress = 100;
        for (int index = 0; index < idleCount + slowCount; ++index) {
            auto& socket = (index < idleCount ? idle : slow).emplace_back(io);
            socket.open(tcp::v4(), error);
            socket.bind(
                {asio::ip::make_address(fmt::format("127.2.0.{}", index / PerAddress + 1)), 0},
                error);
            socket.connect(server, error);
        }
        for (auto& socket : slow) {
            const std::string_view start = "POST /backend/Login HTTP/1.1\r\nX-Slow: ";
            asio::write(socket, asio::buffer(start), error);
        }
        Trickle();
    }

private:
    void Trickle() {
        timer.expires_after(std::chrono::milliseconds(200));
        timer.async_wait([this](beast::error_code error) {
            if (error) return;
            for (auto& socket : slow)
                asio::write(socket, asio::buffer(std::string_view("a")), error);
            Trickle();
        });
    }

    asio::steady_timer timer;
    std::vector<tcp::socket> idle;
    std::vector<tcp::socket> slow;
};

std::string LogInFor(const tcp::endpoint& server, const std::string& credential,
                     const asio::ip::address& from);

/// Where the players of `ServerLoad` come from.
enum class Addresses {
    /// Each from one of its own.
    Own,
    /// All from one, with the accounts that they made before, each from its own.
    SharedByOldPlayers,
    /// All from one, new players whose logins make their accounts.
    SharedByNewPlayers,
};

/// N players, each through all its rounds, while M idle connections and a tenth as many slow ones
/// are held; from addresses of their own, or all from one.
void ServerLoad(benchmark::State& state) {
    const QTemporaryDir data;
    const ServerProcess server(data.path());
    if (server.port == 0) return state.SkipWithError("The server did not start");
    const tcp::endpoint address = server.Address();
    const auto count = static_cast<int>(state.range(0));
    const auto addresses = static_cast<Addresses>(state.range(2));
    if (addresses == Addresses::SharedByOldPlayers)
        for (int player = 0; player < count; ++player)
            if (LogInFor(address, fmt::format("bench-player-{}", player), OwnAddress(player))
                    .empty())
                return state.SkipWithError("An account could not be made");

    for ([[maybe_unused]] auto iteration : state) {
        asio::io_context io;
        Tally tally;
        const auto held = static_cast<int>(state.range(1));
        const Siege siege(io, address, held, held / 10);
        auto players =
            Players(io, address, server.settings, count, tally,
                    addresses == Addresses::Own ? std::nullopt : std::optional(SharedAddress));
        // New players behind one address are given the ten minutes that they may take to log in.
        constexpr double NewPlayersSeconds = 720;
        const double seconds =
            Play(players, io, tally, {},
                 addresses == Addresses::SharedByNewPlayers ? NewPlayersSeconds : RunSeconds);
        state.SetIterationTime(seconds);
        Report(state, tally, seconds);
        if (tally.failures > 0) state.SkipWithError(tally.firstFailure.c_str());
        else if (tally.playersDone < players.size())
            state.SkipWithError(fmt::format("{} players were not done in {:.0f} s",
                                            players.size() - tally.playersDone, seconds)
                                    .c_str());
    }
}
BENCHMARK(ServerLoad)
    ->Args({50, 0, 0})
    ->Args({200, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({50, 500, 0})
    ->Args({1000, 0, static_cast<int>(Addresses::SharedByOldPlayers)})
    ->Args({100, 0, static_cast<int>(Addresses::SharedByNewPlayers)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

/// What `process` holds, from its "/proc" status: "VmRSS:" now, "VmHWM:" at most since the peak was
/// last reset.
double MegabytesOf(qint64 process, const std::string& field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    return 0;
}

/// A request written whole or all but its last byte, over a connection of its own, whose answer is
/// read only when asked.
class HeldCall {
public:
    /// From `from`, when it is given.
    HeldCall(asio::io_context& io, const tcp::endpoint& server, std::string_view text,
             const std::optional<asio::ip::address>& from = {})
        : socket(io) {
        beast::error_code error;
        if (from) {
            socket.open(tcp::v4(), error);
            if (!error) socket.bind({*from, 0}, error);
        }
        if (!error) socket.connect(server, error);
        if (!error) asio::write(socket, asio::buffer(text), error);
    }

    void Send(std::string_view text) {
        beast::error_code error;
        asio::write(socket, asio::buffer(text), error);
    }

    /// Whether an answer has begun to arrive within `seconds`.
    bool WaitForAnswer(int seconds) {
        pollfd readable{.fd = socket.native_handle(), .events = POLLIN};
        return poll(&readable, 1, seconds * 1000) > 0;
    }

    /// The status of an answer that has begun to arrive within `seconds`, leaving it unread; 0 for
    /// none.
    int PeekStatus(int seconds) {
        if (!WaitForAnswer(seconds)) return 0;
        std::array<char, 12> begun{};
        const auto peeked = recv(socket.native_handle(), begun.data(), begun.size(), MSG_PEEK);
        const std::string_view received(begun.data(),
                                        peeked > 0 ? static_cast<std::size_t>(peeked) : 0);
        return received.starts_with("HTTP/1.1 ") ? Text::ParseInt(received.substr(9, 3)).value_or(0)
                                                 : 0;
    }

    /// The answer's status, once it has arrived whole; 0 for none.
    int Status() {
        beast::error_code error;
        std::string received;
        auto buffer = asio::dynamic_buffer(received);
        asio::read(socket, buffer, error);
        return received.starts_with("HTTP/1.1 ")
                   ? Text::ParseInt(std::string_view(received).substr(9, 3)).value_or(0)
                   : 0;
    }

private:
    tcp::socket socket;
};

/// Without a ticket when it is empty; with `length`, the header of a body of that length that is
/// sent after it.
std::string HeldRequest(std::string_view operation, const std::string& body,
                        const std::string& ticket, std::optional<std::size_t> length = {}) {
    return fmt::format(
        "POST {}{} HTTP/1.1\r\nContent-Type: application/json\r\n{}Content-Length: {}\r\n\r\n{}",
        api::PathPrefix, operation,
        ticket.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", ticket),
        length.value_or(body.size()), body);
}

/// What one account sends all at once, while the others play; or uploads held all but their last
/// byte, each with a ticket of its own that no login gave, or without a ticket. The last three come
/// from another address than any player's: bodies without a ticket as large as they may be, each
/// held all but its last byte; saves of as many new accounts, held so; and idle connections, more
/// than the server has descriptors.
enum class FloodKind {
    GzippedSaves,
    LargeSaves,
    LargeReads,
    ForgedUploads,
    UploadsWithoutTicket,
    HeldLogins,
    HeldSavesOfNewAccounts,
    IdleConnections
};

/// Where the floods of the last three kinds come from.
const asio::ip::address FloodAddress = asio::ip::make_address("127.0.0.2");

/// One account that logs in and then sends `calls` large requests at once, each on a connection of
/// its own; or `calls` uploads or connections, held. Its own answers are counted, not timed.
class Flood {
public:
    Flood(asio::io_context& io, const tcp::endpoint& server, FloodKind kind, int calls)
        : io(io), server(server), kind(kind), calls(calls) {}

    /// Logs in (and, for reads, saves what is to be read) before the players start.
    bool Prepare() {
        if (kind == FloodKind::HeldSavesOfNewAccounts) return LogInAccounts();
        if (IsHeld()) return true;
        Ask(ToJsonText(api::LoginRequest{.credential = "bench-flood", .createAccount = true}),
            api::LoginRequest::Operation, [&](const Json& json) {
                if (const auto login = ReadMember<api::LoginResult>(json, "Data"))
                    ticket = login->entityToken.token;
            });
        if (ticket.empty() || kind != FloodKind::LargeReads) return !ticket.empty();
        bool isSaved = false;
        Ask(SaveOf(ReadSize), api::UpdateUserDataRequest::Operation,
            [&](const Json&) { isSaved = true; });
        return isSaved;
    }

    void Start() {
        if (IsHeld()) return Hold();
        const bool isGzipped = kind == FloodKind::GzippedSaves;
        const std::string body =
            kind == FloodKind::LargeReads
                ? ToJsonText(api::GetUserDataRequest{{"savegame"}})
                : (isGzipped ? Gzip::Deflate(SaveOf(SaveSize)) : SaveOf(SaveSize));
        const char* operation = kind == FloodKind::LargeReads
                                    ? api::GetUserDataRequest::Operation
                                    : api::UpdateUserDataRequest::Operation;
        for (int call = 0; call < calls; ++call)
            std::make_shared<Call>(
                io, std::string(api::PathPrefix) + operation, body, ticket,
                [this](int status, std::string) { ++(status == 200 ? answered : unanswered); },
                isGzipped)
                ->Start(server);
    }

    /// Sends the held uploads' last byte, and counts their answers.
    void Finish() {
        for (std::size_t index = 0; index < held.size(); ++index) {
            held[index]->Send(
                std::string_view(heldTexts[index]).substr(heldTexts[index].size() - 1));
            ++(held[index]->Status() == 200 ? answered : unanswered);
        }
    }

    int Accounts() const { return static_cast<int>(tickets.size()); }

    int answered = 0;
    int unanswered = 0;

private:
    bool IsHeld() const {
        return kind != FloodKind::GzippedSaves && kind != FloodKind::LargeSaves &&
               kind != FloodKind::LargeReads;
    }

    /// Each from a thread of its own, as the server reads them together.
    void Hold() {
        const std::string save = SaveOf(SaveSize);
        for (int call = 0; call < calls; ++call) {
            switch (kind) {
            case FloodKind::HeldLogins:
                heldTexts.push_back(
                    HeldRequest(api::LoginRequest::Operation, std::string(1U << 20U, ' '), ""));
                break;
            case FloodKind::HeldSavesOfNewAccounts:
                heldTexts.push_back(
                    HeldRequest(api::UpdateUserDataRequest::Operation, save,
                                tickets[static_cast<std::size_t>(call) % tickets.size()]));
                break;
            case FloodKind::IdleConnections: heldTexts.emplace_back(" "); break;
            default:
                heldTexts.push_back(HeldRequest(
                    api::UpdateUserDataRequest::Operation, save,
                    kind == FloodKind::ForgedUploads ? fmt::format("{:064X}", call) : ""));
            }
        }
        const auto from =
            kind >= FloodKind::HeldLogins ? std::optional(FloodAddress) : std::nullopt;
        held.resize(heldTexts.size());
        // Idle connections are many and send nothing: one thread opens them.
        if (kind == FloodKind::IdleConnections) {
            for (auto& call : held) call = std::make_unique<HeldCall>(io, server, "", from);
            return;
        }
        std::vector<std::jthread> sending;
        for (std::size_t index = 0; index < held.size(); ++index)
            sending.emplace_back([this, index, from] {
                const std::string& text = heldTexts[index];
                held[index] = std::make_unique<HeldCall>(
                    io, server, std::string_view(text).substr(0, text.size() - 1), from);
            });
    }

    /// An account of its own for each call, each made by a login from `FloodAddress`, for as many
    /// as the server makes; the calls share those it made.
    bool LogInAccounts() {
        for (int call = 0; call < calls; ++call) {
            ticket.clear();
            Ask(
                ToJsonText(api::LoginRequest{.credential = fmt::format("bench-flood-{}", call),
                                             .createAccount = true}),
                api::LoginRequest::Operation,
                [&](const Json& json) {
                    if (const auto login = ReadMember<api::LoginResult>(json, "Data"))
                        ticket = login->entityToken.token;
                },
                FloodAddress);
            if (ticket.empty()) break;
            tickets.push_back(ticket);
        }
        return !tickets.empty();
    }

    /// A save game that is nearly as large as a body may be; it compresses to about a thousandth.
    static constexpr std::size_t SaveSize = 15U << 20U;
    static constexpr std::size_t ReadSize = 10U << 20U;

    static std::string SaveOf(std::size_t size) {
        api::UpdateUserDataRequest save;
        save.data["savegame"] = std::string(size, 'x');
        return ToJsonText(save);
    }

    void Ask(std::string body, const char* operation, const std::function<void(const Json&)>& read,
             const std::optional<asio::ip::address>& from = {}) {
        std::make_shared<Call>(io, std::string(api::PathPrefix) + operation, std::move(body),
                               ticket,
                               [&](int status, std::string answer) {
                                   const auto json = ParseJson(answer);
                                   if (status == 200 && json) read(*json);
                               })
            ->Start(server, from);
        io.run();
        io.restart();
    }

    asio::io_context& io;
    const tcp::endpoint& server;
    const FloodKind kind;
    const int calls;
    std::string ticket;
    std::vector<std::string> tickets;
    std::vector<std::string> heldTexts;
    std::vector<std::unique_ptr<HeldCall>> held;
};

/// N players, and one more account that sends M large requests at once as they begin, or M held
/// uploads or connections as the kind says, with the server's descriptors limited to D when it is
/// given: the others' times are measured, and what the server grows by.
void ServerLoadFlooded(benchmark::State& state) {
    const QTemporaryDir data;
    const ServerProcess server(data.path(), static_cast<rlim_t>(state.range(3)));
    if (server.port == 0) return state.SkipWithError("The server did not start");
    const tcp::endpoint address = server.Address();

    for ([[maybe_unused]] auto iteration : state) {
        asio::io_context io;
        Flood flood(io, address, static_cast<FloodKind>(state.range(1)),
                    static_cast<int>(state.range(2)));
        if (!flood.Prepare()) return state.SkipWithError("The flooding account cannot begin");
        Tally tally;
        auto players =
            Players(io, address, server.settings, static_cast<int>(state.range(0)), tally);
        std::ofstream(fmt::format("/proc/{}/clear_refs", server.Id())) << "5";
        const double before = MegabytesOf(server.Id(), "VmRSS:");
        flood.Start();
        const double seconds = Play(players, io, tally);
        state.counters["peak_MB"] = MegabytesOf(server.Id(), "VmHWM:") - before;
        flood.Finish();
        state.SetIterationTime(seconds);
        Report(state, tally, seconds);
        state.counters["flood_accounts"] = flood.Accounts();
        state.counters["flood_answered"] = flood.answered;
        state.counters["flood_unanswered"] = flood.unanswered;
        if (tally.failures > 0) state.SkipWithError(tally.firstFailure.c_str());
    }
}
BENCHMARK(ServerLoadFlooded)
    ->ArgNames({"players", "kind", "calls", "descriptors"})
    ->Args({200, static_cast<int>(FloodKind::GzippedSaves), 100, 0})
    ->Args({200, static_cast<int>(FloodKind::LargeSaves), 150, 0})
    ->Args({200, static_cast<int>(FloodKind::LargeReads), 200, 0})
    ->Args({200, static_cast<int>(FloodKind::ForgedUploads), 150, 0})
    ->Args({200, static_cast<int>(FloodKind::UploadsWithoutTicket), 150, 0})
    ->Args({200, static_cast<int>(FloodKind::HeldLogins), 32, 0})
    ->Args({200, static_cast<int>(FloodKind::HeldSavesOfNewAccounts), 32, 0})
    // As 21,000 idle connections against 20,000 descriptors, a tenth of each.
    ->Args({200, static_cast<int>(FloodKind::IdleConnections), 2100, 2000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

/// The calls of other programs and accounts than the players who are timed.
enum class WriterKind {
    None,
    /// Accounts that each save 15 MB, one save after another, as a game does, from an address of
    /// their own.
    LargeSaves,
    /// Another program that holds the database's lock for writing, as a shell on the file does.
    OtherProgram,
    /// Addresses that each hold as many saves as large as a body may be, short of their last
    /// byte, as their accounts may: eight accounts' worth spread over them, two saves each, and at
    /// least one account on each.
    HeldSaves,
    /// Accounts that each ask for their own save of 15 MB, each from an address of its own, and
    /// take nothing of the answer.
    UntakenReads,
    /// The same reads, all from one address.
    UntakenReadsFromOneAddress,
    /// Many accounts, ten made from each of 200 addresses, that save as much as a body may hold,
    /// so many saves at a time, each of the next account of its turn, for three minutes.
    ManyAccountsSaving,
};

/// What one kind of call took, answered or refused.
struct Times {
    std::vector<double> milliseconds;
    int refused = 0;

    void Report(benchmark::State& state, const std::string& name) {
        std::ranges::sort(milliseconds);
        state.counters[name + "_p50_ms"] = Percentile(milliseconds, 0.50);
        state.counters[name + "_p99_ms"] = Percentile(milliseconds, 0.99);
        state.counters[name + "_max_ms"] = milliseconds.empty() ? 0 : milliseconds.back();
        state.counters[name + "_refused"] = refused;
        state.counters[name + "_calls"] = static_cast<double>(milliseconds.size());
    }
};

/// A player who reads its inventory, asks the time and saves 16 KB, one call after another, until
/// the end; each kind of call is timed apart, and a refused one counts with its time.
class Observer {
public:
    Observer(asio::io_context& io, const tcp::endpoint& server, asio::ip::address from,
             std::string ticket, SteadyClock::time_point end, std::array<Times, 3>& times)
        : io(io), server(server), from(from), ticket(std::move(ticket)), end(end), times(times) {}

    void Start() { Next(); }
    bool IsDone() const { return isDone; }

private:
    void Next() {
        if (SteadyClock::now() >= end) {
            isDone = true;
            return;
        }
        const int kind = step++ % 3;
        const auto start = SteadyClock::now();
        const auto done = [this, kind, start](int status, std::string) {
            Times& kept = times.at(static_cast<std::size_t>(kind));
            kept.milliseconds.push_back(
                std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count());
            if (status != 200) ++kept.refused;
            Next();
        };
        if (kind == 1)
            return std::make_shared<Call>(io, "/time", "", "", done, false, http::verb::get)
                ->Start(server, from);
        api::UpdateUserDataRequest save;
        save.data["savegame"] = SavedPadding;
        const bool isRead = kind == 0;
        std::make_shared<Call>(
            io,
            std::string(api::PathPrefix) + (isRead ? api::GetUserInventoryRequest::Operation
                                                   : api::UpdateUserDataRequest::Operation),
            isRead ? std::string("{}") : ToJsonText(save), ticket, done)
            ->Start(server, from);
    }

    asio::io_context& io;
    const tcp::endpoint& server;
    const asio::ip::address from;
    const std::string ticket;
    const SteadyClock::time_point end;
    std::array<Times, 3>& times;
    int step = 0;
    bool isDone = false;
};

/// A login over its own io, for an account made before the load begins.
std::string LogInFor(const tcp::endpoint& server, const std::string& credential,
                     const asio::ip::address& from) {
    asio::io_context io;
    std::string ticket;
    std::make_shared<Call>(
        io, std::string(api::PathPrefix) + api::LoginRequest::Operation,
        ToJsonText(api::LoginRequest{.credential = credential, .createAccount = true}), "",
        [&](int status, std::string answer) {
            const auto json = ParseJson(answer);
            const auto login =
                status == 200 && json ? ReadMember<api::LoginResult>(*json, "Data") : std::nullopt;
            if (login) ticket = login->entityToken.token;
        })
        ->Start(server, from);
    io.run();
    return ticket;
}

/// A ticket and the address that its calls come from.
struct Account {
    std::string ticket;
    asio::ip::address from;
};

/// Saves `body`, one save after another, on a thread of its own: each of `accounts` in turn, from
/// its address.
class LargeSaver {
public:
    LargeSaver(const tcp::endpoint& server, const std::string& body, std::vector<Account> accounts)
        : body(body), accounts(std::move(accounts)), thread([this, server](std::stop_token stop) {
              while (!stop.stop_requested()) Save(server);
          }) {}

    void Stop() { thread.request_stop(); }
    /// Once its last save is answered.
    void Join() { thread.join(); }

    std::atomic<int> answered = 0;
    std::atomic<int> refused = 0;

private:
    void Save(const tcp::endpoint& server) {
        const Account& account = accounts[next++ % accounts.size()];
        const std::string header =
            HeldRequest(api::UpdateUserDataRequest::Operation, "", account.ticket, body.size());
        asio::io_context io;
        tcp::socket socket(io);
        beast::error_code error;
        socket.open(tcp::v4(), error);
        if (!error) socket.bind({account.from, 0}, error);
        if (!error) socket.connect(server, error);
        if (!error)
            asio::write(socket, std::array{asio::buffer(header), asio::buffer(body)}, error);
        std::string received;
        auto buffer = asio::dynamic_buffer(received);
        if (!error) asio::read(socket, buffer, error);
        ++(received.starts_with("HTTP/1.1 200") ? answered : refused);
    }

    const std::string& body;
    const std::vector<Account> accounts;
    std::size_t next = 0;
    std::jthread thread;
};

/// N players timed while M other accounts save large bodies one after another, or while another
/// program holds the database's lock for writing, or while M addresses hold large saves short of
/// their end, or while M accounts leave the answers of their large saves untaken, or while many
/// accounts save M bodies as large as may be at a time, for 20 s (three minutes for the many
/// accounts): each kind of their calls apart, the inventory's read, the time and a save of 16 KB.
/// What the data folder grew by is counted too.
void ServerLoadBesideWriters(benchmark::State& state) {
    const QTemporaryDir data;
    const ServerProcess server(data.path());
    if (server.port == 0) return state.SkipWithError("The server did not start");
    const tcp::endpoint address = server.Address();
    const auto kind = static_cast<WriterKind>(state.range(1));

    // Each player from an address of its own, as a device would, and so each saver and each
    // reader; the held saves' accounts share theirs.
    const auto observerAddress = [](int player) {
        return asio::ip::make_address(fmt::format("127.2.0.{}", player + 1));
    };
    const auto saverAddress = [](int saver) {
        return asio::ip::make_address(fmt::format("127.5.{}.{}", saver / 200, saver % 200 + 1));
    };
    const int others = static_cast<int>(state.range(2));
    const bool isMany = kind == WriterKind::ManyAccountsSaving;
    const double observedSeconds = isMany ? 180 : 20;
    const int saverAddressCount = isMany ? 200 : others;
    const int accountsPerAddress = kind == WriterKind::HeldSaves ? std::max(1, 8 / others)
                                   : isMany                      ? 10
                                                                 : 1;
    std::vector<std::string> tickets;
    for (int player = 0; player < state.range(0); ++player)
        tickets.push_back(
            LogInFor(address, fmt::format("bench-observer-{}", player), observerAddress(player)));
    std::vector<std::string> saverTickets;
    std::vector<asio::ip::address> saverAddresses;
    for (int saver = 0; saver < saverAddressCount; ++saver)
        for (int account = 0; account < accountsPerAddress; ++account) {
            saverTickets.push_back(LogInFor(
                address, fmt::format("bench-saver-{}-{}", saver, account), saverAddress(saver)));
            saverAddresses.push_back(saverAddress(saver));
        }
    if (std::ranges::count(tickets, "") + std::ranges::count(saverTickets, "") > 0)
        return state.SkipWithError("An account cannot log in");
    const auto saveOf = [](std::size_t bodySize) {
        api::UpdateUserDataRequest save;
        save.data["savegame"] = "";
        const std::size_t frame = ToJsonText(save).size();
        save.data["savegame"] = std::string(bodySize - frame, 'x');
        return ToJsonText(save);
    };
    const std::string largeSave = saveOf(15U << 20U);
    // As large as the server takes, so that two addresses' shares before they were shared came to
    // the whole budget.
    const std::string largestSave = saveOf(16U << 20U);
    const bool isUntakenReads =
        kind == WriterKind::UntakenReads || kind == WriterKind::UntakenReadsFromOneAddress;
    if (isUntakenReads)
        for (std::size_t reader = 0; reader < saverTickets.size(); ++reader) {
            asio::io_context io;
            int saved = 0;
            std::make_shared<Call>(
                io, std::string(api::PathPrefix) + api::UpdateUserDataRequest::Operation, largeSave,
                saverTickets[reader], [&](int status, std::string) { saved = status; })
                ->Start(address, saverAddresses[reader]);
            io.run();
            if (saved != 200) return state.SkipWithError("A reader's save was not stored");
        }

    const auto dataBytes = [&data] {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::directory_iterator(data.path().toStdString()))
            bytes += file.is_regular_file() ? file.file_size() : 0;
        return static_cast<double>(bytes);
    };

    for ([[maybe_unused]] auto iteration : state) {
        const double dataBefore = dataBytes();
        std::vector<std::unique_ptr<LargeSaver>> savers;
        if (kind == WriterKind::LargeSaves)
            for (std::size_t saver = 0; saver < saverTickets.size(); ++saver)
                savers.push_back(std::make_unique<LargeSaver>(
                    address, largeSave,
                    std::vector{Account{saverTickets[saver], saverAddresses[saver]}}));
        // Each saver takes every `others`th account in turn.
        if (isMany)
            for (int saver = 0; saver < others; ++saver) {
                std::vector<Account> accounts;
                for (auto account = static_cast<std::size_t>(saver); account < saverTickets.size();
                     account += static_cast<std::size_t>(others))
                    accounts.push_back({saverTickets[account], saverAddresses[account]});
                savers.push_back(
                    std::make_unique<LargeSaver>(address, largestSave, std::move(accounts)));
            }
        // Held as the players begin, each by a thread of its own, as the server reads them
        // together.
        asio::io_context heldIo;
        std::vector<std::unique_ptr<HeldCall>> held;
        if (kind == WriterKind::HeldSaves) {
            constexpr int SavesPerAccount = 2;
            held.resize(saverTickets.size() * SavesPerAccount);
            std::vector<std::jthread> sending;
            for (std::size_t index = 0; index < held.size(); ++index)
                sending.emplace_back([&, index] {
                    const std::size_t account = index / SavesPerAccount;
                    held[index] = std::make_unique<HeldCall>(
                        heldIo, address,
                        fmt::format("POST {}{} HTTP/1.1\r\nContent-Type: application/json\r\n"
                                    "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n",
                                    api::PathPrefix, api::UpdateUserDataRequest::Operation,
                                    saverTickets[account], largestSave.size()),
                        saverAddresses[account]);
                    held[index]->Send(
                        std::string_view(largestSave).substr(0, largestSave.size() - 1));
                });
        } else if (isUntakenReads) {
            const std::string read = ToJsonText(api::GetUserDataRequest{{"savegame"}});
            for (std::size_t reader = 0; reader < saverTickets.size(); ++reader)
                held.push_back(std::make_unique<HeldCall>(
                    heldIo, address,
                    HeldRequest(api::GetUserDataRequest::Operation, read, saverTickets[reader]),
                    kind == WriterKind::UntakenReads ? saverAddresses[reader] : saverAddresses[0]));
        }
        std::optional<SQLite::Database> program;
        if (kind == WriterKind::OtherProgram) {
            program.emplace(data.path().toStdString() + "/backend.sqlite", SQLite::OPEN_READWRITE,
                            5000);
            program->exec("BEGIN IMMEDIATE");
        }
        // Until every saver's first save is on its way.
        if (!savers.empty()) std::this_thread::sleep_for(std::chrono::seconds(2));

        asio::io_context io;
        std::array<Times, 3> times;
        const auto end = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                  std::chrono::duration<double>(observedSeconds));
        std::vector<std::unique_ptr<Observer>> observers;
        for (std::size_t player = 0; player < tickets.size(); ++player)
            observers.push_back(
                std::make_unique<Observer>(io, address, observerAddress(static_cast<int>(player)),
                                           tickets[player], end, times));
        for (const auto& observer : observers) observer->Start();
        io.run();
        if (program) program->exec("COMMIT");
        for (const auto& saver : savers) saver->Stop();
        int largeSaved = 0;
        int largeRefused = 0;
        for (auto& saver : savers) {
            saver->Join();
            largeSaved += saver->answered;
            largeRefused += saver->refused;
        }
        state.counters["large_saves"] = largeSaved;
        state.counters["large_saves_refused"] = largeRefused;
        // What was refused has been answered by now; what was taken is held, or its answer is.
        int heldTaken = 0;
        for (const auto& call : held) {
            const int status = call->PeekStatus(0);
            heldTaken += status == 0 || status == 200 ? 1 : 0;
        }
        state.counters["held_taken"] = heldTaken;
        state.counters["held_refused"] = static_cast<double>(held.size()) - heldTaken;

        state.counters["data_MB"] = (dataBytes() - dataBefore) / (1U << 20U);
        state.SetIterationTime(observedSeconds);
        times[0].Report(state, "read");
        times[1].Report(state, "time");
        times[2].Report(state, "save");
    }
}
BENCHMARK(ServerLoadBesideWriters)
    ->ArgNames({"players", "kind", "savers"})
    ->Args({30, static_cast<int>(WriterKind::None), 0})
    ->Args({30, static_cast<int>(WriterKind::LargeSaves), 1})
    ->Args({30, static_cast<int>(WriterKind::LargeSaves), 16})
    ->Args({30, static_cast<int>(WriterKind::OtherProgram), 0})
    ->Args({30, static_cast<int>(WriterKind::HeldSaves), 2})
    ->Args({30, static_cast<int>(WriterKind::HeldSaves), 64})
    ->Args({30, static_cast<int>(WriterKind::UntakenReads), 32})
    ->Args({30, static_cast<int>(WriterKind::UntakenReadsFromOneAddress), 32})
    ->Args({30, static_cast<int>(WriterKind::ManyAccountsSaving), 16})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

/// N players, and the server killed when about half of their calls were answered. Restarted on the
/// same data, it must hold every save, spend and reward that it acknowledged: what it was sent and
/// did not acknowledge may or may not be there.
void ServerLoadKilled(benchmark::State& state) {
    const QTemporaryDir data;
    for ([[maybe_unused]] auto iteration : state) {
        const int count = static_cast<int>(state.range(0));
        std::vector<std::unique_ptr<Player>> players;
        Tally tally;
        double seconds = 0;
        {
            ServerProcess server(data.path());
            if (server.port == 0) return state.SkipWithError("The server did not start");
            const tcp::endpoint address = server.Address();
            asio::io_context io;
            players = Players(io, address, server.settings, count, tally);
            const std::size_t half =
                static_cast<std::size_t>(count) * (2 + Rounds * CallsPerRound) / 2;
            seconds = Play(players, io, tally, [&] {
                if (tally.milliseconds.size() < half) return false;
                server.Kill();
                return true;
            });
        }
        state.SetIterationTime(seconds);
        Report(state, tally, seconds);

        // Each player reads what is left of it, over the restarted server.
        const ServerProcess restarted(data.path());
        if (restarted.port == 0) return state.SkipWithError("The server did not restart");
        const tcp::endpoint address = restarted.Address();
        asio::io_context io;
        int lost = 0;
        int acknowledged = 0;
        int checked = 0;
        std::string firstLoss;
        const auto loss = [&](std::string what) {
            if (lost++ == 0) firstLoss = std::move(what);
        };
        for (const auto& player : players) {
            const Acknowledged& acked = player->Acked();
            acknowledged += (acked.isRewarded ? 1 : 0) + (acked.savedRound + 1) + acked.spends;
            std::string ticket;
            const auto ask = [&](const std::string& operation, std::string body,
                                 const std::function<void(const Json&)>& read) {
                std::make_shared<Call>(io, std::string(api::PathPrefix) + operation,
                                       std::move(body), ticket,
                                       [&](int status, std::string answer) {
                                           const auto json = ParseJson(answer);
                                           if (status != 200 || !json) return loss(answer);
                                           read(*json);
                                       })
                    ->Start(address);
                io.run();
                io.restart();
            };
            ask(api::LoginRequest::Operation,
                ToJsonText(api::LoginRequest{.credential = player->Credential()}),
                [&](const Json& json) {
                    const auto login = ReadMember<api::LoginResult>(json, "Data");
                    if (login) ticket = login->entityToken.token;
                });
            if (ticket.empty()) continue;
            ask(api::GetUserDataRequest::Operation,
                ToJsonText(api::GetUserDataRequest{{"savegame"}}), [&](const Json& json) {
                    const auto read = ReadMember<api::UserDataResult>(json, "Data");
                    const auto* saved = read ? read->data.Find("savegame") : nullptr;
                    const auto round =
                        saved ? ParseJson(saved->value) : Result<Json>(Failure{"none"});
                    const int stored = round ? (*round)["round"].get<int>() : -1;
                    // The save in flight at the kill may have been stored.
                    if (stored != acked.savedRound && stored != acked.savedRound + 1)
                        loss(fmt::format("{}: saved round {}, acknowledged {}",
                                         player->Credential(), stored, acked.savedRound));
                });
            ask(api::GetUserInventoryRequest::Operation, "{}", [&](const Json& json) {
                const auto inventory = ReadMember<api::UserInventory>(json, "Data");
                const int balance = inventory ? inventory->virtualCurrency.ValueOr("CO", -1) : -1;
                // Earned less spent; the reward or the spend in flight may have been taken.
                const int earned = acked.isRewarded ? Rounds : balance > 0 ? Rounds : 0;
                if (balance != earned - acked.spends && balance != earned - acked.spends - 1)
                    loss(fmt::format("{}: balance {}, earned {}, {} spends acknowledged",
                                     player->Credential(), balance, earned, acked.spends));
            });
            ++checked;
        }
        state.counters["acknowledged"] = acknowledged;
        state.counters["players_checked"] = checked;
        state.counters["acknowledged_lost"] = lost;
        if (lost > 0) state.SkipWithError(firstLoss.c_str());
    }
}
BENCHMARK(ServerLoadKilled)->Arg(200)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

/// What `vusk-server` holds at most while N uploads of 15 MB are read and M answers of a 10 MB save
/// wait, unread, to be taken; with its default budget for what connections hold.
void ServerMemory(benchmark::State& state) {
    const QTemporaryDir data;
    const ServerProcess server(data.path());
    if (server.port == 0) return state.SkipWithError("The server did not start");
    const tcp::endpoint address = server.Address();
    asio::io_context io;

    std::string ticket;
    const auto ask = [&](const std::string& operation, std::string body,
                         const std::optional<asio::ip::address>& from = {}) {
        int answered = 0;
        std::make_shared<Call>(
            io, std::string(api::PathPrefix) + operation, std::move(body), ticket,
            [&](int status, std::string answer) {
                answered = status;
                const auto json = ParseJson(answer);
                const auto login =
                    json ? ReadMember<api::LoginResult>(*json, "Data") : std::nullopt;
                if (login && ticket.empty()) ticket = login->entityToken.token;
            })
            ->Start(address, from);
        io.run();
        io.restart();
        return answered;
    };
    const auto saving = [](std::size_t size) {
        api::UpdateUserDataRequest save;
        save.data["savegame"] = std::string(size, 'x');
        return ToJsonText(save);
    };
    if (ask(api::LoginRequest::Operation,
            ToJsonText(api::LoginRequest{.credential = "bench-memory", .createAccount = true})) !=
            200 ||
        ask(api::UpdateUserDataRequest::Operation, saving(10U << 20U)) != 200)
        return state.SkipWithError("The save was not stored");
    // The uploads come from accounts of their own, each from an address of its own, so that they
    // meet the budget of all connections rather than one caller's or one address's share of it;
    // the reads are one account's.
    const std::string readTicket = ticket;
    std::vector<std::string> uploadsOf;
    std::vector<asio::ip::address> uploadsFrom;
    for (int account = 0; account < state.range(0); ++account) {
        ticket.clear();
        const auto credential = fmt::format("bench-memory-upload-{}", account);
        uploadsFrom.push_back(
            asio::ip::make_address(fmt::format("127.3.{}.{}", account / 200, account % 200 + 1)));
        if (ask(api::LoginRequest::Operation,
                ToJsonText(api::LoginRequest{.credential = credential, .createAccount = true}),
                uploadsFrom.back()) != 200)
            return state.SkipWithError("An uploading account cannot log in");
        uploadsOf.push_back(
            HeldRequest(api::UpdateUserDataRequest::Operation, saving(15U << 20U), ticket));
    }
    ticket = readTicket;
    const std::string read = HeldRequest(api::GetUserDataRequest::Operation,
                                         ToJsonText(api::GetUserDataRequest{{"savegame"}}), ticket);

    for ([[maybe_unused]] auto iteration : state) {
        std::ofstream(fmt::format("/proc/{}/clear_refs", server.Id())) << "5";
        const double before = MegabytesOf(server.Id(), "VmRSS:");
        const auto start = SteadyClock::now();
        std::vector<std::unique_ptr<HeldCall>> uploads(static_cast<std::size_t>(state.range(0)));
        {
            std::vector<std::jthread> sending;
            for (std::size_t index = 0; index < uploads.size(); ++index)
                sending.emplace_back([&, index] {
                    const std::string& upload = uploadsOf[index];
                    uploads[index] = std::make_unique<HeldCall>(
                        io, address, std::string_view(upload).substr(0, upload.size() - 1),
                        uploadsFrom[index]);
                });
        }
        std::vector<std::unique_ptr<HeldCall>> reads;
        for (int index = 0; index < state.range(1); ++index)
            reads.push_back(std::make_unique<HeldCall>(io, address, read));
        int unanswered = 0;
        for (const auto& call : reads) unanswered += call->WaitForAnswer(30) ? 0 : 1;
        state.counters["peak_MB"] = MegabytesOf(server.Id(), "VmHWM:") - before;
        state.SetIterationTime(std::chrono::duration<double>(SteadyClock::now() - start).count());

        int uploaded = 0;
        for (std::size_t index = 0; index < uploads.size(); ++index) {
            uploads[index]->Send(
                std::string_view(uploadsOf[index]).substr(uploadsOf[index].size() - 1));
            uploaded += uploads[index]->Status() == 200 ? 1 : 0;
        }
        int readsAnswered = 0;
        for (const auto& call : reads) readsAnswered += call->Status() == 200 ? 1 : 0;
        state.counters["uploads_taken"] = uploaded;
        state.counters["reads_answered"] = readsAnswered;
        state.counters["unanswered"] = unanswered;
    }
}
BENCHMARK(ServerMemory)->Args({150, 200})->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vusk::test
