#pragma once

#include <optional>

#include "platform/net/Http.h"

namespace vusk::server {

/// The header in which the listener tells a service who is calling.
inline constexpr const char* RemoteAddressHeader = "X-Remote-Address";

/// One of the hosted services that the local server stands in for.
class Service {
public:
    virtual ~Service() = default;

    /// None when the request's path is not this service's. Called from several threads at once.
    virtual std::optional<HttpResponse> Handle(const HttpRequest& request) = 0;
};

}  // namespace vusk::server
