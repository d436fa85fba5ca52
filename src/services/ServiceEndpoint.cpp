/*
 * Reads a web service's address and login from the settings and builds JSON POST requests for it.
 * Post only describes the request; sending it is up to the caller.
 */
#include "services/ServiceEndpoint.h"

#include "platform/base/Digest.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"

namespace vusk {

ServiceEndpoint ServiceEndpoint::FromSettings(const Settings& settings, const std::string& name) {
    // The values follow the order of the struct's fields; the timeout is left out and keeps its
    // default.
    return {settings.Get(name + "Url"), settings.Get("publisherGameId", "vusk"),
            settings.Get(name + "User"), settings.Get(name + "Password")};
}

HttpRequest ServiceEndpoint::Post(const std::string& path, std::string json) const {
    // Latin-1 makes "é" one byte where UTF-8 has two, so the encoded login differs between them
    // for names beyond ASCII.
    const std::string credentials = ToQt(authUser + ':' + authPassword).toLatin1().toStdString();
    return {.method = "POST",
            .url = endpoint + path,
            .headers = {{"Authorization", "Basic " + Digest::ToBase64(credentials)},
                        {"Content-Type", "application/json"},
                        {"Accept", "application/json"}},
            .body = std::move(json),
            .timeoutSeconds = static_cast<double>(timeoutInSeconds)};
}

}  // namespace vusk
