#pragma once

#include <cstdint>

#include "platform/engine/Event.h"

namespace vusk {

struct LeagueRanking;

/// Submits the coins that a player earns to the leagues.
/// Placeholder: it submits nothing yet.
class HighscoreController {
public:
    void RankPlayer() {}
    int FindLocalUserDailyRank0Based(double& /*scorePreview*/) const { return -1; }
    static bool IsLeague(const LeagueRanking& /*ranking*/) { return false; }
    /// Coins collected since the last ranking.
    std::int64_t UncommittedScore() const { return uncommittedScore; }
    void SetUncommittedScore(std::int64_t value) { uncommittedScore = value; }

    Event<const LeagueRanking&> OnLeagueRankingUpdate;

private:
    std::int64_t uncommittedScore = 0;
};

}  // namespace vusk
