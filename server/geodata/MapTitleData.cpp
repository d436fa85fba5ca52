#include "server/geodata/MapTitleData.h"

#include "platform/net/JsonMapping.h"
#include "server/geodata/data/Country.h"

namespace vusk::server::MapTitleData {

std::map<std::string, std::string> For(const std::string& baseUrl) {
    const std::string osrm = baseUrl + "/osrm";
    const Json styles{{"styleIds",
                       {{"Default", "vusklight0000000000000000"},
                        {"Dark", "vuskdark00000000000000000"},
                        {"Sattelite", "vusksatellite000000000000"}}}};
    return {
        {"EnableVectorTileAPI", "true"},
        {"MapboxConfig", "{}"},
        {"MapboxMapToken", "local"},
        {"MapboxStyleConfig", DumpJson(styles)},
        {"nominatimReverseGeocodingBaseUrl",
         baseUrl + "/nominatim/reverse?lat={0}&lon={1}&zoom=18&addressdetails=1&format=json"},
        {"RoutingServiceBaseUrlDACH", osrm},
        {"RoutingServiceBaseUrlSoftLaunch", osrm},
        {"RoutingServiceDynamicBaseUrl_v2", RoutingTable(osrm)},
        {"WeatherEnabledCountries",
         DumpJson({{"IsExclusionList", true}, {"CountryCodes", Json::array()}})},
    };
}

std::string RoutingTable(const std::string& endpoint) {
    constexpr const char* Container = "world";
    Json names = Json::object();
    Json containers = Json::object();
    for (const Country& country : Country::All()) {
        names[country.code].push_back(country.name);
        containers[country.name][""] = Json::array({Container});
    }
    return DumpJson({{"twoLetterCountryCodeToCountries", names},
                     {"countryNameToStateNameToContainers", containers},
                     {"containerToEndpoint", Json::object({{Container, endpoint}})},
                     {"fallbackEndpoint", endpoint}});
}

}  // namespace vusk::server::MapTitleData
