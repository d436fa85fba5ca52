#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "progression/leagues/HighscoreUpdateDuration.h"

namespace vusk {

struct LeaderboardDataEntry {
    std::string displayName;
    std::string playerMasterId;
    int value = 0;
    /// 0 is the top.
    int position = 0;
};

struct LeaderboardData {
    int version = 0;
    std::optional<DateTime> nextReset;
    std::vector<LeaderboardDataEntry> entries;
};

/// Ranks the player among their friends by the coins of the day or the week.
class IFriendsLeaderboard {
public:
    virtual ~IFriendsLeaderboard() = default;

    virtual void UpdateScore(std::int64_t dailyScore, std::int64_t weeklyScore) = 0;
    /// A failure answers an empty table.
    virtual void GetFriendsRanking(HighscoreUpdateDuration updateDuration,
                                   std::function<void(const LeaderboardData&)> onDone) = 0;
};

}  // namespace vusk
