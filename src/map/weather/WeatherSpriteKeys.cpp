/*
 * Maps a weather tag to the keys of its icon, background and login pictures.
 */
#include "map/weather/WeatherSpriteKeys.h"

namespace vusk {

WeatherSpriteKeys WeatherSpriteKeys::Of(WeatherTag tag) {
    using Keys = WeatherSpriteKeys;
    // Icon and login share one key, so Cloudy gives "clouds", "background_bad", "clouds". The
    // views point at string literals, which outlive the returned struct.
    const auto good = [](std::string_view key) { return Keys{key, "background_good", key}; };
    const auto bad = [](std::string_view key) { return Keys{key, "background_bad", key}; };
    switch (tag) {
    case WeatherTag::Sun: return good("sun");
    case WeatherTag::ExtremeHeat: return good("heat");
    case WeatherTag::LightClouds: return good("partial_clouds");
    case WeatherTag::Cloudy: return bad("clouds");
    case WeatherTag::Rain: return bad("rain");
    case WeatherTag::Thunderstorm: return bad("thunder");
    case WeatherTag::Windy: return bad("wind");
    case WeatherTag::Storm: return bad("storm");
    case WeatherTag::Snow: return bad("snow");
    case WeatherTag::Frost: return bad("frost");
    case WeatherTag::Fog: return bad("mist");
    // Undefined and General land here and keep the struct's defaults.
    default: return {};
    }
}

}  // namespace vusk
