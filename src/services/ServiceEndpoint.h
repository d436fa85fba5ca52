#pragma once

#include "platform/net/Http.h"

namespace vusk {

class Settings;

/// One of the publisher's own web services, which all take JSON with Basic authentication.
struct ServiceEndpoint {
    /// From the settings "<name>Url", "<name>User", "<name>Password" and "publisherGameId".
    static ServiceEndpoint FromSettings(const Settings& settings, const std::string& name);

    HttpRequest Post(const std::string& path, std::string json) const;

    std::string endpoint;
    std::string gameId;
    std::string authUser;
    std::string authPassword;
    int timeoutInSeconds = 10;
};

}  // namespace vusk
