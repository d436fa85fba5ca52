#include "platform/net/NetworkTransport.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/base/Math.h"
#include "platform/base/Text.h"

namespace vusk {
namespace {

HttpResponse ReadReply(QNetworkReply& reply) {
    // Codes up to this one are failures of the connection, possibly in the middle of an answer.
    const bool isBroken = reply.error() != QNetworkReply::NoError &&
                          reply.error() <= QNetworkReply::UnknownProxyError;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isBroken || status == 0) return {.error = reply.errorString().toStdString()};

    HttpResponse response{.status = status, .body = reply.readAll().toStdString()};
    for (const auto& [name, value] : reply.rawHeaderPairs())
        response.headers.emplace_back(name.toStdString(), value.toStdString());
    return response;
}

}  // namespace

NetworkTransport::NetworkTransport(std::string userAgent)
    : userAgent(std::move(userAgent)), network(std::make_unique<QNetworkAccessManager>()) {}

NetworkTransport::~NetworkTransport() = default;

void NetworkTransport::Send(const HttpRequest& request, HttpCallback done) {
    const QUrl url(ToQt(request.url));
    // Qt would also open "file:" and "qrc:" addresses, and addresses come from outside.
    if (url.scheme() != "http" && url.scheme() != "https")
        return done({.error = "Not a web address"});

    QNetworkRequest wire(url);
    wire.setHeader(QNetworkRequest::UserAgentHeader, ToQt(userAgent));
    wire.setTransferTimeout(Math::CeilToInt(request.timeoutSeconds * 1000));
    for (const auto& [name, value] : request.headers)
        wire.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    QNetworkReply* reply =
        request.method == "HEAD" ? network->head(wire)
        : request.method == "GET"
            ? network->get(wire)
            : network->sendCustomRequest(wire, QByteArray::fromStdString(request.method),
                                         QByteArray::fromStdString(request.body));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        reply->deleteLater();
        done(ReadReply(*reply));
    });
}

}  // namespace vusk
