#pragma once

#include <vector>

#include "map/weather/WeatherResponse.h"
#include "map/weather/WeatherTag.h"

/// What a weather report means for the game. One without conditions means nothing.
namespace vusk::WeatherTags {

/// The sky alone.
WeatherTag DeriveMainTag(const OpenWeatherAPI::WeatherResponse& response);
/// The sky, the wind and the temperature, as far as they are remarkable. Nights have no `Sun`.
std::vector<WeatherTag> DeriveWeatherTagsForOperations(
    const OpenWeatherAPI::WeatherResponse& response);
/// The most remarkable of the three.
WeatherTag DeriveWeatherTagsForWeatherUI(const OpenWeatherAPI::WeatherResponse& response);

}  // namespace vusk::WeatherTags
