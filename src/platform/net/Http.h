#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Result.h"

namespace vusk {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, in any letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// Reads a "Date" header, "Sun, 06 Nov 1994 08:49:37 GMT", but for its weekday and zone.
Result<DateTime> ReadDateHeader(std::string_view header);

/// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    /// In real time; 0 waits for ever.
    double timeoutSeconds = 0;
    /// On a server, when the whole request had arrived: a wait that it is allowed counts from then.
    std::optional<std::chrono::steady_clock::time_point> arrived;

    /// The decoded path of the address, such as "/route/v1".
    std::string Path() const;
    /// The decoded value of a query parameter.
    std::optional<std::string> Query(std::string_view name) const;
};

struct HttpResponse {
    /// 0 when no answer arrived.
    int status = 0;
    HttpHeaders headers;
    std::string body;
    /// Why no answer arrived.
    std::string error;

    bool IsSuccess() const { return status >= 200 && status < 300; }
    /// What went wrong, for the log.
    std::string ErrorText() const;
};

using HttpCallback = std::function<void(HttpResponse)>;

/// Carries a request to its server and the answer back.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Calls `done` at most once, on any thread, possibly before it returns.
    virtual void Send(const HttpRequest& request, HttpCallback done) = 0;
};

}  // namespace vusk
