#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/net/Json.h"
#include "server/Service.h"
#include "server/backend/Call.h"
#include "server/backend/Content.h"
#include "server/backend/WriterLine.h"
#include "server/backend/functions/CloudFunctions.h"

namespace vusk {
class Clock;
}

namespace vusk::server {

class Operations;

/// The stand-in for the hosted game backend. Each call is a transaction of its own: one that is
/// refused or fails changes nothing. Calls that only read are answered at once, beside the one call
/// that writes; the others take turns to write, and one that cannot have the database within
/// `ServerOptions::busyTimeout` of its arrival, because other calls or another program hold it, is
/// answered 503.
class BackendService final : public Service {
public:
    /// The options outlive the service.
    static Result<std::unique_ptr<BackendService>> Open(const Clock& clock,
                                                        const ServerOptions& options);
    /// Throws when the database cannot be opened; `Open` tells why instead.
    BackendService(const Clock& clock, const ServerOptions& options);
    ~BackendService() override;

    std::optional<HttpResponse> Handle(const HttpRequest& request) override;

    /// The player whose session the ticket is, while it lasts. It answers at once on any thread,
    /// without waiting for the call that writes.
    std::optional<std::string> PlayerOfTicket(std::string_view ticket);
    /// What a call is answered whose ticket `PlayerOfTicket` does not know.
    static HttpResponse UnknownTicket();
    /// Whether a request for this path is a call that may wait for the database's writer.
    bool WaitsForWriter(std::string_view path) const;
    /// Whether a request for this path is a call that changes nothing, so that the caller may ask
    /// again for an answer that it did not take.
    bool OnlyReads(std::string_view path) const;
    /// About what the answer to a request of this player will take, where it may be large: a read
    /// of its data, by what the keys asked for hold. 0 for the others. It waits for no writer.
    std::size_t AnswerSize(const HttpRequest& request, const std::string& player);

    /// For other services to add to, before the first request.
    CloudFunctions& Functions() { return functions; }
    void SupplyTitleData(const Content::Texts& values) { content.SupplyTitleData(values); }

    /// Runs `work` as a call of nobody's, and keeps its changes if it answers true.
    void Transact(const std::function<bool(Call&)>& work);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    using Work = std::function<bool(Call&)>;

    Outcome<Json> Execute(const std::string& operation, const HttpRequest& request,
                          const Result<Json>& body);
    /// Runs `work` on a connection that only reads, and answers whether it did: a call that finds
    /// that it must write runs as a writer instead.
    bool TryRead(const Work& work, Deadline deadline);
    /// Waits for the other calls that write, in the order that `WriterLine` gives a call whose
    /// body is large or not, and then for other programs' writers, until the deadline at most,
    /// and throws a busy error past it.
    void Write(const Work& work, std::optional<Deadline> deadline, bool isLarge);

    /// A connection that only reads, for one call; in WAL mode it reads beside the writer.
    std::unique_ptr<Database> TakeReader();
    void GiveBack(std::unique_ptr<Database> reader);

    const Clock& clock;
    const ServerOptions& options;
    /// Held by the call that writes.
    WriterLine writing;
    std::unique_ptr<Database> database;
    std::mutex readersMutex;
    std::vector<std::unique_ptr<Database>> idleReaders;
    Content content;
    CloudFunctions functions;
    std::unique_ptr<Operations> operations;
};

}  // namespace vusk::server
