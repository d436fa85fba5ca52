#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/tables/TableEnums.h"
#include "map/location/ContinentHelper.h"
#include "platform/base/DateTime.h"
#include "platform/net/BackendRecords.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueTier.h"
#include "progression/leagues/PlayerInfo.h"
#include "progression/leagues/Reward.h"

// The records that the game and the backend's league functions exchange. They travel with
// upper-camel keys, and are read without regard to the letter case of keys.

namespace vusk {

/// A league ranks on the coins of a period, with tiers; a plain ranking ranks a country or the
/// world.
NAMED_ENUM(HighscoreCategory, Coins, Rank);

struct Geolocation {
    static constexpr bool KeysIgnoreCase = true;

    double longitude = 0;  // In degrees.
    double latitude = 0;

    void MapJson(JsonFields& field);
};

/// One league or ranking that the player's coins are added to.
struct RankPlayerRequest {
    static constexpr bool KeysIgnoreCase = true;

    PlayerInfo playerInfo;
    /// Coins since the last successful ranking.
    std::int64_t score = 0;
    std::string category;
    std::string area;
    Geolocation geolocation;
    std::string hash;
    bool returnRanking = true;

    /// Covers the player, the secret, the score, the category and the area; set it last.
    std::string CalculateHash(std::string_view userId, std::string_view secret) const;
    void MapJson(JsonFields& field);
};

namespace leagues {

/// A row of a league table. Not to be confused with the row widget of the leaderboard screen.
template <class T>
struct LeaderboardEntry {
    static constexpr bool KeysIgnoreCase = true;

    /// From 0.
    std::int64_t rank = 0;
    double score = 0;
    T value;

    void MapJson(JsonFields& field);
};

}  // namespace leagues

/// Which league or ranking, and how far its season is.
struct LeagueInfo {
    static constexpr bool KeysIgnoreCase = true;

    /// The key of every cache and saved reference.
    std::string instanceId;
    /// A `LeagueTier`.
    int tier = 0;
    std::string category;
    std::string area;
    bool isFinished = false;
    DateTime seasonsEndsAt;

    void MapJson(JsonFields& field);
};

struct LeagueSettings {
    static constexpr bool KeysIgnoreCase = true;

    int maxPlayersPerLeagueInstance = 20;
    int tiers = 3;
    /// How many of the top ranks move one tier up.
    int promotedCount = 3;
    /// How many of the bottom ranks move one tier down.
    int relegatedCount = 3;

    void MapJson(JsonFields& field);
};

/// A league or ranking table as the backend answers it.
struct LeagueRanking {
    static constexpr bool KeysIgnoreCase = true;
    using Entry = leagues::LeaderboardEntry<PlayerInfo>;

    std::optional<LeagueInfo> leagueInfo;
    /// Best first; none is not the same as an empty table.
    std::optional<std::vector<Entry>> leaderboardEntries;
    /// The player's rewards that the backend holds; each names its league in `reasonId`.
    std::vector<GrantedReward> pendingRewards;
    /// By rank, from the first place.
    std::vector<std::vector<Reward>> rewards;
    std::string rewardsVersion;
    int rewardsPool = 0;
    std::optional<LeagueSettings> leagueSettings;

    bool IsValid() const { return leagueInfo && leaderboardEntries; }
    std::string InstanceId() const { return leagueInfo ? leagueInfo->instanceId : std::string(); }
    const std::vector<Entry>& Entries() const;
    /// The entry of that player, or null.
    const Entry* FindEntry(std::string_view playerId) const;

    void MapJson(JsonFields& field);
};

struct GeoRankingEntry {
    static constexpr bool KeysIgnoreCase = true;

    std::string playerId;
    std::string playerName;
    double distance = 0;
    std::int64_t score = 0;
    int tier = 0;
    PlayerInfo playerInfo;

    void MapJson(JsonFields& field);
};

/// The players near the player.
struct GeoRanking {
    static constexpr bool KeysIgnoreCase = true;

    std::optional<LeagueInfo> leagueInfo;
    std::vector<GeoRankingEntry> entries;

    void MapJson(JsonFields& field);
};

/// What a grant of rewards answers.
struct GrantedRewardsInfo {
    static constexpr bool KeysIgnoreCase = true;

    std::vector<GrantedReward> grantedRewards;
    std::optional<api::UserInventory> inventory;

    void MapJson(JsonFields& field);
};

/// One version of the league rewards.
struct RewardsTable {
    /// By rank from the first place, each with its rewards.
    using ByRank = std::vector<std::vector<Reward>>;

    std::string version = "0";
    /// By category text, tier and reward pool.
    std::map<std::string, std::map<int, std::map<int, ByRank>>> rewards;

    const ByRank* GetRewardsForTier(const std::string& category, int tier, int pool) const;
    void MapJson(JsonFields& field);
};

/// All the league rewards that the backend pays.
struct RewardsConfiguration {
    static constexpr const char* FileName = "LeagueRewards.json";

    /// Of the first league version, by category text and tier; filled by hand.
    std::map<std::string, std::map<int, RewardsTable::ByRank>> rewards;
    std::vector<RewardsTable> rewardTables;

    /// A negative rank adds nothing.
    void Add(const std::string& version, const std::string& category, int tier, int pool, int rank,
             const Reward& reward);
    /// The table of that version, else the last one; null without tables.
    const RewardsTable* FindRewardsTable(const std::string& version) const;
    RewardsTable* FindRewardsTable(const std::string& version);
    void MapJson(JsonFields& field);
};

}  // namespace vusk
