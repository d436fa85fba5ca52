/*
 * Sends a query as a single URL to the configured endpoint and turns the response into text or
 * nothing for the callback.
 */
#include "platform/slippy_map/Overpass.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/net/HttpClient.h"

namespace vusk::Overpass {

void Query(const Owner* owner, const std::string& query,
           std::function<void(const std::optional<std::string>&)> callback) {
    constexpr double TimeoutSeconds = 60;
    const Inject<Settings> settings;
    const Inject<HttpClient> http;
    const std::string endpoint =
        settings->Get("mapOverpassUrl", settings->Get("serverUrl") + "/overpass/api/interpreter");
    // The query travels inside the URL, so it has to be encoded: a bare `&` or `#` in it would end
    // the `data` parameter early.
    http->Send(owner,
               {.url = endpoint + "?data=" + UrlEncode(query), .timeoutSeconds = TimeoutSeconds},
               [callback = std::move(callback)](HttpResponse response) {
                   if (response.IsSuccess()) return callback(std::move(response.body));
                   Log::Warning("The Overpass query failed: {}", response.ErrorText());
                   callback(std::nullopt);
               });
}

}  // namespace vusk::Overpass
