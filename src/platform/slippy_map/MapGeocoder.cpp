/*
 * Asks for the address at a coordinate over HTTP and hands the parsed features to a callback.
 * `Reverse` builds the request, and `ReadFeatures` turns the response into features or a failure.
 * The JSON mapping fills the text fields, while the centre is read separately because its order
 * has to be swapped.
 */
#include "platform/slippy_map/MapGeocoder.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/net/BackendClient.h"
#include "platform/net/HttpClient.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

constexpr double TimeoutSeconds = 10;

using Features = std::vector<MapGeocoder::Feature>;

Result<Features> ReadFeatures(const HttpResponse& response) {
    if (!response.IsSuccess()) return Failure{response.ErrorText()};
    const auto json = ParseJson(response.body);
    if (!json) return Failure{json.Error()};

    const Json& stored = JsonMember(*json, "features");
    Features features;
    if (const auto read = FromJson(stored, features); !read) return Failure{read.Error()};
    for (std::size_t i = 0; i < features.size(); ++i) {
        // The answer puts longitude first, `center` latitude first: [13.4, 52.5] becomes (52.5,
        // 13.4). One feature with fewer than two numbers fails the whole answer.
        const auto lonLat = ReadMember<std::vector<double>>(stored[i], "center");
        if (!lonLat || lonLat->size() < 2) return Failure{"a feature has no centre"};
        features[i].center = {(*lonLat)[1], (*lonLat)[0]};
    }
    return features;
}

}  // namespace

void MapGeocoder::Context::MapJson(JsonFields& field) {
    field("id", id);
    field("text", text);
    field("short_code", shortCode);
}

void MapGeocoder::Feature::MapJson(JsonFields& field) {
    field("text", text);
    field("address", address);
    field("context", context);
}

void MapGeocoder::Reverse(const Owner* owner, Vector2d coords, bool inEnglish,
                          std::function<void(const Features&)> callback) const {
    // Longitude goes first here too, so `y` precedes `x`: (52.5, 13.4) is sent as
    // 13.400000,52.500000.
    const std::string url = fmt::format(
        "{}/geocoding/v5/mapbox.places/{:.6f},{:.6f}.json?types=address{}&access_token={}",
        settings->Get("mapGeocodingHost", settings->Get(BackendClient::ServerUrlSetting)), coords.y,
        coords.x, inEnglish ? "&language=en" : "", UrlEncode(tileService.Key()));
    http->Send(owner, {.url = url, .timeoutSeconds = TimeoutSeconds},
               [callback = std::move(callback)](const HttpResponse& response) {
                   const auto features = ReadFeatures(response);
                   if (!features) Log::Warning("The map's geocoder failed: {}", features.Error());
                   // Runs after a failure as well, with an empty list, so a caller cannot tell
                   // that from an answer without features.
                   callback(features ? *features : Features{});
               });
}

}  // namespace vusk
