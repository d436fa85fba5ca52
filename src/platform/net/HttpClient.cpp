/*
 * Hands requests to the transport and matches answers to callbacks by id. Answers arrive through
 * the engine's inbox and time-outs through Tick; both end in Answer.
 */
#include "platform/net/HttpClient.h"

#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vusk {

void HttpClient::Send(const Owner* owner, const HttpRequest& request, HttpCallback callback) {
    const std::uint64_t id = ++lastId;
    const double deadline = request.timeoutSeconds > 0 ? Time::Real() + request.timeoutSeconds
                                                       : std::numeric_limits<double>::infinity();
    inFlight[id] = {owner->GetLifetime(), std::move(callback), deadline};

    // The transport may answer on any thread, so this only posts, to an inbox fetched beforehand.
    transport->Send(request, [client = Handle(this), id,
                              inbox = Engine::Current().GetInbox()](HttpResponse response) {
        inbox->Post([client, id, response = std::move(response)]() mutable {
            if (client) client->Answer(id, std::move(response));
        });
    });
}

void HttpClient::Tick() {
    // Gathered first, because Answer removes entries and a callback may send anew, changing the
    // map.
    std::vector<std::uint64_t> overdue;
    for (const auto& [id, flight] : inFlight)
        if (Time::Real() >= flight.deadline) overdue.push_back(id);
    for (const std::uint64_t id : overdue) Answer(id, {.error = "Request timeout"});
}

void HttpClient::Answer(std::uint64_t id, HttpResponse response) {
    // Removed before the callback runs, so an answer that follows a time-out finds nothing and is
    // dropped.
    const auto flight = inFlight.extract(id);
    if (flight && flight.mapped().owner.IsAlive() && flight.mapped().callback)
        flight.mapped().callback(std::move(response));
}

}  // namespace vusk
