#pragma once

#include <string>

#include "platform/base/NamedEnum.h"

namespace vusk {

NAMED_ENUM(SeasonSkinType, Default, Xmas);

/// The ice-cream truck's look in one season.
/// Placeholder: it has only the icons yet.
struct SeasonSkinIceCreamTruckData {
    std::string icon;
    std::string iconDisabled;
};

/// Knows which season's skin the game wears.
/// Placeholder: it only remembers the season, and no skin follows it yet.
class SeasonSkinController {
public:
    SeasonSkinType CurrentSeasonType() const { return currentSeasonType; }
    bool IsSeason(SeasonSkinType type) const { return currentSeasonType == type; }
    void SetSeason(SeasonSkinType type) { currentSeasonType = type; }
    const SeasonSkinIceCreamTruckData* GetIceCreamTruckData() const { return nullptr; }

private:
    SeasonSkinType currentSeasonType = SeasonSkinType::Default;
};

}  // namespace vusk
