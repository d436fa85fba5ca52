#pragma once

#include <mutex>

#include "platform/net/Json.h"
#include "server/ServerOptions.h"
#include "server/Service.h"

namespace vusk {
class Clock;
}

namespace vusk::server {

/// Stands in for the publisher's own services: the event collector, which writes what it receives
/// to a file in the data folder; the assignment of players to experiments; and the echo of an
/// address.
class AnalyticsService final : public Service {
public:
    static constexpr const char* EventsFile = "events.jsonl";
    static constexpr const char* CollectorPasswordSetting = "collectorPassword";
    static constexpr const char* ExperimentsPasswordSetting = "experimentsPassword";

    AnalyticsService(const Clock& clock, const ServerOptions& options)
        : clock(clock), options(options) {}

    /// Adds the addresses and user names under which a game reaches these services.
    static void AddGameSettings(Settings& settings, const std::string& baseUrl);

    std::optional<HttpResponse> Handle(const HttpRequest& request) override;

private:
    bool IsAuthorized(const HttpRequest& request, const char* passwordSetting) const;
    HttpResponse Collect(const Json& body);
    HttpResponse Assign(const Json& test, const std::string& userId,
                        const std::string& purpose) const;

    const Clock& clock;
    const ServerOptions& options;
    std::mutex eventsFileMutex;
};

}  // namespace vusk::server
