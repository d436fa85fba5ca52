#pragma once

#include "platform/base/DateTime.h"
#include "platform/net/Json.h"
#include "server/geodata/data/Geometry.h"

namespace vusk::server {

class CloudFunctions;

/// Invented but plausible weather, in the shape of an OpenWeather current-weather answer with
/// degrees Celsius and metres a second. It follows latitude, season and daylight, and drifts from
/// hour to hour and from one region to the next.
Json WeatherAt(LatLon position, DateTime time);

/// Lets the backend answer "GetWeatherDataFunction" with that weather.
void AddWeatherFunction(CloudFunctions& functions);

}  // namespace vusk::server
