/*
 * Gives the league records their JSON form and holds the few lookups and computations on them.
 * Each `MapJson` serves both directions: the same field list reads and writes, and only where the
 * two differ does the code ask `IsReading`. Lists of pairs take a detour through `MapPairs`. The
 * reward tables are built up with `RewardsConfiguration::Add` and read by finding the table of a
 * version first and then its category, tier and pool.
 */
#include "progression/leagues/LeagueRecords.h"

#include "platform/base/Digest.h"
#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"

namespace vusk {
namespace {

/// A pair as the leagues send it: {"Key": the member's name, "Value": …}. A key is read by its name
/// or its number.
template <class Key, class Value>
struct NamedPair {
    static constexpr bool KeysIgnoreCase = true;

    Key key{};
    Value value{};

    void MapJson(JsonFields& field) {
        // Enum keys are written as names, so a stored pair doesn't depend on the numbers of the
        // enum.
        if (field.IsReading()) field("Key", key);
        else field.WriteOnly("Key", EnumName(key));
        field("Value", value);
    }
};

// Copies the pairs into `NamedPair` objects to write them, and back again after reading. Order and
// repeated keys survive, which a map would not keep.
template <class Key, class Value>
void MapPairs(JsonFields& field, std::string_view name, std::vector<std::pair<Key, Value>>& pairs) {
    std::vector<NamedPair<Key, Value>> named;
    // Must happen before `field` is called, which writes what `named` holds at that moment.
    if (!field.IsReading())
        for (const auto& [key, value] : pairs) named.push_back({key, value});
    field(name, named);
    if (field.IsReading()) {
        // Reading replaces the old pairs; without this, reading into a filled record would append
        // to them.
        pairs.clear();
        for (const auto& pair : named) pairs.emplace_back(pair.key, pair.value);
    }
}

}  // namespace

void PlayerInfoCustomData::MapJson(JsonFields& field) {
    MapPairs(field, "Avatar", avatar);
    field("HomeBaseCityName", homeBaseCityName);
    field("HomeBaseTwoLetterCode", homeBaseTwoLetterCode);
    MapPairs(field, "Achievements", achievements);
    field("DailyScore", dailyScore);
    field("IsVIP", isVIP);
    field("UnitLevels", unitLevels);
    MapPairs(field, "PlayerStats", playerStats);
    field("PlayerTitleIndex", playerTitleIndex);
    field("MasteryLevel", masteryLevel);
    field("CityCount", cityCount);
}

void PlayerInfo::MapJson(JsonFields& field) {
    field("Name", name);
    field("PlayerId", playerId);
    field("CustomData", customData);
}

void Reward::MapJson(JsonFields& field) {
    if (field.IsReading()) field("Type", type);
    else field.WriteOnly("Type", EnumName(type));
    field("Id", id);
    field("Value", value);
}

GrantedReward GrantedReward::FromReward(const Reward& reward, std::string reasonId) {
    GrantedReward granted;
    // Assigns only the `Reward` part of the new object, so a member added to `Reward` is copied
    // without a change here.
    static_cast<Reward&>(granted) = reward;
    granted.reasonId = std::move(reasonId);
    return granted;
}

void GrantedReward::MapJson(JsonFields& field) {
    // The base writes into the same `field`, so its keys stand beside "ReasonId" in one flat
    // object.
    Reward::MapJson(field);
    field("ReasonId", reasonId);
}

template <class T>
void leagues::LeaderboardEntry<T>::MapJson(JsonFields& field) {
    field("Rank", rank);
    field("Score", score);
    field("Value", value);
}

// The template's `MapJson` is defined in this source file, so each value type used elsewhere needs
// its own instantiation here, or linking fails.
template struct leagues::LeaderboardEntry<PlayerInfo>;

void Geolocation::MapJson(JsonFields& field) {
    field("Longitude", longitude);
    field("Latitude", latitude);
}

// Hashes the values joined without separators and in this order. User "u", secret "s", score 5,
// category "Coins" and area "DE" give the text "us5CoinsDE". A change to the order or the format
// gives another hash.
std::string RankPlayerRequest::CalculateHash(std::string_view userId,
                                             std::string_view secret) const {
    const std::string text = fmt::format("{}{}{}{}{}", userId, secret, score, category, area);
    std::vector<std::string> pairs;
    // Each byte becomes two upper-case digits, so bytes 10 and 255 read "0A-FF"; the 20 bytes of a
    // SHA-1 make 59 characters with the dashes.
    for (const unsigned char byte : Digest::Sha1(text))
        pairs.push_back(fmt::format("{:02X}", byte));
    return Text::Join(pairs, "-");
}

void RankPlayerRequest::MapJson(JsonFields& field) {
    field("PlayerInfo", playerInfo);
    field("Score", score);
    field("Category", category);
    field("Area", area);
    field("Geolocation", geolocation);
    field("Hash", hash);
    field("ReturnRanking", returnRanking);
}

void LeagueInfo::MapJson(JsonFields& field) {
    field("InstanceId", instanceId);
    field("Tier", tier);
    field("Category", category);
    field("Area", area);
    field("IsFinished", isFinished);
    field("SeasonsEndsAt", seasonsEndsAt);
}

void LeagueSettings::MapJson(JsonFields& field) {
    field("MaxPlayersPerLeagueInstance", maxPlayersPerLeagueInstance);
    field("Tiers", tiers);
    field("PromotedCount", promotedCount);
    field("RelegatedCount", relegatedCount);
}

// Lets callers loop without checking for a missing table. To tell a missing table from an empty
// one, look at `leaderboardEntries` itself.
const std::vector<LeagueRanking::Entry>& LeagueRanking::Entries() const {
    static const std::vector<Entry> none;
    return leaderboardEntries ? *leaderboardEntries : none;
}

// The pointer leads into `leaderboardEntries` and holds only as long as that list isn't changed or
// destroyed.
const LeagueRanking::Entry* LeagueRanking::FindEntry(std::string_view playerId) const {
    for (const Entry& entry : Entries())
        if (entry.value.playerId == playerId) return &entry;
    return nullptr;
}

void LeagueRanking::MapJson(JsonFields& field) {
    field("LeagueInfo", leagueInfo);
    field("LeaderboardEntries", leaderboardEntries);
    field("PendingRewards", pendingRewards);
    field("Rewards", rewards);
    field("RewardsVersion", rewardsVersion);
    field("RewardsPool", rewardsPool);
    field("LeagueSettings", leagueSettings);
}

void GeoRankingEntry::MapJson(JsonFields& field) {
    field("PlayerId", playerId);
    field("PlayerName", playerName);
    field("Distance", distance);
    field("Score", score);
    field("Tier", tier);
    field("PlayerInfo", playerInfo);
}

void GeoRanking::MapJson(JsonFields& field) {
    field("LeagueInfo", leagueInfo);
    field("Entries", entries);
}

void GrantedRewardsInfo::MapJson(JsonFields& field) {
    field("GrantedRewards", grantedRewards);
    field("Inventory", inventory);
}

// Null if the category, the tier or the pool is unknown. It uses `find` at each level because `[]`
// would insert the missing key and isn't available on a const map.
const RewardsTable::ByRank* RewardsTable::GetRewardsForTier(const std::string& category, int tier,
                                                            int pool) const {
    const auto byCategory = rewards.find(category);
    if (byCategory == rewards.end()) return nullptr;
    const auto byTier = byCategory->second.find(tier);
    if (byTier == byCategory->second.end()) return nullptr;
    const auto byPool = byTier->second.find(pool);
    return byPool == byTier->second.end() ? nullptr : &byPool->second;
}

void RewardsTable::MapJson(JsonFields& field) {
    field("Version", version);
    field("Rewards", rewards);
}

void RewardsConfiguration::Add(const std::string& version, const std::string& category, int tier,
                               int pool, int rank, const Reward& reward) {
    if (rank < 0) return;
    // Creates the table first, so that the lookup below finds exactly this version and neither
    // null nor the fallback to the last table.
    if (std::ranges::none_of(rewardTables,
                             [&](const RewardsTable& table) { return table.version == version; }))
        rewardTables.push_back({.version = version});
    RewardsTable::ByRank& byRank = FindRewardsTable(version)->rewards[category][tier][pool];
    // Ranks are indexes from 0: adding rank 3 to an empty list grows it to 4 places, with ranks 0
    // to 2 left without rewards. A list that is long enough isn't shortened.
    if (std::ssize(byRank) <= rank) byRank.resize(static_cast<std::size_t>(rank) + 1);
    // Appends, so a rank can hold several rewards, and adding the same one twice keeps both.
    byRank[static_cast<std::size_t>(rank)].push_back(reward);
}

// With tables "1" and "2", asking for "7" gives "2", so a caller that needs the exact version must
// compare it. The pointer leads into `rewardTables`, and adding a table may invalidate it.
const RewardsTable* RewardsConfiguration::FindRewardsTable(const std::string& version) const {
    if (rewardTables.empty()) return nullptr;
    const auto found = std::ranges::find(rewardTables, version, &RewardsTable::version);
    return found == rewardTables.end() ? &rewardTables.back() : &*found;
}

RewardsTable* RewardsConfiguration::FindRewardsTable(const std::string& version) {
    // `as_const` picks the const overload; without it this function would call itself without end.
    // Casting the const away is allowed because the object is not const here.
    return const_cast<RewardsTable*>(std::as_const(*this).FindRewardsTable(version));
}

void RewardsConfiguration::MapJson(JsonFields& field) {
    // Both layouts are stored side by side, but `Add` and `FindRewardsTable` work only on
    // `rewardTables`.
    field("Rewards", rewards);
    field("RewardTables", rewardTables);
}

}  // namespace vusk
