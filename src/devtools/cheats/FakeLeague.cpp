/*
 * Builds an invented league table with one random reward, then repackages both as a ranking
 * record. Generate fills the players first and the reward second; ToRanking only reads the result.
 * Ranks come in counted from 1 and are stored counted from 0, and GenerateRandomPlayerInfo is
 * where the two meet.
 */
#include "devtools/cheats/FakeLeague.h"

#include <algorithm>

#include "foundation/config/GameData.h"
#include "platform/base/Log.h"
#include "platform/base/NamedEnum.h"
#include "platform/base/Text.h"
#include "platform/engine/Random.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueTier.h"
#include "state/economy/CurrencyType.h"

namespace vusk {
namespace {

PlayerInfo RandomPlayer(const GameData& data, int number) {
    PlayerInfoCustomData custom{.avatar = data.avatarsConfig.GetRandomAvatar().ToList()};
    const auto& capitals = data.countryGeoCoordinates.countryCapitalGeoCoordinates;
    // With no capitals there is no index to draw, so the home base fields keep their defaults.
    if (!capitals.empty()) {
        const auto& capital = capitals[Random::Range(0, static_cast<int>(capitals.size()))];
        custom.homeBaseCityName = capital.countryName;
        custom.homeBaseTwoLetterCode = Text::ToLower(capital.countryCode);
    }
    return {.name = "Player " + std::to_string(number), .playerId = "0", .customData = custom};
}

FakeLeague::Entry CreatePlayer(const PlayerInfo& self, int rank, std::int64_t score) {
    return {.rank = rank, .score = score, .player = self, .isSelf = true};
}

}  // namespace

FakeLeague FakeLeague::Generate(const GameData& data, HighscoreUpdateDuration category,
                                LeagueTier tier, int playersInLeague, int playerRank,
                                const PlayerInfo& self) {
    FakeLeague league{.tier = tier, .category = "Coins_" + EnumName(category)};
    league.entries = GenerateRandomPlayerInfo(data, playersInLeague, playerRank, self);
    // The id comes from the member's default, so the reward and the later ranking name the same
    // league.
    league.pendingRewards.push_back(GenerateRandomGrantedReward(league.instanceId));
    return league;
}

std::vector<FakeLeague::Entry> FakeLeague::GenerateRandomPlayerInfo(const GameData& data,
                                                                    int playersInLeague,
                                                                    int playerRank,
                                                                    const PlayerInfo& self) {
    // Asking for 10 players gives 5, and 0 or less gives 1, so the table is never empty.
    const int count = std::clamp(playersInLeague, 1, MaxPlayers);
    int rank = std::max(playerRank, 1);
    // Only a short table pulls the rank in: 3 players and rank 6 give rank 3. With a full five,
    // rank 6 is kept and the player is appended as an extra row.
    if (rank > count && count <= MaxPlayers - 1) {
        Log::Warning(
            "If playersInLeague is smaller than 5, playerRank needs to be between 1 and 5! Setting "
            "playerRank = playersInLeague");
        rank = count;
    }
    std::vector<Entry> entries;
    for (int i = 0; i < count; ++i) {
        // Integer division gives 10000, 5000, 3333, 2500 and 2000. An extra row for rank 6 gets
        // 10000 / 7 = 1428, still below the fifth.
        const std::int64_t score = TopScore / (i + 1);
        // The player takes a random player's place, so rank 2 yields Player 1, self, Player 3.
        if (i == rank - 1) entries.push_back(CreatePlayer(self, i, score));
        else entries.push_back({.rank = i, .score = score, .player = RandomPlayer(data, i + 1)});
    }
    // Below the top five.
    if (rank > count) entries.push_back(CreatePlayer(self, rank - 1, TopScore / (rank + 1)));
    return entries;
}

GrantedReward FakeLeague::GenerateRandomGrantedReward(const std::string& instanceId) {
    std::vector<CurrencyType> currencies = EnumValues<CurrencyType>();
    // Removed before the draw, whose upper bound is the size of what is left.
    std::erase(currencies, CurrencyType::CP);
    const CurrencyType currency = currencies[Random::Range(0, static_cast<int>(currencies.size()))];
    GrantedReward reward;
    reward.type = RewardType{};
    reward.reasonId = instanceId;
    switch (currency) {
    case CurrencyType::Coins:
        reward.id = "CO";
        reward.value = Random::Range(1, 10000);
        break;
    case CurrencyType::EMeralds:
        reward.id = "EM";
        reward.value = Random::Range(1, 100);
        break;
    default:
        // Currencies without a short code above use their enum name as the id.
        reward.id = EnumName(currency);
        reward.value = Random::Range(1, 10);
        break;
    }
    return reward;
}

LeagueRanking FakeLeague::ToRanking() const {
    LeagueRanking ranking;
    ranking.leagueInfo =
        LeagueInfo{.instanceId = instanceId, .tier = static_cast<int>(tier), .category = category};
    // Makes the optional table present even when there are no entries. The isSelf flag is not
    // carried over.
    auto& table = ranking.leaderboardEntries.emplace();
    for (const Entry& entry : entries)
        table.push_back(
            {.rank = entry.rank, .score = static_cast<double>(entry.score), .value = entry.player});
    ranking.pendingRewards = pendingRewards;
    return ranking;
}

}  // namespace vusk
