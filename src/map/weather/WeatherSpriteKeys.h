#pragma once

#include <string_view>

#include "map/weather/WeatherTag.h"

namespace vusk {

/// The keys under which `WeatherManager` has the pictures of one weather. The defaults are those of
/// an unknown one.
struct WeatherSpriteKeys {
    static WeatherSpriteKeys Of(WeatherTag tag);

    std::string_view icon = "unknown";
    std::string_view background = "background_unknown";
    /// Behind the daily login bonus.
    std::string_view login = "sun";
};

}  // namespace vusk
