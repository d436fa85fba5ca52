/*
 * Reads how each profile statistic is shown and finds the entry of a given one.
 */
#include "foundation/config/assets/PlayerStatsConfig.h"

#include "foundation/config/tables/FindFirst.h"
#include "foundation/config/tables/TableReader.h"

namespace vusk {

void PlayerStatConfig::MapColumns(TableRow& column) {
    column("stat", stat);
    column("icon", icon);
    column("title", title);
    column("colorTintIcon", colorTintIcon);
}

const PlayerStatConfig* PlayerStatsConfig::Find(PlayerProfileStat stat) const {
    return FindFirst(configs, &PlayerStatConfig::stat, stat);
}

void PlayerStatsConfig::ResetEntries() {
    // Everything entered before is dropped. The new entries carry the statistic alone, with empty
    // texts and the white tint.
    configs.clear();
    for (const auto stat : EnumValues<PlayerProfileStat>()) configs.emplace_back().stat = stat;
}

}  // namespace vusk
