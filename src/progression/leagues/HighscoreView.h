#pragma once

#include <map>
#include <optional>

#include "backend/friends/IFriendsLeaderboard.h"
#include "platform/base/DateTime.h"
#include "platform/engine/Inject.h"
#include "progression/leagues/LeagueRecords.h"
#include "progression/leagues/LeagueViewNavigationMenu.h"
#include "ui/views/VuskView.h"

class QQmlComponent;

namespace vusk {

class GameConfig;
class GameController;
class HighscoreController;
class ILeagueClient;
class IPlayerManager;
class ISaveGameManager;
class ITitleData;
class LeaderboardEntry;
class LocationHelper;
class SaveGame;
class VuskText;

/// The leaderboard: the player's daily and weekly league and his friends, and the players near
/// him, his country and the world. It fetches a table when it is needed and keeps it two minutes,
/// counts the coins that are not submitted yet, marks the ranks that move up or down, and opens a
/// player's profile from his row. It keeps the profiles of the players it has seen in
/// "friendsInfo.json".
class HighscoreView : public VuskView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double leagueCacheUpdateInterval = 120;
    static constexpr double friendsCacheUpdateInterval = 120;
    static constexpr double geoCacheUpdateInterval = 120;
    static constexpr const char* friendsInfoCacheFilename = "friendsInfo.json";
    static constexpr double TimeLeftInterval = 0.2;
    static constexpr std::size_t PoolSize = 100;

    void Reload();
    LeagueViewType GetLeagueViewType() const { return leagueViewType; }
    void SetLeagueViewType(LeagueViewType value);
    LeagueTier GetLeagueTier() const { return leagueTier; }
    void SetLeagueEndTime(std::optional<DateTime> value);
    bool IsLoading() const { return isLoading; }
    void SetIsLoading(bool value, bool isSyncingProfile = false);
    void OnFriendsChanged();
    const std::vector<LeaderboardEntry*>& Entries() const { return entries; }
    const std::vector<PlayerInfo>& FriendsInfos() const { return friendsInfoCache; }

    /// Fills the view with sample rows, for looking at its layout without a backend.
    void ShowEditorDebugEntries();

    /// The ranking's rewards that wait for its own league.
    static std::vector<GrantedReward> FindPendingRewardsForLeagueInstance(
        const LeagueRanking& leagueRanking);

    Event<> OnUpdateLeagueRankingUI;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

    std::string InstanceIdOf(LeagueViewType viewType) const;
    void FetchRanking(const std::string& instanceId);
    void ShowLeagueRanking(const std::string& instanceId);
    void ShowTable(const LeagueRanking& table);
    void ShowFriendsRanking();
    void ShowFriendsBoard(const LeaderboardData& board);
    void UpdateFriendsInfos(const LeaderboardData& board, std::function<void()> then);
    void ShowGeoRanking();
    void ShowGeo(const GeoRanking& ranking);
    void UpdateFriendsInfosFromTable(const LeagueRanking& table);
    void ViewProfile(const PlayerInfo& info);
    void EndLoading();

    LeaderboardEntry& AddRow(const PlayerInfo& info, double score, bool isSelf);
    void ClearRows();
    void SortAndApplyRewards(const LeagueRanking* table);
    void UpdateLeagueRanks(const LeagueRanking* table);
    void UpdateTierHeader();
    void UpdateTimeTexts(bool isForced);

    Inject<ISaveGameManager> saveGameManager;
    Inject<GameController> gameController;
    Inject<ILeagueClient> leagueClient;
    Inject<IPlayerManager> playerManager;
    Inject<IFriendsLeaderboard> friendsLeaderboard;
    Inject<GameConfig> gameConfig;
    Inject<HighscoreController> highscoreController;
    Inject<LocationHelper> locationHelper;
    Inject<ITitleData> titleData;

    TEMPLATE_FIELD(QQuickItem*, goLoading);
    TEMPLATE_FIELD(QQuickItem*, textLoadingTables);
    TEMPLATE_FIELD(QQuickItem*, textLoadingProfile);
    TEMPLATE_FIELD(QQuickItem*, content);
    TEMPLATE_FIELD(QQmlComponent*, rowTemplate);
    TEMPLATE_LIST(LeagueTierHeader, tierElements);
    TEMPLATE_FIELD(LeagueViewNavigationMenu*, navigationMenu);
    TEMPLATE_FIELD(QQuickItem*, goTierHeader);
    TEMPLATE_FIELD(QQuickItem*, goNonTierHeader);
    TEMPLATE_FIELD(VuskText*, textLeagueEndTime);
    TEMPLATE_FIELD(QQuickItem*, goNoLeagueTitle);
    TEMPLATE_FIELD(QQuickItem*, goNoLeagueBody);
    TEMPLATE_FIELD(QQuickItem*, goConnectionFailed);
    TEMPLATE_FIELD(VuskText*, textPlayerScore);
    TEMPLATE_OPTION(QColor, colorTransparent, QColor(0, 0, 0, 0));
    TEMPLATE_OPTION(int, editorDebugEntriesCount, 10);
    TEMPLATE_OPTION(int, editorDebugTier);

    std::shared_ptr<SaveGame> saveGame;
    bool isLoading = false;
    LeagueTier leagueTier = LeagueTier::Bronze;
    LeagueViewType leagueViewType = LeagueViewType::Daily;
    /// The tab whose table is loading; another one chosen meanwhile is loaded after it.
    LeagueViewType loadingViewType = LeagueViewType::Daily;
    std::optional<DateTime> leagueEndTime;
    std::vector<LeaderboardEntry*> entries;
    std::vector<LeaderboardEntry*> pool;
    std::map<std::string, double> cacheLeagueUpdateTimestamps;
    std::map<HighscoreUpdateDuration, LeaderboardData> cachedFriendsRankings;
    std::map<HighscoreUpdateDuration, double> cacheFriendsUpdateTimestamps;
    std::optional<GeoRanking> cachedGeoRanking;
    double cacheGeoRankingTimestamp = -geoCacheUpdateInterval;
    std::vector<PlayerInfo> friendsInfoCache;
    double timeTextsRefreshedAt = 0;
};

}  // namespace vusk
