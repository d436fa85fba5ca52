/*
 * Starts a server inside the program by binding a listener, starting a LocalServer under its
 * address and connecting the two.
 */
#include "app/BuiltInServer.h"

namespace vusk {

Result<std::unique_ptr<BuiltInServer>> BuiltInServer::Start(const Clock& clock,
                                                            server::ServerOptions options) {
    auto listener = server::HttpListener::Bind();
    if (!listener) return Failure{listener.Error()};
    // The address is known only once the listener is bound, and it replaces whatever the caller
    // had set.
    options.baseUrl = (*listener)->BaseUrl();
    auto localServer = server::LocalServer::Start(clock, std::move(options));
    if (!localServer) return Failure{localServer.Error()};

    auto started = std::make_unique<BuiltInServer>();
    started->localServer = std::move(*localServer);
    started->listener = std::move(*listener);
    auto served = started->listener->Serve(
        [answering = started->localServer.get()](const HttpRequest& request) {
            return answering->Handle(request);
        },
        started->localServer->Callers());
    if (!served) return Failure{served.Error()};
    return started;
}

}  // namespace vusk
