#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// A weather condition. As an operation's tag, `General` fits every weather.
NAMED_ENUM(WeatherTag, Undefined = -1, Sun, ExtremeHeat, LightClouds, Cloudy, Rain, Thunderstorm,
           Windy, Storm, Snow, Frost, Fog, General = 30000);

}  // namespace vusk
