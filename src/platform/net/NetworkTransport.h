#pragma once

#include <memory>
#include <string>

#include "platform/net/Http.h"

class QNetworkAccessManager;

namespace vusk {

/// Real HTTP, through Qt. It needs the thread's event loop to run.
class NetworkTransport final : public HttpTransport {
public:
    /// `userAgent` is sent with every request that names none of its own.
    explicit NetworkTransport(std::string userAgent);
    ~NetworkTransport() override;

    void Send(const HttpRequest& request, HttpCallback done) override;

private:
    std::string userAgent;
    std::unique_ptr<QNetworkAccessManager> network;
};

}  // namespace vusk
