#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/net/Json.h"

/// The current weather as the backend reports it. Temperatures are in degrees Celsius and speeds in
/// metres a second.
namespace vusk::OpenWeatherAPI {

struct Coord {
    double lat = 0;
    double lon = 0;

    void MapJson(JsonFields& field);
};

struct Main {
    double feelsLike = 0;
    int humidity = 0;
    int pressure = 0;
    double temp = 0;
    double tempMax = 0;
    double tempMin = 0;

    void MapJson(JsonFields& field);
};

/// One condition of the sky.
struct Weather {
    std::string description;
    /// Ends with "d" by day.
    std::string icon;
    int id = 0;
    /// Its group, such as "Rain".
    std::string main;

    void MapJson(JsonFields& field);
};

struct Wind {
    double speed = 0;
    double degree = 0;
    double gust = 0;

    void MapJson(JsonFields& field);
};

struct Clouds {
    int all = 0;

    void MapJson(JsonFields& field);
};

/// Millimetres of rain or snow in the last hour and the last three.
struct Precipitation {
    double h1 = 0;
    double h3 = 0;

    void MapJson(JsonFields& field);
};

struct Sys {
    std::string country;
    int id = 0;
    std::int64_t sunrise = 0;
    std::int64_t sunset = 0;
    int type = 0;

    void MapJson(JsonFields& field);
};

/// The whole answer. Any part may be missing.
struct WeatherResponse {
    /// Keys may be in any letter case. An error message without conditions is a failure.
    static Result<WeatherResponse> Read(const Json& json);

    std::optional<Clouds> clouds;
    std::optional<Coord> coord;
    std::optional<Main> main;
    std::optional<Precipitation> rain;
    std::optional<Precipitation> snow;
    std::optional<Sys> sys;
    int visibility = 0;
    /// The first is the prevailing one.
    std::vector<Weather> weather;
    std::optional<Wind> wind;
    std::string errorMessage;

    void MapJson(JsonFields& field);
};

}  // namespace vusk::OpenWeatherAPI
