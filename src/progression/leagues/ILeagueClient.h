#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Vectors.h"
#include "progression/leagues/LeagueRecords.h"

namespace vusk {

/// The game's only door to the backend's league functions. Each operation ends in exactly one of
/// its two callbacks; nothing is retried, and what a failure means is the caller's to decide.
class ILeagueClient {
public:
    template <class T>
    using Success = std::function<void(const T&)>;
    using Failure = std::function<void()>;
    /// Told whether the backend refused the call, which then changed nothing; otherwise no answer
    /// came, and the backend may have acted.
    using Unanswered = std::function<void(bool isRefused)>;

    virtual ~ILeagueClient() = default;

    virtual void GetRanking(const std::string& leagueInstanceId, Success<LeagueRanking> onSuccess,
                            Failure onFailure) = 0;
    /// `coords` are latitude and longitude.
    virtual void RankPlayerDailyAndWeekly(HighscoreRegion region, HighscoreCategory category,
                                          std::int64_t score, Vector2d coords,
                                          Success<std::vector<LeagueRanking>> onSuccess,
                                          Failure onFailure) = 0;
    virtual void RankPlayerLeaguesAndRanking(const std::string& country, HighscoreRegion region,
                                             std::int64_t score, Vector2d coords, int version,
                                             Success<std::vector<LeagueRanking>> onSuccess,
                                             Failure onFailure) = 0;
    virtual void GetGeoRanking(double radiusInMeters, HighscoreRegion region,
                               HighscoreCategory category, HighscoreUpdateDuration updateDuration,
                               int version, Success<GeoRanking> onSuccess, Failure onFailure) = 0;
    virtual void GetPlayerInfo(const std::string& playerId, Success<PlayerInfo> onSuccess,
                               Failure onFailure) = 0;
    virtual void GetPlayerInfos(const std::vector<std::string>& playerIds,
                                Success<std::vector<PlayerInfo>> onSuccess, Failure onFailure) = 0;
    virtual void GrantPendingRewards(Success<std::vector<GrantedReward>> onSuccess,
                                     Failure onFailure) = 0;
    virtual void GrantPendingRewardsByReasonId(const std::string& reasonId,
                                               Success<GrantedRewardsInfo> onSuccess,
                                               Unanswered onFailure) = 0;
};

}  // namespace vusk
