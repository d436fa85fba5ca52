#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Result.h"
#include "platform/net/Http.h"
#include "server/Admission.h"

namespace vusk::server {

/// Takes HTTP requests from a socket and answers them on threads of its own. One thread waits on
/// every connection at once, so that a connection that sends nothing, or sends slowly, holds no
/// thread; only whole requests reach the threads that answer, each caller's in turn with others'.
/// Each connection carries one request and is closed after its answer. What fails on these threads
/// ends its own connection alone, which is answered 500 or closed, and is logged. What a
/// connection, its address and its player may hold, and which connections are kept open, it asks
/// of `Admission`.
///
/// Binding comes apart from serving, because a `LocalServer` must know its address before it can
/// answer: a bound listener refuses connections until it serves. Destroy the listener before what
/// its handler uses.
class HttpListener {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    /// How a caller is known by its bearer ticket, before its body is read.
    struct Callers {
        /// The id of the player whose session the ticket is, or none for a ticket that no login
        /// gave or whose session has ended. Asked on the listener's own thread for each request
        /// that carries a ticket, so it answers at once.
        std::function<std::optional<std::string>(std::string_view ticket)> find;
        /// What the handler would answer a request whose ticket `find` does not know; it is
        /// answered so when its body is larger than such a request may send.
        HttpResponse unknown{.status = 401, .body = "The ticket is unknown"};
        /// Whether a request to `path` may make an account, as a login does, and whether an
        /// answer says that it made one: an address makes no more than its `Limits` say. Asked on
        /// the threads that answer. Without them, none is counted.
        std::function<bool(std::string_view path)> makesAccount;
        std::function<bool(const HttpResponse& answer)> madeAccount;
        /// Whether a request for this decoded path may wait for what one request holds at a time,
        /// such as a database's writer. They take at most half the threads that answer, and the
        /// others of them wait in line without a thread, so that the requests that need no writer
        /// never wait for those that do; of that half, those whose body is larger than a small
        /// request's take at most `LargeWritersAtOnce`, so that the small ones wait in line behind
        /// no more of them than that, and have the whole half while none is answered. Asked on the
        /// listener's own thread.
        std::function<bool(std::string_view path)> waitsForWriter;
        /// Whether a POST for this decoded path changes nothing, as a GET or a HEAD does. The
        /// answer to a request that changes nothing may give way to another address's request until
        /// the caller has taken it, as a body on its way does: its connection is closed, and the
        /// caller asks again. Asked on the threads that answer. Without it, only GET and HEAD do.
        std::function<bool(std::string_view path)> onlyReads;
        /// About how many bytes the answer to a request of this player (empty for none) will take,
        /// where it may be large, such as a read of a save: asked on the threads that answer
        /// before the call is made, so that its room is held first and a request for which there
        /// is none is refused as a body would be, without its call. Without it, or where it
        /// answers 0, an answer counts once it is made.
        std::function<std::size_t(const HttpRequest& request, const std::string& player)>
            answerSize;
        /// Where a finished answer larger than `LargestAnswerInMemory` waits to be taken, in a
        /// file that has no name, so that nothing of it is left behind should the server stop; it
        /// is sent from there a piece at a time, and only the piece is held in memory. Without it,
        /// or while the file would leave less than `freeDiskFloor` of its disk free, or when the
        /// file cannot be made, the answer waits in memory.
        std::filesystem::path answersFolder;
        std::uintmax_t freeDiskFloor = 0;
    };

    /// How long a connection may take over each part of its request. Every time counts from the
    /// moment the connection was taken, so that no trickle of bytes can stretch it.
    struct Deadlines {
        /// For the request's line and its header.
        double headerSeconds = 10;
        /// The same for a connection beyond what its address may keep open without a known
        /// ticket: a game's header comes with its connection.
        double beyondAddressSeconds = 1;
        /// For the whole request, body included: a save game over a slow line.
        double requestSeconds = 60;
        /// For the answer, from the moment it is ready, to be taken by the caller.
        double answerSeconds = 30;
        /// What an ending listener gives an answer to be taken, and what a refused caller is given
        /// to stop sending before the connection closes.
        double stopSeconds = 2;
    };

    /// What connections, addresses and players may hold, as `Admission` tells.
    using Limits = Admission::Limits;

    static constexpr const char* Loopback = "127.0.0.1";
    static constexpr int AnyFreePort = 0;
    /// A save game with all its routes is the largest thing that a game sends.
    static constexpr std::size_t LargestBody = 16U << 20U;
    /// What a request may send that carries no known ticket: a game sends a login or a few dozen
    /// events. A larger one is refused before it is read, with 413, or as `Callers::unknown` says
    /// when it carries a ticket.
    static constexpr std::size_t LargestBodyWithoutCaller = 1U << 20U;
    /// The request's line and its header together, with the chunks' extensions and the trailer of
    /// a chunked body; a game's take well under a kilobyte. No field of a trailer is taken.
    static constexpr std::size_t LargestHeader = 64U << 10U;
    static constexpr std::size_t MostHeaderFields = 100;
    /// How many requests of one caller, known as the player of its bearer ticket, are answered at
    /// once; the rest wait for their turn without holding a thread, in the order they arrived. So
    /// a caller gains nothing by sending many at once, and another caller waits for at most one
    /// call of each other.
    static constexpr std::size_t RequestsAtOncePerCaller = 1;
    /// How many requests that wait for a writer and carry a large body are answered at once: one
    /// that writes and one that readies its body meanwhile.
    static constexpr std::size_t LargeWritersAtOnce = 2;
    /// An answer whose body, compressed if it is, is larger than this waits for its caller in
    /// `Callers::answersFolder`, where there is one: a read of a large save. Smaller ones, all
    /// but a few of a game's, wait in memory.
    static constexpr std::size_t LargestAnswerInMemory = 1U << 20U;
    /// What such an answer holds in memory while it is taken: the piece of it being sent.
    static constexpr std::size_t AnswerPiece = 64U << 10U;

    static Result<std::unique_ptr<HttpListener>> Bind(const std::string& host = Loopback,
                                                      int port = AnyFreePort);
    static Result<std::unique_ptr<HttpListener>> Bind(const std::string& host, int port,
                                                      Deadlines deadlines);
    static Result<std::unique_ptr<HttpListener>> Bind(const std::string& host, int port,
                                                      Deadlines deadlines, Limits limits);
    /// Takes no more connections and closes those whose request has not arrived whole. Answers
    /// what it has begun to answer, gives each answer `stopSeconds` to be taken, and refuses what
    /// is still waiting for a thread with 503.
    ~HttpListener();

    /// Such as "http://127.0.0.1:40123".
    const std::string& BaseUrl() const { return baseUrl; }

    /// Called once; returns at once. Fails when another listener took the port meanwhile. Without
    /// `callers`, no ticket is known.
    Result<> Serve(Handler handler);
    Result<> Serve(Handler handler, Callers callers);

private:
    class Connections;

    HttpListener();

    std::unique_ptr<Connections> connections;
    std::string baseUrl;
};

}  // namespace vusk::server
