#pragma once

#include "platform/base/NamedEnum.h"

namespace vusk {

NAMED_ENUM(SeasonSkinType, Default, Xmas);

/// Knows which season's skin the game wears.
/// Placeholder: it only remembers the season, and no skin follows it yet.
class SeasonSkinController {
public:
    SeasonSkinType CurrentSeasonType() const { return currentSeasonType; }
    bool IsSeason(SeasonSkinType type) const { return currentSeasonType == type; }
    void SetSeason(SeasonSkinType type) { currentSeasonType = type; }

private:
    SeasonSkinType currentSeasonType = SeasonSkinType::Default;
};

}  // namespace vusk
