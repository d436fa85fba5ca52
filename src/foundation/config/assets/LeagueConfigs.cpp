/*
 * Answers a league tier's colours and badge by searching the list for the tier. The colour and
 * badge lookups log a missing entry and answer white or an empty name, whereas the plain search
 * gives null.
 */
#include "foundation/config/assets/LeagueConfigs.h"

#include <algorithm>

#include "foundation/config/tables/FindFirst.h"
#include "foundation/config/tables/TableReader.h"
#include "foundation/util/VuskExtensions.h"
#include "platform/base/Log.h"

namespace vusk {

std::string LeagueConfig::GetLocalizedLeagueTier() const {
    return VuskExtensions::Localize("League_Rank" + EnumName(tier));
}

void LeagueConfig::MapColumns(TableRow& column) {
    column("tier", tier);
    column("mainColor", mainColor);
    column("detailRightColor", detailRightColor);
    column("fontMaterial", fontMaterial);
    column("spriteBadge", spriteBadge);
}

const LeagueConfig* LeagueConfigs::Find(LeagueTier tier) const {
    return FindFirst(configs, &LeagueConfig::tier, tier);
}

Color LeagueConfigs::GetColorWithLeagueChange(LeagueTier tier,
                                              LeagueChangeDirection leagueChange) const {
    const int position = static_cast<int>(tier);
    // This compares the tier's number with the count of entries, so it needs one entry per tier,
    // numbered from 0 without gaps. With five entries, tier 4 is the highest.
    const bool isHighest = position == std::ssize(configs) - 1;
    const LeagueConfig* config = nullptr;
    switch (leagueChange) {
    case LeagueChangeDirection::None: config = Find(tier); break;
    case LeagueChangeDirection::LevelUp:
        // The highest tier has nothing above it and keeps its own colour. Likewise below, a step
        // down from tier 0 stays at 0.
        config = Find(isHighest ? tier : LeagueTier{position + 1});
        break;
    case LeagueChangeDirection::LevelDown:
        config = Find(LeagueTier{std::max(position - 1, 0)});
        break;
    }
    if (config) return config->mainColor;
    Log::Error("Could not find color for LeagueTier: {}", tier);
    return {1, 1, 1, 1};
}

std::string LeagueConfigs::GetBadgeSprite(LeagueTier tier) const {
    if (const LeagueConfig* config = Find(tier)) return config->spriteBadge;
    Log::Error("Could not find badge sprite for LeagueTier: {}", tier);
    return {};
}

}  // namespace vusk
