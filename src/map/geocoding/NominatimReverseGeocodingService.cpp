/*
 * Sends reverse geocoding requests to a Nominatim server, spaced out in time, and turns each
 * response into a location with features. A search first waits for its turn, then sends the
 * request and suspends until the response is there. All searches of one service share the time of
 * the last request, which is what keeps them apart. Any failure ends in the requested coordinates
 * without features, so the callback still runs.
 */
#include "map/geocoding/NominatimReverseGeocodingService.h"

#include "foundation/settings/ITitleData.h"
#include "map/geocoding/NominatimResponse.h"
#include "map/location/LocationHelper.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/base/Text.h"
#include "platform/engine/Time.h"
#include "platform/net/BackendClient.h"
#include "platform/net/HttpClient.h"

namespace vusk {
namespace {

constexpr double MinimumRequestInterval = 1;
constexpr double TimeoutSeconds = 10;

VuskLocationWithFeatures PlaceOf(const HttpResponse& response, Vector2d requested) {
    // A failed request and a reply that cannot be parsed become the same kind of failure, so one
    // branch below handles both.
    const auto reply = response.IsSuccess()
                           ? NominatimResponse::Parse(response.body)
                           : Failure{"Unable to retrieve features: " + response.ErrorText()};
    if (!reply) {
        Log::Error("{}", reply.Error());
        return {VuskLocation(requested), std::nullopt};
    }
    const NominatimAddress& address = reply->address;
    VuskLocationFeatures features{.cityName = address.GetCityName(),
                                  .cityPart = address.suburb,
                                  .regionName = address.state,
                                  .countryName = address.country,
                                  .twoLetterCode = address.countryCode};
    features.Normalize();
    // The position is the one in the reply, which can differ from the requested one.
    return {VuskLocation(reply->coords, address.road + " " + address.houseNumber), features};
}

}  // namespace

std::string NominatimReverseGeocodingService::UrlTemplate(const std::string& baseUrl) {
    return baseUrl + "/reverse?lat={0}&lon={1}&zoom=18&addressdetails=1&format=json";
}

void NominatimReverseGeocodingService::SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                                              bool forceEnglishLanguage) {
    StartRoutine(Search(coords, std::move(callback), forceEnglishLanguage));
}

void NominatimReverseGeocodingService::SendTestRequest() {
    const auto log = [](const VuskLocation& location, const auto& features) {
        Log::Info("{}", location.ToString());
        if (features) Log::Info("{}", features->ToString());
    };
    // Takes the normal path, so it waits for a turn and delays later searches like any other
    // request.
    SearchForFeaturesAsync(LocationHelper::Graz, log, false);
}

Routine NominatimReverseGeocodingService::Search(Vector2d coords, Callback callback,
                                                 bool forceEnglishLanguage) {
    // Has to finish before the request is sent, since it also records the time that later searches
    // are measured against.
    co_await WaitForTurn();
    Pending<HttpResponse> answer;
    http->Send(this, {.url = UrlOf(coords, forceEnglishLanguage), .timeoutSeconds = TimeoutSeconds},
               answer.Callback());
    const HttpResponse response = co_await answer;
    const VuskLocationWithFeatures place = PlaceOf(response, coords);
    if (callback) callback(place.location, place.features);
}

Routine NominatimReverseGeocodingService::WaitForTurn() {
    // Reads the shared time afresh at each test, so a turn taken by another search counts at once.
    // The initial -1 lets a search at time 0 through: 0 - (-1) reaches the interval of 1.
    const Until isFree{[this] { return Time::Real() - timeLastRequest >= MinimumRequestInterval; }};
    if (!isFree.condition()) Log::Warning("Too many requests, delaying search");
    // Of several waiting searches the first takes the turn, and the others wait again.
    while (!isFree.condition()) {
        // The loop tests again after waking, because another search may have taken the turn in the
        // meantime. If three searches start together at second 10 after a quiet spell, they go out
        // at about 10, 11 and 12.
        co_await isFree;
        co_await Frames{1};
    }
    // Nothing suspends between the last test and this line, so two searches cannot take the same
    // turn. The interval runs from the start of a request, not from its answer.
    timeLastRequest = Time::Real();
}

std::string NominatimReverseGeocodingService::UrlOf(Vector2d coords,
                                                    bool forceEnglishLanguage) const {
    // An explicit server setting wins; otherwise the path is appended to the backend's address.
    const std::string server = settings->Get(
        "nominatimUrl", settings->Get(BackendClient::ServerUrlSetting) + "/nominatim");
    // A template in the title data replaces the whole address, server included.
    std::string url = titleData->GetString("nominatimReverseGeocodingBaseUrl", UrlTemplate(server));
    url = Text::Replace(url, "{0}", fmt::to_string(coords.x));
    url = Text::Replace(url, "{1}", fmt::to_string(coords.y));
    // Appended with "&", so a template must already contain a query.
    return forceEnglishLanguage ? url + "&accept-language=en" : url;
}

}  // namespace vusk
