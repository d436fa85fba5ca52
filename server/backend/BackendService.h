#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "platform/net/Json.h"
#include "server/Service.h"
#include "server/backend/Call.h"
#include "server/backend/Content.h"
#include "server/backend/functions/CloudFunctions.h"

namespace vusk {
class Clock;
}

namespace vusk::server {

class Operations;

/// The stand-in for the hosted game backend. It answers one call at a time, each in a transaction
/// of its own: a call that is refused or fails changes nothing.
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
    /// without waiting for the call being answered.
    std::optional<std::string> PlayerOfTicket(std::string_view ticket);
    /// What a call is answered whose ticket `PlayerOfTicket` does not know.
    static HttpResponse UnknownTicket();

    /// For other services to add to, before the first request.
    CloudFunctions& Functions() { return functions; }
    void SupplyTitleData(const Content::Texts& values) { content.SupplyTitleData(values); }

    /// Runs `work` as a call of nobody's, and keeps its changes if it answers true.
    void Transact(const std::function<bool(Call&)>& work);

private:
    /// Waits for another writer of the database if `isWriterAtOnce`; a transaction that only
    /// begins to write later fails then instead.
    void TransactOnce(const std::function<bool(Call&)>& work, bool isWriterAtOnce);
    Outcome<Json> Execute(const std::string& operation, const HttpRequest& request,
                          const Result<Json>& body);

    const Clock& clock;
    const ServerOptions& options;
    std::mutex oneCallAtATime;
    std::unique_ptr<Database> database;
    std::mutex readingTickets;
    /// A connection of its own, which reads while a call writes.
    std::unique_ptr<Database> ticketReader;
    Content content;
    CloudFunctions functions;
    std::unique_ptr<Operations> operations;
};

}  // namespace vusk::server
