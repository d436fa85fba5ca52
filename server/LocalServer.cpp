#include "server/LocalServer.h"

#include "platform/base/Clock.h"
#include "server/geodata/Dataset.h"
#include "server/geodata/GeodataService.h"

namespace vusk::server {

LocalServer::LocalServer(const Clock& clock, ServerOptions options)
    : clock(clock), options(std::move(options)) {
    if (!this->options.map) this->options.map = Dataset::GeneratedTown();
    services.push_back(std::make_unique<GeodataService>(this->options.map));
}

LocalServer::~LocalServer() = default;

HttpResponse LocalServer::Handle(const HttpRequest& request) {
    HttpResponse response{.status = 404, .body = "Not found"};
    for (const auto& service : services) {
        if (auto answer = service->Handle(request)) {
            response = std::move(*answer);
            break;
        }
    }
    response.headers.emplace_back("Date", clock.UtcNow().Format("%a, %d %b %Y %H:%M:%S GMT"));
    return response;
}

}  // namespace vusk::server
