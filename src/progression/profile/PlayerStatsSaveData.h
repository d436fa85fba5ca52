#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/OrderedMap.h"
#include "platform/net/Json.h"
#include "progression/profile/PlayerProfileStat.h"

namespace vusk {

/// The values of a profile's statistics. One that was never set is 0.
class PlayerStatsSaveData {
public:
    /// The form in which statistics travel in a public profile.
    using StatList = std::vector<std::pair<PlayerProfileStat, double>>;

    static PlayerStatsSaveData FromList(const StatList& list);
    StatList ToList() const { return {stats.begin(), stats.end()}; }

    double Get(PlayerProfileStat stat) const { return stats.ValueOr(stat); }
    int GetAsInt(PlayerProfileStat stat) const;
    void Set(PlayerProfileStat stat, double value) { stats[stat] = value; }
    void Increment(PlayerProfileStat stat, double value) { stats[stat] += value; }

    std::string GetDebugString() const;
    void MapJson(JsonFields& field);

private:
    OrderedMap<PlayerProfileStat, double> stats;
};

}  // namespace vusk
