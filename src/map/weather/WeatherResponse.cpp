/*
 * Turns the backend's JSON into a WeatherResponse. Read first copies the document with its keys in
 * lower case, then the MapJson methods tie keys to fields, and an error message without conditions
 * becomes a failure. The names given to field must therefore be in lower case.
 */
#include "map/weather/WeatherResponse.h"

#include "platform/net/JsonMapping.h"

namespace vusk::OpenWeatherAPI {
namespace {

/// The answer, its list of conditions and a condition.
constexpr int NestingLevels = 3;

// The level bounds the recursion: the answer is entered with 3, its weather list with 2, a
// condition with 1 and the condition's values with 0. A list or object met at 0 comes back empty.
// If two keys differ only in case, the one visited later wins.
Json WithLowerCaseKeys(const Json& json, int levels) {
    if (!json.is_structured()) return json;
    Json lowered = json.is_array() ? Json::array() : Json::object();
    if (levels == 0) return lowered;
    for (auto entry = json.begin(); entry != json.end(); ++entry) {
        Json value = WithLowerCaseKeys(*entry, levels - 1);
        // Only entries of an object have a key(), so lists need their own branch.
        if (json.is_array()) lowered.push_back(std::move(value));
        else lowered[Text::ToLower(entry.key())] = std::move(value);
    }
    return lowered;
}

}  // namespace

Result<WeatherResponse> WeatherResponse::Read(const Json& json) {
    WeatherResponse response;
    if (const auto read = FromJson(WithLowerCaseKeys(json, NestingLevels), response); !read)
        return Failure{read.Error()};
    // An error message next to conditions is let through, as is an answer with neither.
    if (response.weather.empty() && !response.errorMessage.empty())
        return Failure{response.errorMessage};
    return response;
}

void WeatherResponse::MapJson(JsonFields& field) {
    field("clouds", clouds);
    field("coord", coord);
    field("main", main);
    field("rain", rain);
    field("snow", snow);
    field("sys", sys);
    field("visibility", visibility);
    field("weather", weather);
    field("wind", wind);
    field("errormessage", errorMessage);
}

void Coord::MapJson(JsonFields& field) {
    field("lat", lat);
    field("lon", lon);
}

void Main::MapJson(JsonFields& field) {
    field("feels_like", feelsLike);
    field("humidity", humidity);
    field("pressure", pressure);
    field("temp", temp);
    field("temp_max", tempMax);
    field("temp_min", tempMin);
}

void Weather::MapJson(JsonFields& field) {
    field("description", description);
    field("icon", icon);
    field("id", id);
    field("main", main);
}

void Wind::MapJson(JsonFields& field) {
    field("speed", speed);
    field("degree", degree);
    field("gust", gust);
}

void Clouds::MapJson(JsonFields& field) {
    field("all", all);
}

void Precipitation::MapJson(JsonFields& field) {
    field("1h", h1);
    field("3h", h3);
}

void Sys::MapJson(JsonFields& field) {
    field("country", country);
    field("id", id);
    field("sunrise", sunrise);
    field("sunset", sunset);
    field("type", type);
}

}  // namespace vusk::OpenWeatherAPI
