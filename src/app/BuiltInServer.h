#pragma once

#include <memory>

#include "platform/base/Result.h"
#include "server/HttpListener.h"
#include "server/LocalServer.h"

namespace vusk {

/// The local server, running inside the game's process on a free loopback port.
class BuiltInServer {
public:
    static Result<std::unique_ptr<BuiltInServer>> Start(const Clock& clock,
                                                        server::ServerOptions options);

    Settings GameSettings() const { return localServer->GameSettings(); }

private:
    std::unique_ptr<server::LocalServer> localServer;
    std::unique_ptr<server::HttpListener> listener;  // Last, so that it stops first.
};

}  // namespace vusk
