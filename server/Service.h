#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/net/Http.h"

namespace vusk::server {

/// The header in which the listener tells a service who is calling.
inline constexpr const char* RemoteAddressHeader = "X-Remote-Address";
/// The header in which the listener tells a service whether the request may make an account:
/// "yes", or once its address has made as many as it may for now, the seconds until it may make one
/// more.
inline constexpr const char* MayMakeAccountHeader = "X-May-Make-Account";

/// A wait as the whole seconds of a "Retry-After" header: rounded up, and at least one.
inline int RetrySeconds(std::chrono::steady_clock::duration wait) {
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(wait).count();
    return static_cast<int>(std::max<decltype(seconds)>(1, seconds));
}

/// The memory that reading a request's JSON body may take: a small multiple of its size, and a
/// little more for a short one. What a game sends takes less than half of it; a long list of empty
/// objects would take 27 times its size.
constexpr std::size_t MostJsonBytes(std::size_t bodySize) {
    constexpr std::size_t PerByte = 8;
    constexpr std::size_t Beyond = 256U << 10U;
    return PerByte * bodySize + Beyond;
}

/// One of the hosted services that the local server stands in for.
class Service {
public:
    virtual ~Service() = default;

    /// None when the request's path is not this service's. Called from several threads at once.
    virtual std::optional<HttpResponse> Handle(const HttpRequest& request) = 0;
};

}  // namespace vusk::server
