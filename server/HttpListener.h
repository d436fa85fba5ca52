#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "platform/net/Http.h"

namespace httplib {
class Server;
}

namespace vusk::server {

/// Takes HTTP requests from a socket and answers them on threads of its own. Binding comes apart
/// from serving, because a `LocalServer` must know its address before it can answer. Destroy the
/// listener before what its handler uses.
class HttpListener {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    static constexpr const char* Loopback = "127.0.0.1";
    static constexpr int AnyFreePort = 0;
    /// A save game with all its routes is the largest thing that a game sends.
    static constexpr std::size_t LargestBody = 16U << 20U;

    static Result<std::unique_ptr<HttpListener>> Bind(const std::string& host = Loopback,
                                                      int port = AnyFreePort);
    /// Waits for the requests that are being answered.
    ~HttpListener();

    /// Such as "http://127.0.0.1:40123".
    const std::string& BaseUrl() const { return baseUrl; }

    /// Called once; returns at once.
    void Serve(Handler handler);

private:
    HttpListener();

    std::unique_ptr<httplib::Server> http;
    std::string baseUrl;
    int listeningSocket = -1;
    std::future<bool> serving;
};

}  // namespace vusk::server
