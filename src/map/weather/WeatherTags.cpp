/*
 * Condenses a weather report into tags, judging sky, wind and temperature separately. Operations
 * get each tag that applies; the display gets a single one, with temperature tried first, then
 * wind, then sky. Undefined marks a part with nothing to say.
 */
#include "map/weather/WeatherTags.h"

namespace vusk::WeatherTags {
namespace {

using OpenWeatherAPI::WeatherResponse;
using enum WeatherTag;

constexpr double TemperatureExtremeHeat = 30;
constexpr double TemperatureFrostForOps = 0;
constexpr double TemperatureFrostForUI = -10;
constexpr double SpeedWindy = 9;
constexpr double SpeedStorm = 17;
constexpr std::string_view DescriptionLightClouds = "few clouds";

WeatherTag WindTag(const WeatherResponse& response) {
    if (!response.wind) return Undefined;
    // The higher limit goes first, as a speed of 20 also exceeds SpeedWindy. The comparisons are
    // strict: 9 gives Undefined, 12 gives Windy and 17 is still Windy.
    if (response.wind->speed > SpeedStorm) return Storm;
    return response.wind->speed > SpeedWindy ? Windy : Undefined;
}

// At -5 degrees a frostBelow of 0 gives Frost, and one of -10 gives Undefined.
WeatherTag TemperatureTag(const WeatherResponse& response, double frostBelow) {
    if (!response.main) return Undefined;
    if (response.main->temp > TemperatureExtremeHeat) return ExtremeHeat;
    return response.main->temp < frostBelow ? Frost : Undefined;
}

}  // namespace

WeatherTag DeriveMainTag(const WeatherResponse& response) {
    if (response.weather.empty()) return Undefined;
    const auto& condition = response.weather.front();
    const std::string& group = condition.main;
    if (group == "Clear") return Sun;
    if (group == "Clouds")
        return condition.description == DescriptionLightClouds ? LightClouds : Cloudy;
    if (group == "Rain" || group == "Drizzle") return Rain;
    if (group == "Thunderstorm") return Thunderstorm;
    if (group == "Snow") return Snow;
    if (group == "Mist" || group == "Fog") return Fog;
    return Undefined;
}

std::vector<WeatherTag> DeriveWeatherTagsForOperations(const WeatherResponse& response) {
    if (response.weather.empty()) return {};
    std::vector tags{DeriveMainTag(response), WindTag(response),
                     TemperatureTag(response, TemperatureFrostForOps)};
    std::erase(tags, Undefined);
    // A clear sky, wind of 12 and -5 degrees yield Sun, Windy and Frost; with an icon ending in
    // "n", Sun is dropped.
    if (!response.weather.front().icon.ends_with('d')) std::erase(tags, Sun);
    return tags;
}

WeatherTag DeriveWeatherTagsForWeatherUI(const WeatherResponse& response) {
    if (response.weather.empty()) return Undefined;
    // A clear sky, wind of 20 and 32 degrees give ExtremeHeat. Unlike for operations, Sun remains
    // possible at night.
    for (const WeatherTag tag :
         {TemperatureTag(response, TemperatureFrostForUI), WindTag(response)})
        if (tag != Undefined) return tag;
    return DeriveMainTag(response);
}

}  // namespace vusk::WeatherTags
