#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progression/leagues/LeagueRecords.h"
#include "progression/leagues/PlayerInfo.h"
#include "progression/leagues/Reward.h"

namespace vusk {

struct GameData;
enum class HighscoreUpdateDuration;
enum class LeagueTier;

/// A made-up league end for looking at the league-end popup: a short ranking around the player,
/// and one random reward.
struct FakeLeague {
    static constexpr const char* InstanceId = "Debug_FakeLeague";
    static constexpr int MaxPlayers = 5;
    static constexpr int TopScore = 10000;

    struct Entry {
        int rank = 0;  // From 0.
        std::int64_t score = 0;
        PlayerInfo player;
        bool isSelf = false;
    };

    LeagueTier tier{};
    /// Such as "Coins_Weekly".
    std::string category;
    std::string instanceId = InstanceId;
    std::vector<Entry> entries;
    std::vector<GrantedReward> pendingRewards;

    /// `self` is the player's own entry, of which only the rank and score are set here.
    static FakeLeague Generate(const GameData& data, HighscoreUpdateDuration category,
                               LeagueTier tier, int playersInLeague, int playerRank,
                               const PlayerInfo& self);
    static std::vector<Entry> GenerateRandomPlayerInfo(const GameData& data, int playersInLeague,
                                                       int playerRank, const PlayerInfo& self);
    static GrantedReward GenerateRandomGrantedReward(const std::string& instanceId);

    /// The league as the backend would answer its final table, without final rewards.
    LeagueRanking ToRanking() const;
};

}  // namespace vusk
