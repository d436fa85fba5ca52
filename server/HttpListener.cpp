#include "server/HttpListener.h"

#include <fmt/core.h>
#include <httplib.h>

#include "platform/base/Text.h"
#include "server/Service.h"

namespace vusk::server {
namespace {

HttpRequest ReadRequest(const httplib::Request& wire, const std::string& baseUrl) {
    HttpRequest request{.method = wire.method, .url = baseUrl + wire.target};
    // First, so that a caller's own header of that name is never the one found.
    request.headers.emplace_back(RemoteAddressHeader, wire.remote_addr);
    request.headers.insert(request.headers.end(), wire.headers.begin(), wire.headers.end());
    return request;
}

void WriteResponse(HttpResponse response, httplib::Response& wire) {
    wire.status = response.status;
    wire.body = std::move(response.body);
    for (const auto& [name, value] : response.headers) wire.set_header(name, value);
}

/// Counts what arrives rather than what was announced: a body may be chunked or compressed.
std::optional<HttpResponse> ReadBody(const httplib::Request& wire,
                                     const httplib::ContentReader& read, std::string& body) {
    if (wire.is_multipart_form_data())
        return HttpResponse{.status = 415, .body = "Forms are not accepted"};
    if (!wire.has_header("Content-Length") && !wire.has_header("Transfer-Encoding"))
        return HttpResponse{.status = 411, .body = "The length of the body is missing"};

    bool isTooLarge = false;
    const bool isWhole = read([&](const char* bytes, std::size_t count) {
        isTooLarge = body.size() + count > HttpListener::LargestBody;
        if (!isTooLarge) body.append(bytes, count);
        return !isTooLarge;
    });
    if (isTooLarge) return HttpResponse{.status = 413, .body = "The body is too large"};
    if (!isWhole) return HttpResponse{.status = 400, .body = "The body is incomplete"};
    return std::nullopt;
}

}  // namespace

HttpListener::HttpListener() : http(std::make_unique<httplib::Server>()) {
    http->set_tcp_nodelay(true);
    // An idle connection would hold one of the few threads, and hold up stopping.
    http->set_keep_alive_max_count(1);
    // The library's own options would let a second server share the port unnoticed.
    http->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listeningSocket = socket;
    });
    // Other methods are refused before the library reads their bodies, which it does without limit.
    http->set_pre_routing_handler([](const httplib::Request& wire, httplib::Response& answer) {
        using enum httplib::Server::HandlerResponse;
        if (wire.method == "GET" || wire.method == "HEAD" || wire.method == "POST")
            return Unhandled;
        WriteResponse({.status = 405, .body = "Only GET, HEAD and POST are served"}, answer);
        return Handled;
    });
}

Result<std::unique_ptr<HttpListener>> HttpListener::Bind(const std::string& host, int port) {
    std::unique_ptr<HttpListener> listener(new HttpListener);
    const int bound = port == AnyFreePort ? listener->http->bind_to_any_port(host)
                      : listener->http->bind_to_port(host, port) ? port
                                                                 : -1;
    if (bound < 0) {
        listener->listeningSocket = -1;  // The library has closed it.
        return Failure{fmt::format("Cannot listen on {}, port {}", host, port)};
    }
    // The library queues five connections; a map asks for more tiles than that at once.
    listen(listener->listeningSocket, SOMAXCONN);
    listener->baseUrl = Text::Contains(host, ":") ? fmt::format("http://[{}]:{}", host, bound)
                                                  : fmt::format("http://{}:{}", host, bound);
    return listener;
}

void HttpListener::Serve(Handler handler) {
    http->Get(".*", [this, handler](const httplib::Request& wire, httplib::Response& answer) {
        WriteResponse(handler(ReadRequest(wire, baseUrl)), answer);
    });
    http->Post(".*", [this, handler](const httplib::Request& wire, httplib::Response& answer,
                                     const httplib::ContentReader& read) {
        HttpRequest request = ReadRequest(wire, baseUrl);
        const auto refusal = ReadBody(wire, read, request.body);
        WriteResponse(refusal ? *refusal : handler(request), answer);
    });
    serving = std::async(std::launch::async, [this] { return http->listen_after_bind(); });
}

HttpListener::~HttpListener() {
    if (!serving.valid()) {
        if (listeningSocket >= 0) close(listeningSocket);
        return;
    }
    // The library ignores a stop that comes before its thread has begun to listen.
    using namespace std::chrono_literals;
    while (!http->is_running() && serving.wait_for(1ms) != std::future_status::ready) {
    }
    http->stop();
    serving.wait();
}

}  // namespace vusk::server
