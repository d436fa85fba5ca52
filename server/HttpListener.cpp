#include "server/HttpListener.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/base/Gzip.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "server/CallerTurns.h"
#include "server/Service.h"

namespace vusk::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using SteadyClock = asio::steady_timer::clock_type;
using WireRequest = http::request<http::string_body>;
using WireResponse = http::response<http::string_body>;
/// The header of an answer whose body is sent from a file.
using WireHeader = http::response<http::empty_body>;

/// As many as answered when every connection had a thread of its own: the answers wait mostly for
/// the database's disk.
unsigned AnsweringThreads() {
    constexpr unsigned Fewest = 8;
    const unsigned cores = std::thread::hardware_concurrency();
    return std::max(Fewest, cores > 0 ? cores - 1 : 0);
}

/// How many of them may answer requests that may wait for a writer, so that the others always have
/// the rest; those with a large body take `LargeWritersAtOnce` of the half at most, and the small
/// ones all of it that they leave.
unsigned WritersAtOnce() {
    return AnsweringThreads() / 2;
}

SteadyClock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(seconds));
}

/// The types that a web server commonly compresses.
bool IsCompressible(std::string_view contentType) {
    return (contentType.starts_with("text/") && contentType != "text/event-stream") ||
           contentType == "image/svg+xml" || contentType == "application/javascript" ||
           contentType == "application/json" || contentType == "application/xml" ||
           contentType == "application/xhtml+xml";
}

/// What the handler sees: the caller's address first, so that a caller's own header of that name
/// is never the one found.
HttpRequest ReadRequest(WireRequest wire, const std::string& baseUrl,
                        const std::string& remoteAddress,
                        std::chrono::steady_clock::time_point arrived) {
    HttpRequest request{.method = std::string(wire.method_string()),
                        .url = baseUrl + std::string(wire.target()),
                        .arrived = arrived};
    request.headers.emplace_back(RemoteAddressHeader, remoteAddress);
    for (const auto& field : wire)
        request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    request.body = std::move(wire.body());
    return request;
}

/// Counts what arrives rather than what was sent: a body may be compressed.
std::optional<HttpResponse> Inflate(HttpRequest& request, std::size_t largest,
                                    const HttpResponse& tooLarge) {
    const auto encoding = FindHeader(request.headers, "Content-Encoding");
    if (!encoding || Text::ToLower(*encoding) != "gzip") return std::nullopt;
    auto inflated = Gzip::Inflate(request.body, largest);
    if ((!inflated && inflated.Error() == Gzip::TooLarge) ||
        (inflated && inflated->size() > largest))
        return tooLarge;
    if (!inflated) return HttpResponse{.status = 400, .body = "The body cannot be inflated"};
    request.body = std::move(*inflated);
    return std::nullopt;
}

HttpResponse Call(const HttpListener::Handler& handler, const HttpRequest& request) {
    try {
        return handler(request);
    } catch (const std::exception& failure) {
        Log::Error("Answering {} {} failed: {}", request.method, request.Path(), failure.what());
    } catch (...) {
        Log::Error("Answering {} {} failed", request.method, request.Path());
    }
    return {.status = 500, .body = "The server failed to answer"};
}

std::optional<std::string_view> TicketOf(const WireRequest& header) {
    constexpr std::string_view Bearer = "bearer ";
    const std::string_view authorization = header[http::field::authorization];
    const bool isBearer = authorization.size() > Bearer.size() &&
                          beast::iequals(authorization.substr(0, Bearer.size()), Bearer);
    return isBearer ? std::optional(authorization.substr(Bearer.size())) : std::nullopt;
}

WireResponse WriteResponse(HttpResponse response, bool isHead, bool acceptsGzip) {
    constexpr int LowestStatus = 100;
    constexpr int HighestStatus = 999;
    WireResponse wire;
    wire.version(11);
    wire.result(response.status >= LowestStatus && response.status <= HighestStatus
                    ? static_cast<unsigned>(response.status)
                    : 500U);
    for (const auto& [name, value] : response.headers) wire.insert(name, value);
    if (wire.find(http::field::content_type) == wire.end() && !response.body.empty())
        wire.set(http::field::content_type, "text/plain");

    std::string body = std::move(response.body);
    if (acceptsGzip && !isHead && !body.empty() &&
        wire.find(http::field::content_encoding) == wire.end() &&
        IsCompressible(std::string_view(wire[http::field::content_type]))) {
        body = Gzip::Deflate(body);
        wire.set(http::field::content_encoding, "gzip");
    }
    wire.keep_alive(false);
    if (isHead) {
        wire.content_length(body.size());
    } else {
        wire.body() = std::move(body);
        wire.prepare_payload();
    }
    return wire;
}

/// A descriptor that is closed with its owner.
class OwnedFile {
public:
    OwnedFile() = default;
    explicit OwnedFile(int descriptor) : descriptor(descriptor) {}
    OwnedFile(OwnedFile&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    OwnedFile& operator=(OwnedFile&& other) noexcept {
        if (this != &other) {
            Close();
            descriptor = std::exchange(other.descriptor, -1);
        }
        return *this;
    }
    OwnedFile(const OwnedFile&) = delete;
    OwnedFile& operator=(const OwnedFile&) = delete;
    ~OwnedFile() { Close(); }

    bool IsOpen() const { return descriptor >= 0; }
    int Descriptor() const { return descriptor; }
    void Close() {
        if (descriptor >= 0) ::close(descriptor);
        descriptor = -1;
    }

private:
    int descriptor = -1;
};

/// Whether all of `bytes` went into the file.
bool WriteWhole(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

WireResponse Refusal(unsigned status, std::string reason) {
    return WriteResponse({.status = static_cast<int>(status), .body = std::move(reason)}, false,
                         false);
}

/// What the parser refuses of its own, and what admission refuses.
using Excess = Admission::Refusal;

/// Says why, and when to try again where it can tell.
HttpResponse Refused(const Excess& refusal) {
    HttpResponse answer{.status = static_cast<int>(refusal.status), .body = refusal.reason};
    if (refusal.retryAfterSeconds > 0)
        answer.headers.emplace_back("Retry-After", std::to_string(refusal.retryAfterSeconds));
    return answer;
}

/// Beast's parser of a request, but the chunks' extensions and the trailer count with the header
/// against its limits, and the trailer's fields are counted and dropped: none of them may stand for
/// a header that the caller did not send, such as its ticket or its body's encoding. Each chunk
/// asks for room in the budget before the body grows to take it.
class RequestParser : public http::request_parser<http::string_body> {
public:
    /// Answers why the body may not hold this many bytes, or nothing when it may.
    std::function<std::optional<Excess>(std::size_t)> mayHold;
    std::optional<Excess> excess;

    /// Before the body is read.
    void LimitBody(std::size_t largest) {
        body_limit(largest);
        largestBody = largest;
    }

private:
    void on_field_impl(http::field name, beast::string_view nameText, beast::string_view value,
                       beast::error_code& error) override {
        constexpr std::size_t Separators = 4;  // ": " and the line's end.
        taken += nameText.size() + value.size() + Separators;
        const bool isTrailer = is_header_done();
        if (++fields > HttpListener::MostHeaderFields)
            return Refuse({431, isTrailer ? "The header and the trailer have too many fields"
                                          : "The header has too many fields"},
                          error);
        if (IsTooLarge())
            return Refuse({431, isTrailer ? "The trailer is too large" : "The header is too large"},
                          error);
        if (!isTrailer) get().insert(name, nameText, value);
    }

    void on_chunk_header_impl(std::uint64_t size, beast::string_view extensions,
                              beast::error_code& error) override {
        taken += extensions.size();
        if (IsTooLarge()) return Refuse({431, "The chunks' extensions are too large"}, error);
        // The body grows as a string does; the parser has kept its size within the largest.
        std::string& body = get().body();
        const std::size_t needed = body.size() + static_cast<std::size_t>(size);
        if (needed <= body.capacity()) return;
        const std::size_t grown = std::max(needed, std::min(2 * body.capacity(), largestBody));
        if (const auto refusal = mayHold(grown)) return Refuse(*refusal, error);
        body.reserve(grown);
    }

    bool IsTooLarge() const {
        constexpr std::size_t LineSeparators = 12;  // Two spaces, "HTTP/1.1" and the line's end.
        const auto& header = get();
        return header.method_string().size() + header.target().size() + LineSeparators + taken >
               HttpListener::LargestHeader;
    }

    void Refuse(Excess refusal, beast::error_code& error) {
        excess = refusal;
        error = http::error::header_limit;  // Any error ends the reading; `excess` tells why.
    }

    std::size_t taken = 0;
    std::size_t fields = 0;
    std::size_t largestBody = HttpListener::LargestBody;
};

class Connection;

/// What every connection shares. Only the thread of `io` touches the sockets and `open`.
struct Serving {
    std::optional<Admission> admission;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    asio::steady_timer acceptPause{io};
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::optional<asio::thread_pool> answering;
    /// Between the requests that have arrived whole and `answering`.
    std::optional<CallerTurns> turns;
    /// Between `turns` and `answering`, for the requests that may wait for a writer: they take
    /// turns as one caller that may have `WritersAtOnce` at once, and those with a large body first
    /// as another that may have `LargeWritersAtOnce`, whose turns go on among the writers'.
    std::optional<CallerTurns> writers;
    CallerTurns::Start writersLane;
    std::optional<CallerTurns> largeWriters;
    CallerTurns::Start largeWritersLane;
    std::thread ioThread;

    HttpListener::Handler handler;
    HttpListener::Callers callers;
    std::string baseUrl;
    HttpListener::Deadlines deadlines;
    std::atomic<bool> isStopping = false;
    std::set<std::shared_ptr<Connection>> open;
    /// What is read to be thrown away; the connections take turns on the one thread.
    std::array<char, 1U << 16U> discarded{};
    /// What the answers that are being written into `callers.answersFolder` will take of its disk.
    std::atomic<std::uintmax_t> spilling = 0;
    std::atomic<bool> hasToldOfUnmadeFile = false;

    /// A file of `callers.answersFolder` that holds `body` and has no name, or none when the disk
    /// would keep less than its floor beside it and the others being written, or when it cannot
    /// be made. On the threads that answer.
    std::optional<OwnedFile> Spill(std::string_view body);

    void Run();
    void Accept();
    /// Closes the connection at once unless `admission` counts it open.
    void Take(tcp::socket socket);
    /// The one that has been open the longest.
    bool CloseIdleOf(const std::string& address);
    void Stop();
};

/// One request and its answer. What it holds it gives back when it closes.
class Connection : public std::enable_shared_from_this<Connection> {
    /// A step on the thread of `io` that fails ends this connection, and no other.
    template <typename Step>
    auto Guarded(Step step) {
        return [self = shared_from_this(), step = std::move(step)](auto... arguments) mutable {
            try {
                step(*self, arguments...);
            } catch (const std::exception& failure) {
                self->Fail(failure.what());
            } catch (...) {
                self->Fail("an exception of no known type");
            }
        };
    }

public:
    /// Once `admission` has counted it open.
    Connection(Serving& serving, tcp::socket socket, std::string address, bool isBeyondAddress)
        : serving(serving),
          socket(std::move(socket)),
          deadline(serving.io),
          isBeyondAddress(isBeyondAddress) {
        holding.address = std::move(address);
        parser.mayHold = [this](std::size_t bytes) { return TryHold(bytes); };
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Start() {
        beast::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        // Until its body has arrived, its room may be needed by another address's request.
        holding.giveWay = [connection = weak_from_this(), &io = serving.io] {
            if (const auto self = connection.lock())
                asio::post(io, self->Guarded([](Connection& it) { it.GiveWay(); }));
        };
        serving.admission->MayGiveWay(holding);
        parser.header_limit(HttpListener::LargestHeader);
        parser.LimitBody(HttpListener::LargestBody);

        ExpireAt(taken + Seconds(isBeyondAddress ? std::min(serving.deadlines.headerSeconds,
                                                            serving.deadlines.beyondAddressSeconds)
                                                 : serving.deadlines.headerSeconds));
        http::async_read_header(socket, buffer, parser,
                                Guarded([](Connection& self, beast::error_code error, std::size_t) {
                                    self.OnHeader(error);
                                }));
    }

    const std::string& Address() const { return holding.address; }
    /// Whether it holds no call and no answer to be taken: its request has not arrived whole, or
    /// its refusal has been sent.
    bool IsIdle() const { return stage == Stage::Reading || stage == Stage::Draining; }
    SteadyClock::time_point Taken() const { return taken; }

    /// Leaves only an answer that is being made or written.
    void Stop() {
        if (stage == Stage::Reading || stage == Stage::Draining) return Close();
        if (stage == Stage::Writing)
            ExpireAt(std::min(deadline.expiry(),
                              SteadyClock::now() + Seconds(serving.deadlines.stopSeconds)));
    }

    void Close() {
        if (stage == Stage::Closed) return;
        stage = Stage::Closed;
        // Before the caller sees the end, so that it may call again at once.
        serving.admission->GiveBack(holding);
        // Before the caller sees the end too, so that nothing of its answer is left on the disk.
        answerFile.Close();
        beast::error_code ignored;
        socket.close(ignored);
        serving.admission->Closed(holding);
        deadline.cancel();
        serving.open.erase(shared_from_this());
    }

private:
    enum class Stage { Reading, Answering, Writing, Draining, Closed };

    void Fail(const char* failure) {
        Log::Error("The connection from {} failed: {}", holding.address, failure);
        try {
            if (stage == Stage::Reading)
                return Write(Refusal(500, "The server failed to answer"), true);
        } catch (...) {
        }
        Close();
    }

    /// Holds at least `bytes` for this connection, or answers why they do not fit.
    std::optional<Excess> TryHold(std::size_t bytes) {
        return serving.admission->TryHold(holding, bytes);
    }

    void ExpireAt(SteadyClock::time_point when) {
        deadline.expires_at(when);
        deadline.async_wait(Guarded([](Connection& self, beast::error_code error) {
            // A wait that was already over when the deadline moved is not cancelled.
            if (!error && self.deadline.expiry() <= SteadyClock::now()) self.OnDeadline();
        }));
    }

    /// What it held is free already: its body is dropped, and the caller told to try again; or
    /// its answer is, and the caller finds the connection closed, as when it is lost.
    void GiveWay() {
        if (stage == Stage::Writing && isAnswerGivingWay) return Close();
        if (stage != Stage::Reading) return;  // Its body has arrived, and is refused as it is.
        parser.excess = Admission::GaveWay;
        beast::error_code ignored;
        socket.cancel(ignored);  // The read ends, and answers.
    }

    void OnDeadline() {
        if (stage == Stage::Reading) {
            isLate = true;
            beast::error_code ignored;
            socket.cancel(ignored);  // The read ends, and answers.
        } else if (stage == Stage::Writing || stage == Stage::Draining) {
            Close();
        }
    }

    void OnHeader(beast::error_code error) {
        if (stage == Stage::Closed) return;
        if (error) return Refuse(error, "The request is incomplete");

        const auto& header = parser.get();
        if (const auto ticket = TicketOf(header)) {
            const auto player = serving.callers.find ? serving.callers.find(*ticket) : std::nullopt;
            holding.caller = player.value_or("");
            hasUnknownTicket = holding.caller.empty();
            serving.admission->CountAsCaller(holding);
        }
        if (isBeyondAddress && !holding.isCallersConnection)
            return Write(WriteResponse(Refused(Admission::AddressConnectionsBusy), false, false),
                         true);
        const http::verb method = header.method();
        if (method != http::verb::get && method != http::verb::head && method != http::verb::post)
            return Write(Refusal(405, "Only GET, HEAD and POST are served"), true);
        if (method == http::verb::post) {
            if (std::string_view(header[http::field::content_type])
                    .starts_with("multipart/form-data"))
                return Write(Refusal(415, "Forms are not accepted"), true);
            if (header.find(http::field::content_length) == header.end() &&
                header.find(http::field::transfer_encoding) == header.end())
                return Write(Refusal(411, "The length of the body is missing"), true);
        }
        const auto encoding = Text::ToLower(std::string(header[http::field::content_encoding]));
        if (!encoding.empty() && encoding != "gzip" && encoding != "identity")
            return Write(Refusal(415, "Only gzip is accepted as the body's encoding"), true);
        parser.LimitBody(LargestBody());
        if (parser.content_length().value_or(0) > LargestBody()) return Write(TooLarge(), true);
        // The body's reader takes the whole of a length that is given at once.
        if (const auto refusal =
                TryHold(static_cast<std::size_t>(parser.content_length().value_or(0))))
            return Write(WriteResponse(Refused(*refusal), false, false), true);

        ExpireAt(taken + Seconds(serving.deadlines.requestSeconds));
        if (!parser.is_done() &&
            beast::iequals(std::string_view(header[http::field::expect]), "100-continue")) {
            going = http::response<http::empty_body>(http::status::continue_, header.version());
            return http::async_write(
                socket, *going, Guarded([](Connection& self, beast::error_code error, std::size_t) {
                    if (error && self.parser.excess) return self.Refuse(error, "");
                    if (error) return self.Close();
                    self.ReadBody();
                }));
        }
        ReadBody();
    }

    void ReadBody() {
        if (stage == Stage::Closed) return;
        // It may have given way after its header was taken, while "100 Continue" went out.
        if (serving.admission->HasGivenWay(holding)) {
            parser.excess = Admission::GaveWay;
            return Refuse({}, "");
        }
        http::async_read(socket, buffer, parser,
                         Guarded([](Connection& self, beast::error_code error, std::size_t) {
                             self.OnBody(error);
                         }));
    }

    void OnBody(beast::error_code error) {
        if (stage == Stage::Closed) return;
        if (!serving.admission->DoneReading(holding)) parser.excess = Admission::GaveWay;
        if (error || parser.excess) return Refuse(error, "The body is incomplete");

        stage = Stage::Answering;
        deadline.cancel();
        arrived = std::chrono::steady_clock::now();
        WireRequest wire = parser.release();
        const bool waits =
            serving.callers.waitsForWriter &&
            serving.callers.waitsForWriter(HttpRequest{.url = std::string(wire.target())}.Path());
        // A compressed body may be as large as any once inflated, as the writer's line counts it.
        const bool isLarge =
            wire.body().size() > Admission::LargestSmall ||
            Text::ToLower(std::string(wire[http::field::content_encoding])) == "gzip";
        auto work = [self = shared_from_this(), wire = std::move(wire)]() mutable {
            self->Answer(std::move(wire));
        };
        if (!waits) return serving.turns->Take(holding.caller, std::move(work));
        serving.turns->Take(holding.caller, std::move(work),
                            isLarge ? serving.largeWritersLane : serving.writersLane);
    }

    /// On a thread of `answering`, where nothing may escape: the thread would end the program.
    void Answer(WireRequest wire) {
        const bool isHead = wire.method() == http::verb::head;
        const bool changesNothing =
            isHead || wire.method() == http::verb::get ||
            (serving.callers.onlyReads &&
             serving.callers.onlyReads(HttpRequest{.url = std::string(wire.target())}.Path()));
        const bool acceptsGzip = Text::Contains(wire[http::field::accept_encoding], "gzip");
        const auto failed = [this](const char* failure) {
            Log::Error("Answering the connection from {} failed: {}", holding.address, failure);
            return Refusal(500, "The server failed to answer");
        };
        WireResponse answer;
        try {
            answer = WriteResponse(Respond(std::move(wire)), isHead, acceptsGzip);
        } catch (const std::exception& failure) {
            answer = failed(failure.what());
        } catch (...) {
            answer = failed("an exception of no known type");
        }
        // Made whole, it holds its size until it waits in its file, and then only a piece.
        serving.admission->HoldInstead(holding, answer.body().size());
        std::optional<OwnedFile> file;
        if (answer.body().size() > HttpListener::LargestAnswerInMemory &&
            !serving.callers.answersFolder.empty())
            file = serving.Spill(answer.body());
        if (!file) {
            asio::post(serving.io, Guarded([answer = std::move(answer),
                                            changesNothing](Connection& self) mutable {
                           self.Write(std::move(answer), false);
                           self.MayAnswerGiveWay(changesNothing);
                       }));
            return;
        }
        const std::size_t size = answer.body().size();
        WireHeader header(std::move(answer.base()));
        answer = {};
        serving.admission->HoldInstead(holding, HttpListener::AnswerPiece);
        asio::post(serving.io, Guarded([header = std::move(header), file = std::move(*file), size,
                                        changesNothing](Connection& self) mutable {
                       self.WriteFromFile(std::move(header), std::move(file), size);
                       self.MayAnswerGiveWay(changesNothing);
                   }));
    }

    /// Until the caller has taken it, the answer of a call that changed nothing may give way, as
    /// its body did.
    void MayAnswerGiveWay(bool changesNothing) {
        if (changesNothing && stage == Stage::Writing) {
            isAnswerGivingWay = true;
            serving.admission->MayGiveWay(holding);
        }
    }

    HttpResponse Respond(WireRequest wire) {
        if (serving.isStopping) return {.status = 503, .body = "The server is stopping"};
        HttpRequest request =
            ReadRequest(std::move(wire), serving.baseUrl, holding.address, arrived);
        if (auto refusal = Inflate(request, LargestBody(), TooLargeAnswer()))
            return std::move(*refusal);
        // Once inflated, a body may take more than it did; an answer that may be large takes its
        // room before it is made; and while answers that are not yet taken hold the budget past
        // its limit, no call is begun.
        const HttpListener::Callers& callers = serving.callers;
        const std::size_t answerSize =
            callers.answerSize ? callers.answerSize(request, holding.caller) : 0;
        if (const auto refusal = TryHold(request.body.size() + answerSize))
            return Refused(*refusal);

        const bool makesAccount = callers.makesAccount && callers.makesAccount(request.Path());
        const auto turn = makesAccount ? serving.admission->TryMakeAccount(holding.address,
                                                                           Admission::Clock::now())
                                       : Admission::AccountTurn{.mayMake = true};
        // Beside the address, before any header of the caller's own.
        request.headers.emplace(request.headers.begin() + 1, MayMakeAccountHeader,
                                turn.mayMake ? "yes" : fmt::format("{}", RetrySeconds(turn.wait)));
        HttpResponse answer = Call(serving.handler, request);
        if (makesAccount && turn.mayMake && !(callers.madeAccount && callers.madeAccount(answer)))
            serving.admission->Forgo(holding.address, Admission::Clock::now());
        return answer;
    }

    void Refuse(beast::error_code error, const char* incomplete) {
        if (parser.excess) {
            // Whatever of its body has arrived is no longer needed, and may count as free.
            { const WireRequest dropped = parser.release(); }
            return Write(WriteResponse(Refused(*parser.excess), false, false), true);
        }
        if (error == asio::error::operation_aborted) {
            if (isLate) return Write(Refusal(408, "The request took too long"), true);
            return Close();
        }
        // A connection that closes before it says anything, as a browser's spare ones do.
        if (error == http::error::end_of_stream) return Close();
        if (error == http::error::header_limit)
            return Write(Refusal(431, "The header is too large"), true);
        // Past the header, only a chunk's line or the trailer can fill the buffer.
        if (error == http::error::buffer_overflow)
            return Write(Refusal(431, "The chunks' extensions or the trailer are too large"), true);
        if (error == http::error::body_limit) return Write(TooLarge(), true);
        if (error == http::error::partial_message) return Write(Refusal(400, incomplete), true);
        // Whatever else the parser refuses is no HTTP that it can read.
        if (error.category() == make_error_code(http::error::bad_method).category())
            return Write(Refusal(400, "The request cannot be read"), true);
        Close();  // The connection broke.
    }

    /// A request that carries no known ticket may send no more than a game sends without one.
    std::size_t LargestBody() const {
        return holding.caller.empty() ? HttpListener::LargestBodyWithoutCaller
                                      : HttpListener::LargestBody;
    }

    /// With a ticket, what the handler answers a ticket that is unknown: the ticket, not the size,
    /// is what the caller must mend.
    HttpResponse TooLargeAnswer() const {
        return hasUnknownTicket ? serving.callers.unknown
                                : HttpResponse{.status = 413, .body = "The body is too large"};
    }
    WireResponse TooLarge() const { return WriteResponse(TooLargeAnswer(), false, false); }

    /// What was refused before it was read whole may still be on its way; were it left unread, the
    /// connection would end in a reset, which may throw away the answer before the caller reads it.
    void Write(WireResponse wire, bool isRefusedUnread) {
        if (stage == Stage::Closed) return;
        BeginWriting();
        answer = std::move(wire);
        http::async_write(
            socket, *answer,
            Guarded([isRefusedUnread](Connection& self, beast::error_code error, std::size_t) {
                if (error || !isRefusedUnread) return self.Close();
                self.DrainThenClose();
            }));
    }

    /// The header, and then `size` bytes of `file` a piece at a time, each once the last is sent.
    void WriteFromFile(WireHeader header, OwnedFile file, std::size_t size) {
        if (stage == Stage::Closed) return;
        BeginWriting();
        answerFile = std::move(file);
        answerFileSize = size;
        headerOfFile.emplace(std::move(header));
        headerWriter.emplace(*headerOfFile);
        http::async_write_header(
            socket, *headerWriter,
            Guarded([](Connection& self, beast::error_code error, std::size_t) {
                if (error) return self.Close();
                self.piece = std::make_unique<char[]>(HttpListener::AnswerPiece);
                self.WritePiece();
            }));
    }

    void WritePiece() {
        if (stage == Stage::Closed) return;
        if (sentOfFile == answerFileSize) return Close();
        const std::size_t wanted = std::min(HttpListener::AnswerPiece, answerFileSize - sentOfFile);
        ssize_t read = 0;
        do {
            read = ::pread(answerFile.Descriptor(), piece.get(), wanted,
                           static_cast<off_t>(sentOfFile));
        } while (read < 0 && errno == EINTR);
        // The caller has had part of it: it can only be cut short.
        if (read <= 0)
            throw std::system_error(read < 0 ? errno : EIO, std::generic_category(),
                                    "The file of an answer cannot be read");
        asio::async_write(socket, asio::buffer(piece.get(), static_cast<std::size_t>(read)),
                          Guarded([](Connection& self, beast::error_code error, std::size_t sent) {
                              if (error) return self.Close();
                              self.sentOfFile += sent;
                              self.WritePiece();
                          }));
    }

    void BeginWriting() {
        stage = Stage::Writing;
        (void)serving.admission->DoneReading(holding);
        const double seconds =
            serving.isStopping ? serving.deadlines.stopSeconds : serving.deadlines.answerSeconds;
        ExpireAt(SteadyClock::now() + Seconds(seconds));
    }

    void DrainThenClose() {
        if (stage == Stage::Closed) return;
        if (stage != Stage::Draining) {
            stage = Stage::Draining;
            beast::error_code ignored;
            socket.shutdown(tcp::socket::shutdown_send, ignored);
            ExpireAt(SteadyClock::now() + Seconds(serving.deadlines.stopSeconds));
        }
        socket.async_read_some(asio::buffer(serving.discarded),
                               Guarded([](Connection& self, beast::error_code error, std::size_t) {
                                   if (error) return self.Close();
                                   self.DrainThenClose();
                               }));
    }

    Serving& serving;
    tcp::socket socket;
    asio::steady_timer deadline;
    const SteadyClock::time_point taken = SteadyClock::now();
    /// When the request had arrived whole.
    std::chrono::steady_clock::time_point arrived;
    Stage stage = Stage::Reading;
    bool isLate = false;
    /// As `Admission` took it: refused unless its header soon names a known player.
    const bool isBeyondAddress;
    /// Its address, and the player of its ticket once the header has arrived: its turns and what
    /// it may hold go by them.
    Admission::Holder holding;
    bool hasUnknownTicket = false;
    /// Its answer is of a call that changed nothing, and may give way until it is taken.
    bool isAnswerGivingWay = false;

    /// Only the header, the chunks' lines and the trailer wait here; the body goes on.
    beast::flat_buffer buffer{HttpListener::LargestHeader};
    RequestParser parser;
    std::optional<http::response<http::empty_body>> going;
    std::optional<WireResponse> answer;
    /// An answer sent from a file: its header, its file and what of it has been sent.
    std::optional<WireHeader> headerOfFile;
    std::optional<http::response_serializer<http::empty_body>> headerWriter;
    OwnedFile answerFile;
    std::size_t answerFileSize = 0;
    std::size_t sentOfFile = 0;
    std::unique_ptr<char[]> piece;
};

std::optional<OwnedFile> Serving::Spill(std::string_view body) {
    const std::uintmax_t size = body.size();
    const std::uintmax_t writing = spilling += size;
    std::optional<OwnedFile> spilled;
    // On a thread that answers, nothing may escape: whatever fails leaves the answer in memory.
    try {
        std::error_code failure;
        const auto space = std::filesystem::space(callers.answersFolder, failure);
        if (!failure && space.available >= callers.freeDiskFloor + writing) {
            // Without a name, nothing is left of it once it is closed, however the server ends.
            OwnedFile file(::open(callers.answersFolder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC,
                                  S_IRUSR | S_IWUSR));
            if (file.IsOpen() && WriteWhole(file.Descriptor(), body)) {
                spilled = std::move(file);
            } else if (!hasToldOfUnmadeFile.exchange(true)) {
                Log::Warning("Large answers wait in memory: no file for them can be made in {}: {}",
                             callers.answersFolder.string(), std::strerror(errno));
            }
        }
    } catch (...) {
        spilled.reset();
    }
    spilling -= size;
    return spilled;
}

void Serving::Accept() {
    acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (isStopping || error == asio::error::operation_aborted) return;
        if (error) {
            // Most likely out of descriptors: some of the open connections must end first.
            acceptPause.expires_after(std::chrono::milliseconds(100));
            acceptPause.async_wait([this](beast::error_code waited) {
                if (!waited && !isStopping) Accept();
            });
            return;
        }
        Take(std::move(socket));
        Accept();
    });
}

void Serving::Take(tcp::socket socket) {
    beast::error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;  // Closed already.
    std::string address = peer.address().to_string();
    const Admission::Opening opening = admission->Open(address);
    if (!opening.isTaken) return;
    if (opening.relieving && !CloseIdleOf(*opening.relieving)) {
        admission->Closed(address);
        return;
    }
    std::shared_ptr<Connection> connection;
    try {
        connection = std::make_shared<Connection>(*this, std::move(socket), address,
                                                  opening.isBeyondAddress);
        open.insert(connection);
        connection->Start();
    } catch (const std::exception& failure) {
        Log::Error("A connection could not be taken: {}", failure.what());
        // Closing it counts it closed.
        if (connection) return connection->Close();
        admission->Closed(address);
    }
}

bool Serving::CloseIdleOf(const std::string& address) {
    std::shared_ptr<Connection> oldest;
    for (const auto& connection : open)
        if (connection->Address() == address && connection->IsIdle() &&
            (!oldest || connection->Taken() < oldest->Taken()))
            oldest = connection;
    if (oldest) oldest->Close();
    return oldest != nullptr;
}

/// Each connection's own steps answer for what fails in them; what fails in a step of beast's own
/// is only logged, and the thread goes on serving the others.
void Serving::Run() {
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception& failure) {
            Log::Error("The listener's thread failed: {}", failure.what());
        } catch (...) {
            Log::Error("The listener's thread failed");
        }
    }
}

void Serving::Stop() {
    isStopping = true;
    beast::error_code ignored;
    acceptor.close(ignored);
    acceptPause.cancel();
    for (const auto& connection : std::set(open)) connection->Stop();
}

}  // namespace

class HttpListener::Connections : public Serving {};

HttpListener::HttpListener() : connections(std::make_unique<Connections>()) {}

Result<std::unique_ptr<HttpListener>> HttpListener::Bind(const std::string& host, int port) {
    return Bind(host, port, Deadlines{});
}

Result<std::unique_ptr<HttpListener>> HttpListener::Bind(const std::string& host, int port,
                                                         Deadlines deadlines) {
    return Bind(host, port, deadlines, Limits{});
}

Result<std::unique_ptr<HttpListener>> HttpListener::Bind(const std::string& host, int port,
                                                         Deadlines deadlines, Limits limits) {
    std::unique_ptr<HttpListener> listener(new HttpListener);
    Serving& serving = *listener->connections;
    serving.deadlines = deadlines;
    serving.admission.emplace(limits);

    const auto refusal = [&](const beast::error_code& error) -> Failure {
        return Failure{
            fmt::format("Cannot listen on {}, port {}: {}", host, port, error.message())};
    };
    beast::error_code error;
    tcp::resolver resolver(serving.io);
    const auto found = resolver.resolve(
        host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error);
    if (error || found.empty()) return refusal(error);
    const tcp::endpoint wanted = *found.begin();
    // Without it a restarted server could not take its port while the last one's connections
    // linger. Another listener on the port is still refused.
    serving.acceptor.open(wanted.protocol(), error);
    if (!error) serving.acceptor.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) serving.acceptor.bind(wanted, error);
    if (error) return refusal(error);

    const auto bound = serving.acceptor.local_endpoint().port();
    listener->baseUrl = Text::Contains(host, ":") ? fmt::format("http://[{}]:{}", host, bound)
                                                  : fmt::format("http://{}:{}", host, bound);
    serving.baseUrl = listener->baseUrl;
    return listener;
}

Result<> HttpListener::Serve(Handler handler) {
    return Serve(std::move(handler), Callers{});
}

Result<> HttpListener::Serve(Handler handler, Callers callers) {
    Serving& serving = *connections;
    beast::error_code error;
    serving.acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) return Failure{fmt::format("Cannot listen at {}: {}", baseUrl, error.message())};

    serving.handler = std::move(handler);
    serving.callers = std::move(callers);
    serving.answering.emplace(AnsweringThreads());
    const auto answer = [&serving](CallerTurns::Work work) {
        asio::post(*serving.answering, std::move(work));
    };
    serving.turns.emplace(RequestsAtOncePerCaller, answer);
    serving.writers.emplace(WritersAtOnce(), answer);
    // A name that no player's id has, for the requests of no known caller are among them.
    serving.writersLane = [&serving](CallerTurns::Work work) {
        serving.writers->Take(" writers", std::move(work));
    };
    // A large one keeps its turn of its kind until it is answered, so that it takes no more of the
    // writers' threads than its kind may have at once, and a small one waits in line behind two at
    // most; without a large one, the small ones have all of them.
    serving.largeWriters.emplace(LargeWritersAtOnce, serving.writersLane);
    serving.largeWritersLane = [&serving](CallerTurns::Work work) {
        serving.largeWriters->Take(" writers", std::move(work));
    };
    serving.work.emplace(serving.io.get_executor());
    serving.Accept();
    serving.ioThread = std::thread([&serving] { serving.Run(); });
    return {};
}

HttpListener::~HttpListener() {
    Serving& serving = *connections;
    if (!serving.ioThread.joinable()) return;

    std::promise<void> stopped;
    asio::post(serving.io, [&] {
        serving.Stop();
        stopped.set_value();
    });
    stopped.get_future().wait();
    // What had arrived whole is answered, or refused if it had not begun.
    serving.answering->join();
    // Each answer ends within its deadline, and then nothing is left to do.
    serving.work.reset();
    serving.ioThread.join();
}

}  // namespace vusk::server
