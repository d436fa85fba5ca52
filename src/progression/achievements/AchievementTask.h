#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

/// What an achievement counts. The names also appear in terms and in the ids of reward items.
NAMED_ENUM(AchievementTask, OwnXBuildings, OwnXUnits, XConsecutiveLogins, ResolveXOpsWith9Vehicles,
           ResolveXHotspots, ResolveXOps, XDifferentBuildingsYDifferentUnits, StartXNewAreas,
           ResolveXFireOps, ResolveXHospitalOps, ResolveXPoliceOps, ResolveXWorkshopOps,
           XAdditionalAvatarItems, ReachComboLevelX, WeatherSunXOps, WeatherHeatXOps,
           WeatherRainXOps, WeatherThunderXOps, WeatherStormXOps, WeatherIceXOps, WeatherFogXOps,
           ResourceXCoins, UpgradeXVehicles);

}  // namespace vusk
