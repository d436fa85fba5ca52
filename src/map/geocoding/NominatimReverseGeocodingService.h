#pragma once

#include "map/geocoding/IReverseGeocodingService.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Inject.h"

namespace vusk {

class HttpClient;
class ITitleData;
class Settings;

/// Reverse geocoding by a Nominatim server, at the one request a second that the public one allows.
/// Where the title data has no template, the server is the setting "nominatimUrl", by default the
/// local one.
class NominatimReverseGeocodingService final : public IReverseGeocodingService, public Behaviour {
public:
    /// The address of a request to the server at `baseUrl`: "{0}" is the latitude and "{1}" the
    /// longitude.
    static std::string UrlTemplate(const std::string& baseUrl);

    void SearchForFeaturesAsync(Vector2d coords, Callback callback,
                                bool forceEnglishLanguage) override;
    /// For developers: logs the answer for a fixed place.
    void SendTestRequest();

private:
    Routine Search(Vector2d coords, Callback callback, bool forceEnglishLanguage);
    Routine WaitForTurn();
    std::string UrlOf(Vector2d coords, bool forceEnglishLanguage) const;

    Inject<HttpClient> http;
    Inject<ITitleData> titleData;
    Inject<Settings> settings;

    double timeLastRequest = -1;  // Real time.
};

}  // namespace vusk
