#pragma once

#include "server/backend/Call.h"

/// The calling player's numbers by name. "CoinsDaily" is reset at midnight UTC and "CoinsWeekly" on
/// Monday; no job does that, a value simply counts only in the period in which it was written.
namespace vusk::server::Statistics {

struct Period {
    int version = 0;
    /// None for a statistic that is never reset.
    std::optional<DateTime> end;
};

Period CurrentPeriod(const Call& call, std::string_view name);

std::vector<api::StatisticValue> GetAll(Call& call);
void Set(Call& call, const api::StatisticValue& statistic);

}  // namespace vusk::server::Statistics
