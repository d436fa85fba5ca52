/*
 * Computes weather from a position and a time, without stored state. Sample draws smooth noise for
 * moisture, warmth, wind and its direction, while Sun and Climate supply daylight and the usual
 * temperature. ConditionOf turns the numbers into one named condition, and WeatherAt writes them
 * all as JSON. AddWeatherFunction checks the caller's coordinates and passes them on with the time
 * of the call.
 */
#include "server/geodata/Weather.h"

#include <numbers>

#include "platform/net/JsonMapping.h"
#include "server/backend/Call.h"
#include "server/backend/functions/CloudFunctions.h"
#include "server/geodata/data/Noise.h"

namespace vusk::server {
namespace {

using std::numbers::pi;

constexpr double RadiansPerDegree = pi / 180;
constexpr double SecondsPerHour = 3600;
// 360 degrees in 24 hours: a place 30 degrees further east has its noon two hours earlier.
constexpr double DegreesPerHour = 15;
/// The size of a weather system, and how long it lasts.
constexpr double SystemDegrees = 0.8;
constexpr double SystemHours = 5;
// ConditionOf and WeatherAt share this limit, so an amount of rain or snow is given exactly when
// the condition is a wet one.
constexpr double RainsAbove = 0.67;

// The number of a field starts the noise key in Sample, so reordering the fields changes the
// weather everywhere.
enum class Field : uint64_t { Moisture, Warmth, Wind, WindDirection };

/// A value from 0 to 1 that changes smoothly with place and hour.
double Sample(Field field, LatLon position, double hour) {
    const double coordinates[] = {position.lat / SystemDegrees, position.lon / SystemDegrees,
                                  hour / SystemHours};
    double value = 0;
    // Blends the noise at the eight corners of the cell around the point. Each bit of corner picks
    // the lower or upper end of one axis: 5, binary 101, is the upper latitude, lower longitude
    // and upper hour. Neighbouring cells share corners, so the value does not jump at their
    // border.
    for (unsigned corner = 0; corner < 1u << std::size(coordinates); ++corner) {
        auto key = static_cast<uint64_t>(field);
        double weight = 1;
        for (size_t axis = 0; axis < std::size(coordinates); ++axis) {
            const double cell = std::floor(coordinates[axis]) + (corner >> axis & 1);
            // Scrambling between the axes keeps cells such as (1, 2) and (2, 1) from adding up to
            // the same key. The cast goes through a signed type because converting a negative
            // double straight to an unsigned one is undefined.
            key = Scramble(key) + static_cast<uint64_t>(static_cast<int64_t>(cell));
            // The nearer end weighs more: coordinate 2.25 gives cell 2 a weight of 0.75 and cell 3
            // one of 0.25. The weights of all corners add up to 1, so the result stays in the
            // range of the noise.
            weight *= 1 - std::abs(coordinates[axis] - cell);
        }
        value += weight * UnitNoise(key);
    }
    return value;
}

/// The sun over a place on one day.
struct Sun {
    Sun(LatLon position, DateTime time) {
        constexpr double MidsummerDay = 172;
        constexpr double AxialTilt = 23.44 * RadiansPerDegree;
        season = std::cos(2 * pi * (time.DayOfYear() - MidsummerDay) / 365);
        // remainder brings the hours into -12 to 12. At 23:00 and longitude 30 the sum is 13,
        // which becomes -11: eleven hours before the next noon.
        sinceNoon =
            std::remainder(time.TimeOfDay().TotalHours() + position.lon / DegreesPerHour - 12, 24);
        const double cosine =
            -std::tan(position.lat * RadiansPerDegree) * std::tan(AxialTilt * season);
        // Near the poles the cosine leaves -1 to 1, where acos has no result. Clamped, it gives a
        // half day of 12 hours for a sun that never sets and 0 for one that never rises. At the
        // equator it is 6.
        halfDay = std::acos(std::clamp(cosine, -1.0, 1.0)) / pi * 12;
    }

    bool IsUp() const { return std::abs(sinceNoon) <= halfDay; }

    /// 1 in the northern summer, -1 in the northern winter.
    double season;
    /// In hours.
    double sinceNoon;
    double halfDay;
};

/// The usual temperature for the latitude, the season and the time of day.
double Climate(LatLon position, const Sun& sun) {
    constexpr double WarmestHour = 3;
    // Gives 27 at the equator and 11.5 at latitude 50. The seasonal term below is signed by
    // latitude: in the northern midsummer it adds 9 degrees at 50 and takes 9 away at -50.
    const double annualMean = 27 - 0.0062 * position.lat * position.lat;
    return annualMean + 0.18 * position.lat * sun.season +
           4.5 * std::cos(2 * pi * (sun.sinceNoon - WarmestHour) / 24);
}

struct Condition {
    int id;
    const char* group;
    const char* description;
    const char* icon;
};

// The tests run from wet to dry and each relies on those before it having failed, so their order
// matters. Moisture 0.58 is fog at wind 2 but scattered clouds at wind 3.
Condition ConditionOf(double moisture, double temperature, double wind) {
    if (moisture > RainsAbove) {
        if (temperature < 1) return {600, "Snow", "light snow", "13"};
        if (moisture > 0.75 && temperature > 15) return {211, "Thunderstorm", "thunderstorm", "11"};
        if (moisture > 0.71) return {501, "Rain", "moderate rain", "10"};
        return {300, "Drizzle", "light intensity drizzle", "09"};
    }
    if (moisture > 0.56 && wind < 2.2) return {741, "Fog", "fog", "50"};
    if (moisture > 0.6) return {804, "Clouds", "overcast clouds", "04"};
    if (moisture > 0.52) return {802, "Clouds", "scattered clouds", "03"};
    if (moisture > 0.42) return {801, "Clouds", "few clouds", "02"};
    return {800, "Clear", "clear sky", "01"};
}

double Tenths(double value) {
    return std::round(value * 10) / 10;
}

}  // namespace

Json WeatherAt(LatLon position, DateTime time) {
    // The noise sees whole hours, so its values hold until the next hour, while the sun follows
    // the exact time.
    const double hour = std::floor(static_cast<double>(time.UnixSeconds()) / SecondsPerHour);
    const Sun sun(position, time);
    const double moisture = Sample(Field::Moisture, position, hour);
    const double temperature =
        Climate(position, sun) + 24 * (Sample(Field::Warmth, position, hour) - 0.5);
    // The power makes strong wind rare: noise 0.5 gives about 3.8, and just the top of the range
    // comes near 27.
    const double wind = 1 + 26 * std::pow(Sample(Field::Wind, position, hour), 3.2);
    const Condition condition = ConditionOf(moisture, temperature, wind);
    // Counts from the present: two hours after noon with a half day of 6, sunrise lies 8 hours
    // back and sunset 4 hours ahead.
    const auto sunAt = [&](double hoursSinceNoon) {
        return time.AddHours(hoursSinceNoon - sun.sinceNoon).UnixSeconds();
    };

    Json weather{
        {"coord", {{"lon", position.lon}, {"lat", position.lat}}},
        {"weather",
         Json::array({{{"id", condition.id},
                       {"main", condition.group},
                       {"description", condition.description},
                       {"icon", std::string(condition.icon) + (sun.IsUp() ? 'd' : 'n')}}})},
        {"main",
         {{"temp", Tenths(temperature)},
          {"feels_like", Tenths(temperature - wind / 4)},
          {"temp_min", Tenths(temperature - 1.5)},
          {"temp_max", Tenths(temperature + 1.5)},
          {"pressure", std::lround(std::lerp(1040, 985, moisture))},
          {"humidity", std::lround(std::lerp(35, 100, moisture))}}},
        {"visibility", std::string_view(condition.group) == "Fog" ? 400 : 10000},
        {"wind",
         {{"speed", Tenths(wind)},
          {"deg", std::lround(Sample(Field::WindDirection, position, hour) * 359)},
          {"gust", Tenths(wind * 1.5)}}},
        {"clouds", {{"all", std::lround(std::clamp((moisture - 0.4) * 400, 0.0, 100.0))}}},
        {"dt", time.UnixSeconds()},
        {"sys", {{"sunrise", sunAt(-sun.halfDay)}, {"sunset", sunAt(sun.halfDay)}}},
    };
    // The amount starts at 0.1, so that it does not round to 0 just above the limit; moisture 0.71
    // gives 1.1.
    if (moisture > RainsAbove) {
        weather[std::string_view(condition.group) == "Snow" ? "snow" : "rain"]["1h"] =
            Tenths(0.1 + (moisture - RainsAbove) * 25);
    }
    return weather;
}

void AddWeatherFunction(CloudFunctions& functions) {
    functions.Add("GetWeatherDataFunction", [](Call& call, const Json& parameters) {
        const auto lat = ReadMember<double>(parameters, "lat");
        const auto lon = ReadMember<double>(parameters, "lon");
        // WeatherAt does not check its position, so missing or impossible coordinates must be
        // turned away here.
        if (lat && lon && LatLon{*lat, *lon}.IsValid()) return WeatherAt({*lat, *lon}, call.now);
        return Json::object({{"ErrorMessage", "lat and lon must name a position"}});
    });
}

}  // namespace vusk::server
