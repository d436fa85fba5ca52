#pragma once

#include <string>
#include <vector>

#include "foundation/config/tables/Table.h"
#include "platform/base/Color.h"
#include "progression/profile/PlayerProfileStat.h"

namespace vusk {

struct PlayerStatConfig {
    PlayerProfileStat stat{};
    std::string icon;
    std::string title;  // A term.
    Color colorTintIcon{1, 1, 1, 1};

    void MapColumns(TableRow& column);
};

/// How the profile shows each statistic, and the terms of the units of length and area.
struct PlayerStatsConfig {
    std::string kmSquare;
    std::string miSquare;
    std::string km;
    std::string mi;
    std::vector<PlayerStatConfig> configs;

    const PlayerStatConfig* Find(PlayerProfileStat stat) const;
    /// For authoring: one entry for each statistic, without a picture.
    void ResetEntries();
};

}  // namespace vusk
