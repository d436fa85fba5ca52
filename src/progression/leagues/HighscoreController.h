#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/config/tables/TableEnums.h"
#include "platform/base/OrderedMap.h"
#include "platform/engine/Event.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "progression/leagues/LeagueRecords.h"

namespace vusk {

class GameController;
class IFriendsLeaderboard;
class ILeagueClient;
class IPlayerManager;
class ISaveGameManager;
class ITitleData;
class LocationHelper;
class SaveGame;

/// The game's memory of the leagues. It submits the coins that the player collects, keeps which
/// leagues and rankings he stands in and his daily standing in the save game, and the tables that
/// arrive in memory, and announces each table.
class HighscoreController final : public Owner {
public:
    static constexpr int MaxLeagueSize = 100;
    static constexpr const char* RankingCategory = "V2_Rank_Weekly";

    void Initialize();

    /// Sends the pending coins; a failure puts them back.
    void RankPlayer();

    /// 0 is the first league system, 1 the second; any other refuses ranking.
    int LeagueVersion() const;
    bool IsLeagueVersionMVP() const { return LeagueVersion() == 0; }

    /// Coins collected since the last successful ranking.
    std::int64_t UncommittedScore() const { return uncommittedScore; }
    void SetUncommittedScore(std::int64_t value) { uncommittedScore = value; }

    const LeagueRanking* GetCachedRanking(const std::string& instanceId) const;
    /// Caches the table unless it lacks an instance id, and announces it in any case.
    void UpdateLeagueOrRanking(const LeagueRanking& leagueRanking);

    static bool IsLeague(const LeagueRanking& ranking);
    static bool IsLeague(const LeagueRanking* ranking) { return ranking && IsLeague(*ranking); }
    /// "Europe_V2_Rank_Weekly" and the like.
    static std::string RankingKey(const std::string& area, const std::string& category);

    /// The player's place in his daily league, counting the coins not yet submitted; -1 when he has
    /// none. `scorePreview` gets the score of that place.
    int FindLocalUserDailyRank0Based(double& scorePreview) const;
    double FindLocalUserWeeklyLeagueScore() const;
    double FindLocalUserGlobalRankScore() const;
    std::optional<std::string> FindRankingInstanceId(const std::string& area) const;

    static LeagueChangeDirection GetChangeDir(const LeagueRanking* leagueRanking, int rankBase0);
    static int GetLeagueSize(const LeagueRanking* leagueRanking);
    static int GetLevelUpCount(const LeagueRanking* leagueRanking);
    static int GetLevelDownCount(const LeagueRanking* leagueRanking);

    void InvalidateFriendsCache() { OnInvalidateFriendsCache(); }
    const OrderedMap<std::string, std::string>* RankingInstanceIds() const;

    Event<const LeagueRanking&> OnLeagueRankingUpdate;
    Event<> OnInvalidateFriendsCache;

private:
    void OnUpdateRankings(const std::vector<LeagueRanking>& rankings);
    void SaveIfAway(const std::weak_ptr<SaveGame>& sender);
    /// His own entry's score, rounded; 0 without one.
    std::int64_t OwnScore(const LeagueRanking& ranking) const;
    double OwnScorePlusUncommitted(const std::string& instanceId) const;

    Inject<GameController> gameController;
    Inject<ISaveGameManager> saveGameManager;
    Inject<IPlayerManager> playerManager;
    Inject<ILeagueClient> leagueClient;
    Inject<IFriendsLeaderboard> friendsLeaderboard;
    Inject<ITitleData> titleData;
    Inject<LocationHelper> locationHelper;

    std::shared_ptr<SaveGame> saveGame;
    std::map<std::string, LeagueRanking> cachedLeagueRankings;
    std::int64_t uncommittedScore = 0;
};

}  // namespace vusk
