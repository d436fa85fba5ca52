/*
 * Reads the addresses, token and contact of the live map services and translates them into the two
 * forms that the game takes: title data from the backend and local settings. Load checks the
 * values once, so the other methods can build on them without checking again. Both forms depend on
 * whether there is a token and must agree on it.
 */
#include "app/LiveServices.h"

#include "app/ShellOptions.h"
#include "map/geocoding/NominatimReverseGeocodingService.h"
#include "platform/base/Files.h"
#include "platform/net/JsonMapping.h"
#include "server/geodata/MapTitleData.h"

namespace vusk {

Result<LiveServices> LiveServices::Load(const std::filesystem::path& file) {
    LiveServices live;
    Result<> outcome = live.values.Load(ContentPath("live.json"));
    std::error_code ignored;
    // The shipped defaults are already in the values here, so saving them gives a new profile a
    // complete file.
    if (outcome) outcome = exists(file, ignored) ? live.values.Load(file) : live.values.Save(file);
    if (!outcome) return Failure{outcome.Error()};

    for (const char* key : {"tileUrl", "osrmUrl", "nominatimUrl", "mapServiceUrl"})
        if (!IsWebAddress(live.Address(key)))
            return Failure{fmt::format("{}: \"{}\" must be a web address.", file.string(), key)};
    // The contact becomes part of the User-Agent header, where a line break would end the header
    // early.
    if (live.Contact().find_first_of("\r\n") != std::string::npos)
        return Failure{fmt::format("{}: \"contact\" must be one line.", file.string())};
    return live;
}

// Paths are appended to the result, so "host/osrm//" becomes "host/osrm" and "/route/v1/driving"
// follows with a single slash.
std::string LiveServices::Address(std::string_view key) const {
    std::string address = values.Get(key);
    while (address.ends_with('/')) address.pop_back();
    return address;
}

// Trimmed, so that a token of nothing but spaces counts as none.
std::string LiveServices::Token() const {
    return std::string(Text::Trim(values.Get("mapToken")));
}

std::map<std::string, std::string> LiveServices::TitleData() const {
    auto titleData = server::MapTitleData::ForRouting(Address("osrmUrl"));
    titleData["nominatimReverseGeocodingBaseUrl"] =
        NominatimReverseGeocodingService::UrlTemplate(Address("nominatimUrl"));
    // Without a token, vector tiles are switched off and the weekly allowance of building lookups
    // is zero.
    if (Token().empty()) {
        titleData["EnableVectorTileAPI"] = "false";
        titleData["MaxBuildingsGeocodingRequestsPerWeek"] = "0";
        return titleData;
    }
    titleData["MapboxMapToken"] = Token();
    titleData["MapboxStyleConfig"] = server::MapTitleData::StyleConfig(
        values.Get("styleDefault"), values.Get("styleDark"), values.Get("styleSatellite"));
    return titleData;
}

Settings LiveServices::GameSettings() const {
    Settings settings;
    settings.Set("mapDirectionsUrl", Address("osrmUrl") + "/route/v1/driving");
    settings.Set("routingDefaultEndpoint", Address("osrmUrl"));
    settings.Set("routingSoftLaunchEndpoint", Address("osrmUrl"));
    settings.Set("nominatimUrl", Address("nominatimUrl"));
    if (Token().empty()) {
        settings.Set("mapTileUrl", Address("tileUrl"));
        return settings;
    }
    for (const char* host : {"mapTileHost", "mapVectorTileHost", "mapGeocodingHost"})
        settings.Set(host, Address("mapServiceUrl"));
    settings.Set("mapKey", Token());
    settings.Set("mapAccount", values.Get("mapAccount"));
    // The first tiles are asked for before the title data has come.
    settings.Set("mapStyleDefault", values.Get("styleDefault"));
    settings.Set("mapStyleDark", values.Get("styleDark"));
    settings.Set("mapStyleSattelite", values.Get("styleSatellite"));
    return settings;
}

}  // namespace vusk
