#pragma once

#include <string>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "foundation/config/tables/TableEnums.h"
#include "platform/base/Color.h"
#include "progression/leagues/LeagueTier.h"

namespace vusk {

struct LeagueConfig {
    LeagueTier tier{};
    Color mainColor;
    Color detailRightColor;
    std::string fontMaterial;  // The name of the style that the tier's title is lettered in.
    std::string spriteBadge;

    std::string GetLocalizedLeagueTier() const;
    void MapColumns(TableRow& column);
};

/// The colours and badge of each league tier, from the lowest to the highest.
struct LeagueConfigs {
    std::vector<LeagueConfig> configs;

    const LeagueConfig* Find(LeagueTier tier) const;
    /// The main colour of the tier that the change leads to.
    Color GetColorWithLeagueChange(LeagueTier tier, LeagueChangeDirection leagueChange) const;
    std::string GetBadgeSprite(LeagueTier tier) const;
};

}  // namespace vusk
