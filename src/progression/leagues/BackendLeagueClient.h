#pragma once

#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "progression/leagues/ILeagueClient.h"

namespace vusk {

namespace api {
struct UserInventory;
}

class AchievementController;
class BackendVirtualCurrencies;
class GameConfig;
class GameController;
class IPlayerManager;
class ISaveGameManager;
class ITitleData;
class MasteryController;
class PlayerTitleController;
class SaveGame;
class UnitTools;
class UnitUpgradeTools;

/// Turns each league operation into one cloud function, and builds and signs the requests that
/// rank the player with his public profile. It keeps no state of its own.
class BackendLeagueClient final : public ILeagueClient, public Owner {
public:
    /// Left out of the public profile while the title data asks for it.
    static const std::vector<AchievementTask> NewerAchievements;

    void Initialize();

    void GetRanking(const std::string& leagueInstanceId, Success<LeagueRanking> onSuccess,
                    Failure onFailure) override;
    void RankPlayerDailyAndWeekly(HighscoreRegion region, HighscoreCategory category,
                                  std::int64_t score, Vector2d coords,
                                  Success<std::vector<LeagueRanking>> onSuccess,
                                  Failure onFailure) override;
    void RankPlayerLeaguesAndRanking(const std::string& country, HighscoreRegion region,
                                     std::int64_t score, Vector2d coords, int version,
                                     Success<std::vector<LeagueRanking>> onSuccess,
                                     Failure onFailure) override;
    void GetGeoRanking(double radiusInMeters, HighscoreRegion region, HighscoreCategory category,
                       HighscoreUpdateDuration updateDuration, int version,
                       Success<GeoRanking> onSuccess, Failure onFailure) override;
    void GetPlayerInfo(const std::string& playerId, Success<PlayerInfo> onSuccess,
                       Failure onFailure) override;
    void GetPlayerInfos(const std::vector<std::string>& playerIds,
                        Success<std::vector<PlayerInfo>> onSuccess, Failure onFailure) override;
    void GrantPendingRewards(Success<std::vector<GrantedReward>> onSuccess,
                             Failure onFailure) override;
    void GrantPendingRewardsByReasonId(const std::string& reasonId,
                                       Success<GrantedRewardsInfo> onSuccess,
                                       Unanswered onFailure) override;

    static std::string GetCombinedCategoryNew(HighscoreCategory category,
                                              HighscoreUpdateDuration updateDuration,
                                              int leagueVersion);
    static std::string GetCombinedCategory(HighscoreCategory category,
                                           HighscoreUpdateDuration updateDuration);
    static HighscoreUpdateDuration ParseLeagueDuration(const LeagueInfo* leagueInfo);
    static HighscoreUpdateDuration ParseLeagueDuration(const std::optional<LeagueInfo>& info) {
        return ParseLeagueDuration(info ? &*info : nullptr);
    }

    // The parts of a request, open for tests.
    RankPlayerRequest CreateRequest(const std::string& area, HighscoreCategory category,
                                    HighscoreUpdateDuration updateDuration, std::int64_t score,
                                    Vector2d coords, int leagueVersion,
                                    bool includeRankingResults) const;
    std::vector<std::pair<AchievementTask, int>> GetAchievements() const;
    std::vector<int> FindUnitLevels() const;
    std::string GetHomeBaseCityClamped() const;

private:
    /// Any version but the two known ones ranks against the latest.
    static int ValidVersion(int version);
    void SendRequests(const std::vector<RankPlayerRequest>& requests,
                      Success<std::vector<LeagueRanking>> onSuccess, Failure onFailure);
    /// A grant of league rewards is on its way, or has been answered (with the answer's balances)
    /// or has failed (without).
    void OnGrantSent();
    void OnGrantAnswered();

    Inject<ISaveGameManager> saveGameManager;
    Inject<GameConfig> gameConfig;
    Inject<IPlayerManager> playerManager;
    Inject<AchievementController> achievementController;
    Inject<GameController> gameController;
    Inject<UnitTools> unitTools;
    Inject<UnitUpgradeTools> unitUpgradeTools;
    Inject<PlayerTitleController> playerTitleController;
    Inject<MasteryController> masteryController;
    Inject<ITitleData> titleData;
    Inject<BackendVirtualCurrencies> virtualCurrencies;

    std::shared_ptr<SaveGame> saveGame;
};

}  // namespace vusk
