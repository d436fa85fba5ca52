/*
 * Builds the title data for the map services as a map from key to text, where structured values
 * are JSON written out as a string. For joins fixed settings with those of ForRouting, and
 * RoutingTable leads every country it lists to one endpoint.
 */
#include "server/geodata/MapTitleData.h"

#include "platform/net/JsonMapping.h"
#include "server/geodata/data/Country.h"

namespace vusk::server::MapTitleData {
namespace {

/// A country is served by name, and public geocoders spell these otherwise than the capitals' list.
constexpr const char* OtherCountryNames[] = {
    "cabo verde",
    "congo-brazzaville",
    "curaçao",
    "czech republic",
    "côte d'ivoire",
    "democratic republic of the congo",
    "east timor",
    "federated states of micronesia",
    "guinea-bissau",
    "north macedonia",
    "palestinian territory",
    "saint vincent and the grenadines",
    "são tomé and príncipe",
    "the bahamas",
    "the gambia",
    "türkiye",
};

// The table is a chain of lookups: a country code gives names, a name gives a list of containers,
// and a container gives the endpoint. The container's name must be the same in the lists and in
// "containerToEndpoint", or the chain breaks.
std::string RoutingTable(const std::string& endpoint) {
    constexpr const char* Container = "world";
    Json names = Json::object();
    Json containers = Json::object();
    for (const Country& country : Country::All()) {
        // The code maps to an array, so countries that share a code would all be kept.
        names[country.code].push_back(country.name);
        containers[country.name][""] = Json::array({Container});
    }
    // These spellings are added by name alone; the list of names under each code does not contain
    // them.
    for (const char* name : OtherCountryNames) containers[name][""] = Json::array({Container});
    return DumpJson({{"twoLetterCountryCodeToCountries", names},
                     {"countryNameToStateNameToContainers", containers},
                     {"containerToEndpoint", Json::object({{Container, endpoint}})},
                     {"fallbackEndpoint", endpoint}});
}

}  // namespace

std::map<std::string, std::string> For(const std::string& baseUrl) {
    // The {0} and {1} in the Nominatim address are not filled in here. They stay in the value as
    // places for latitude and longitude, in that order.
    std::map<std::string, std::string> values{
        {"EnableVectorTileAPI", "true"},
        {"MapboxConfig", "{}"},
        {"MapboxMapToken", "local"},
        {"MapboxStyleConfig", StyleConfig("vusklight0000000000000000", "vuskdark00000000000000000",
                                          "vusksatellite000000000000")},
        {"nominatimReverseGeocodingBaseUrl",
         baseUrl + "/nominatim/reverse?lat={0}&lon={1}&zoom=18&addressdetails=1&format=json"},
        {"WeatherEnabledCountries",
         DumpJson({{"IsExclusionList", true}, {"CountryCodes", Json::array()}})},
    };
    // merge keeps an entry that is already there, so a routing key added to the list above would
    // win over the one from ForRouting.
    values.merge(ForRouting(baseUrl + "/osrm"));
    return values;
}

std::map<std::string, std::string> ForRouting(const std::string& endpoint) {
    return {{"RoutingServiceBaseUrlDACH", endpoint},
            {"RoutingServiceBaseUrlSoftLaunch", endpoint},
            {"RoutingServiceDynamicBaseUrl_v2", RoutingTable(endpoint)}};
}

// All three ids are plain strings, so swapped arguments still compile and put an id under the
// wrong style.
std::string StyleConfig(const std::string& light, const std::string& dark,
                        const std::string& satellite) {
    return DumpJson({{"styleIds", {{"Default", light}, {"Dark", dark}, {"Sattelite", satellite}}}});
}

}  // namespace vusk::server::MapTitleData
