#pragma once

#include <vector>

#include "map/weather/WeatherTag.h"

namespace vusk {

/// Knows the weather of each play area.
/// Placeholder: it knows none yet.
class WeatherManager {
public:
    std::vector<WeatherTag> GetWeatherTagsForOperations(int /*playArea*/) const { return {}; }
};

}  // namespace vusk
