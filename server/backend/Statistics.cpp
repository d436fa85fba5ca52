/*
 * Stamps each number with the version of the period in which it is written, and leaves out on
 * reading those whose stamp is no longer current. Set and GetAll both take the version from
 * CurrentPeriod, so a change there also decides which stored values still count.
 */
#include "server/backend/Statistics.h"

#include "server/backend/Database.h"

namespace vusk::server::Statistics {

Period CurrentPeriod(const Call& call, std::string_view name) {
    const int days = name == "CoinsDaily" ? 1 : name == "CoinsWeekly" ? 7 : 0;
    if (days == 0) return {};
    const DateTime aMonday = DateTime::Utc(2024, 1, 1);
    // Whole periods since that Monday: nine days after it, a weekly statistic has version 9 / 7 =
    // 1 and ends on day 14, a daily one has version 9 and ends on day 10.
    const int version = (call.now - aMonday).Days() / days;
    return {version, aMonday.AddDays((version + 1) * days)};
}

std::vector<api::StatisticValue> GetAll(Call& call) {
    std::vector<api::StatisticValue> statistics;
    auto rows = call.database.Query("SELECT name, version, value FROM statistics WHERE player = ?",
                                    call.playerId);
    while (rows.executeStep()) {
        const std::string name = rows.getColumn(0).getString();
        if (rows.getColumn(1).getInt() == CurrentPeriod(call, name).version)
            statistics.push_back({name, rows.getColumn(2).getInt()});
    }
    return statistics;
}

void Set(Call& call, const api::StatisticValue& statistic) {
    call.database.Run("INSERT OR REPLACE INTO statistics VALUES (?, ?, ?, ?, ?)", call.playerId,
                      statistic.name, CurrentPeriod(call, statistic.name).version, statistic.value,
                      call.now);
}

}  // namespace vusk::server::Statistics
