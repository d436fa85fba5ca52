#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/Service.h"

namespace vusk {
class Clock;
}

namespace vusk::server {

class Dataset;

struct ServerOptions {
    /// Where the server keeps its state.
    std::filesystem::path dataFolder;
    /// The address under which games reach it, without a closing slash.
    std::string baseUrl;
    /// The map to serve; the generated town when null.
    std::shared_ptr<const Dataset> map;
};

/// All local stand-ins for hosted services, behind one address. It only answers requests; whether
/// they came over a socket or from a test is not its concern.
class LocalServer {
public:
    LocalServer(const Clock& clock, ServerOptions options);
    ~LocalServer();

    HttpResponse Handle(const HttpRequest& request);

private:
    const Clock& clock;
    ServerOptions options;
    std::vector<std::unique_ptr<Service>> services;
};

}  // namespace vusk::server
