#pragma once

#include <memory>
#include <vector>

#include "platform/base/Vectors.h"
#include "server/HttpListener.h"
#include "server/ServerOptions.h"
#include "server/Service.h"

namespace vusk {
class Clock;
}

namespace vusk::server {

class BackendAdmin;
class BackendService;
class GeodataService;

/// All local stand-ins for hosted services, behind one address. It only answers requests; whether
/// they came over a socket or from a test is not its concern.
class LocalServer {
public:
    /// Secrets that no setting gives are generated and kept in the data folder.
    static Result<std::unique_ptr<LocalServer>> Start(const Clock& clock, ServerOptions options);
    ~LocalServer();

    /// May be called from several threads at once.
    HttpResponse Handle(const HttpRequest& request);

    /// How a listener that serves it knows a ticket's player before it reads the request's body.
    HttpListener::Callers Callers();

    /// What a game must be told to play here: the address, the digest secrets and the map's middle.
    Settings GameSettings() const;

    /// Where a new player starts, unless the device is somewhere else on the map.
    Vector2d MapCentre() const;

    /// Include "server/backend/BackendAdmin.h" to use it.
    BackendAdmin Admin();

private:
    LocalServer(const Clock& clock, ServerOptions options);

    Result<> LoadSettings();
    Result<> StartServices();

    const Clock& clock;
    ServerOptions options;
    std::vector<std::unique_ptr<Service>> services;
    BackendService* backend = nullptr;
    GeodataService* geodata = nullptr;
};

}  // namespace vusk::server
