/*
 * Answers the game's league calls from tables in the database; no league is kept in memory between
 * calls. RankPlayerMulti checks its requests, settles what has ended, lets Place find or create an
 * instance, adds the score and answers with RankingOf. Standings merges stored member scores with
 * rival scores worked out from the time, and both RankingOf and Settle rank by it. Settle writes
 * new tiers and pending rewards, which Grant later pays through Possessions. SettleEnded has to
 * run before a player is placed, since TierOf reads the tiers that it leads to.
 */
#include <cmath>

#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/net/JsonMapping.h"
#include "progression/leagues/LeagueRecords.h"
#include "server/backend/Accounts.h"
#include "server/backend/Database.h"
#include "server/backend/Possessions.h"
#include "server/backend/functions/CloudFunctions.h"
#include "server/backend/functions/RivalHomes.h"
#include "server/backend/functions/Verification.h"

// The leagues. A request adds coins to the player's instance of its category, area and period; a
// period ends at midnight UTC, or on Monday for a weekly one. The first call after the end settles
// an instance: its top ranks move a tier up, its bottom ranks one down, and each rank's rewards
// wait for the player to collect them once. Finished instances stay readable for 60 days.

namespace vusk::server {
namespace {

using Verification::Refused;

// Rivals take up places too: with 9 of them, 11 are left for players.
constexpr int LeagueSize = 20;
/// A plain ranking has room for everybody; a table shows its first hundred and the player.
constexpr int RankingSize = std::numeric_limits<int>::max();
constexpr std::size_t LongestTable = 100;
constexpr int TierCount = 5;
constexpr int PromotedCount = 3;
constexpr int RelegatedCount = 3;
constexpr int KeptDays = 60;
constexpr int DaysPerWeek = 7;
constexpr int RivalCount = 9;
constexpr int InstanceIdBytes = 8;
constexpr std::size_t LongestProfile = 16 * 1024;
constexpr int RewardsPool = 0;
constexpr double EarthRadiusMeters = 6371000;
constexpr const char* RivalPrefix = "rival-";
/// A rival's score in a daily league of the lowest tier lies between these; it rises with the
/// tier, is five times as high in a week, and grows evenly over the period.
constexpr int RivalLeastScore = 300;
// The width of the range and not its top: a daily score in the lowest tier runs from 300 to 300 +
// 2399 = 2699.
constexpr int RivalScoreSpread = 2400;
// Added once for each tier above the lowest, so the top tier, 4, plays at 1 + 0.5 * 4 = 3 times
// the score.
constexpr double RivalTierFactor = 0.5;
constexpr int RivalWeeklyFactor = 5;

// Only these have tiers, promotion and a limited size; the other known categories, `Rank_Weekly`
// and `V2_Rank_Weekly`, are plain rankings.
bool IsLeagueCategory(std::string_view category) {
    return Text::Contains(Text::ToLower(category), "coins");
}

bool IsDaily(std::string_view category) {
    return Text::Contains(Text::ToLower(category), "daily");
}

// The comparison is exact in letter case, unlike the two above, and a category outside the list is
// refused before a league is made for it.
bool IsKnownCategory(std::string_view category) {
    static const std::array known{"Coins_Daily",     "Coins_Weekly", "V2_Coins_Daily",
                                  "V2_Coins_Weekly", "Rank_Weekly",  "V2_Rank_Weekly"};
    return std::ranges::count(known, category) > 0;
}

// Half open: `end` is the first moment that no longer belongs to the season, and the start of the
// next one.
struct Season {
    DateTime start;
    DateTime end;
};

Season CurrentSeason(DateTime now, std::string_view category) {
    const DateTime today = now.Date();
    if (IsDaily(category)) return {today, today.AddDays(1)};
    // Monday as 1 gives 0, and Sunday, whether counted as 0 or as 7, gives 6, so that Sunday still
    // belongs to the week that began on the Monday before it.
    const int daysSinceMonday = (today.DayOfWeek() + DaysPerWeek - 1) % DaysPerWeek;
    const DateTime monday = today.AddDays(-daysSinceMonday);
    return {monday, monday.AddDays(DaysPerWeek)};
}

struct Instance {
    std::string id;
    std::string category;
    std::string area;
    int tier = 0;
    DateTime seasonStart;
    DateTime seasonEnd;
    bool isSettled = false;
};

std::optional<Instance> FindInstance(Call& call, const std::string& id) {
    auto rows = call.database.Query(
        "SELECT category, area, tier, season_start, season_end, settled FROM league_instances "
        "WHERE id = ?",
        id);
    if (!rows.executeStep()) return std::nullopt;
    return Instance{.id = id,
                    .category = rows.getColumn(0).getString(),
                    .area = rows.getColumn(1).getString(),
                    .tier = rows.getColumn(2).getInt(),
                    .seasonStart = DateTime::FromTicks(rows.getColumn(3).getInt64()),
                    .seasonEnd = DateTime::FromTicks(rows.getColumn(4).getInt64()),
                    .isSettled = rows.getColumn(5).getInt() != 0};
}

// Simulated rivals, for a server with few players. Each is made from its id alone.

std::uint64_t Mix(std::string_view text) {
    // A SHA-1 digest has 20 bytes and each step shifts the oldest further out, so the last 8
    // remain. The result is the same on each run and machine, which std::hash does not promise.
    std::uint64_t value = 0;
    for (const unsigned char byte : Digest::Sha1(text)) value = (value << 8) | byte;
    return value;
}

bool IsRival(std::string_view playerId) {
    return playerId.starts_with(RivalPrefix);
}

/// She lives in the part of the world that her league ranks.
PlayerInfo RivalInfo(const std::string& rivalId, const Instance& instance) {
    std::uint64_t seed = Mix(rivalId);
    // Takes the seed apart like digits in a changing base: a seed of 23 gives 23 % 4 = 3 for one
    // piece and leaves 5 for the next. The order of the draws is therefore part of a rival's
    // looks; a draw added in the middle changes those that follow.
    const auto next = [&seed](std::uint64_t count) {
        const std::uint64_t value = seed % count;
        seed /= count;
        return static_cast<int>(value);
    };
    const RivalHome home = FindRivalHome(instance.area, seed);
    constexpr int StartPieces = 4;
    PlayerInfoCustomData profile{.homeBaseCityName = home.town,
                                 .homeBaseTwoLetterCode = home.twoLetterCode};
    for (const AvatarLayerType layer : EnumValues<AvatarLayerType>())
        profile.avatar.emplace_back(layer, next(StartPieces));
    profile.cityCount = 1 + next(3);
    constexpr int NumberedNames = 90;
    const std::string name = fmt::format("{}{}", home.firstName, 10 + next(NumberedNames));
    return {.name = name, .playerId = rivalId, .customData = profile};
}

int RivalFinalScore(const std::string& instanceId, const std::string& rivalId, int tier,
                    std::string_view category) {
    const double spread = static_cast<double>(Mix(instanceId + rivalId) % RivalScoreSpread);
    // A spread of 1000 in tier 2 gives (300 + 1000) * 2 = 2600 in a daily league and 13000 in a
    // weekly one.
    const double score = (RivalLeastScore + spread) * (1 + RivalTierFactor * tier) *
                         (IsDaily(category) ? 1 : RivalWeeklyFactor);
    return static_cast<int>(score);
}

/// Grows evenly from the season's start to its end.
std::int64_t RivalScore(const Instance& instance, int finalScore, DateTime now) {
    const double length = (instance.seasonEnd - instance.seasonStart).TotalSeconds();
    // The time is capped at the season's end, so an instance settled days later still ranks the
    // rivals by their final scores. Six hours into a daily season, a final score of 2600 stands at
    // 650.
    const double passed = (std::min(now, instance.seasonEnd) - instance.seasonStart).TotalSeconds();
    return static_cast<std::int64_t>(finalScore * std::clamp(passed / length, 0.0, 1.0));
}

/// What the rival's profile tells as her daily score: in a daily league her score there; in a
/// weekly one what her even pace has earned since the day began.
std::int64_t RivalDailyScore(const Instance& instance, int finalScore, DateTime now) {
    if (IsDaily(instance.category)) return RivalScore(instance, finalScore, now);
    const DateTime until = std::min(now, instance.seasonEnd);
    // A weekly final score of 14000 makes about 2000 a day, so at noon on Wednesday the answer is
    // about 1000. After the season's end both times fall on the same midnight and the result is 0.
    const DateTime dayStart = std::max(until.Date(), instance.seasonStart);
    return RivalScore(instance, finalScore, until) - RivalScore(instance, finalScore, dayStart);
}

// Profiles.

std::string DisplayName(Call& call, const std::string& playerId) {
    const auto profile = Accounts::FindProfile(call, playerId);
    return profile ? profile->displayName : std::string();
}

// Empty for an id that is neither a rival of a stored instance nor an account; the tables and
// lists below leave such a player out.
std::optional<PlayerInfo> FindPlayerInfo(Call& call, const std::string& playerId) {
    if (IsRival(playerId)) {
        auto rows = call.database.Query(
            "SELECT instance, final_score FROM league_rivals WHERE rival = ?", playerId);
        if (!rows.executeStep()) return std::nullopt;
        const auto instance = FindInstance(call, rows.getColumn(0).getString());
        if (!instance) return std::nullopt;
        PlayerInfo info = RivalInfo(playerId, *instance);
        info.customData->dailyScore =
            RivalDailyScore(*instance, rows.getColumn(1).getInt(), call.now);
        return info;
    }
    if (!Accounts::FindProfile(call, playerId)) return std::nullopt;
    PlayerInfo info;
    if (const auto text =
            call.database.Text("SELECT info FROM league_profiles WHERE player = ?", playerId))
        if (!FromJsonText(*text, info)) info = {};
    // Set last, over whatever the stored text held: the name comes from the account, so a rename
    // shows at once, and a player with no readable text still gets a named, otherwise empty
    // profile.
    info.name = DisplayName(call, playerId);
    info.playerId = playerId;
    return info;
}

// Tables.

LeagueSettings Settings() {
    return {.maxPlayersPerLeagueInstance = LeagueSize,
            .tiers = TierCount,
            .promotedCount = PromotedCount,
            .relegatedCount = RelegatedCount};
}

struct Standing {
    std::string playerId;
    std::int64_t score = 0;
};

/// Best first; equal scores in the order of the ids, so that a table reads the same twice.
std::vector<Standing> Standings(Call& call, const Instance& instance) {
    std::vector<Standing> standings;
    auto members = call.database.Query(
        "SELECT player, score FROM league_members WHERE instance = ?", instance.id);
    while (members.executeStep())
        standings.push_back({members.getColumn(0).getString(), members.getColumn(1).getInt64()});
    auto rivals = call.database.Query(
        "SELECT rival, final_score FROM league_rivals WHERE instance = ?", instance.id);
    while (rivals.executeStep())
        standings.push_back({rivals.getColumn(0).getString(),
                             RivalScore(instance, rivals.getColumn(1).getInt(), call.now)});
    std::ranges::sort(standings, [](const Standing& a, const Standing& b) {
        return a.score != b.score ? a.score > b.score : a.playerId < b.playerId;
    });
    return standings;
}

const RewardsConfiguration& RewardsOf(Call& call) {
    return call.content.LeagueRewards();
}

std::string RewardsVersion(std::string_view category) {
    return category.starts_with("V2_") ? "1" : "0";
}

// Indexed by rank, from 0 for the winner. Empty where the configuration has nothing for the
// category and tier, and such a league then pays nothing.
RewardsTable::ByRank RewardsByRank(Call& call, const Instance& instance) {
    const RewardsTable* table = RewardsOf(call).FindRewardsTable(RewardsVersion(instance.category));
    const auto* byRank =
        table ? table->GetRewardsForTier(instance.category, instance.tier, RewardsPool) : nullptr;
    return byRank ? *byRank : RewardsTable::ByRank{};
}

// The waiting rewards of all the player's leagues in one list; each carries its reasonId, by which
// Grant finds the row again. A row whose text cannot be read is passed over.
std::vector<GrantedReward> PendingRewards(Call& call) {
    std::vector<GrantedReward> pending;
    auto rows = call.database.Query(
        "SELECT rewards FROM league_rewards WHERE player = ? AND granted IS NULL", call.playerId);
    while (rows.executeStep()) {
        std::vector<GrantedReward> rewards;
        if (FromJsonText(rows.getColumn(0).getString(), rewards))
            pending.insert(pending.end(), rewards.begin(), rewards.end());
    }
    return pending;
}

LeagueInfo InfoOf(const Instance& instance, DateTime now) {
    return {.instanceId = instance.id,
            .tier = instance.tier,
            .category = instance.category,
            .area = instance.area,
            .isFinished = now >= instance.seasonEnd,
            .seasonsEndsAt = instance.seasonEnd};
}

/// The whole table, or only the caller's own entry.
LeagueRanking RankingOf(Call& call, const Instance& instance, bool isWhole) {
    LeagueRanking ranking{.leagueInfo = InfoOf(instance, call.now),
                          .leaderboardEntries = std::vector<LeagueRanking::Entry>{},
                          .pendingRewards = PendingRewards(call),
                          .rewards = RewardsByRank(call, instance),
                          .rewardsVersion = RewardsVersion(instance.category),
                          .rewardsPool = RewardsPool};
    if (IsLeagueCategory(instance.category)) ranking.leagueSettings = Settings();
    const auto standings = Standings(call, instance);
    for (std::size_t rank = 0; rank < standings.size(); ++rank) {
        const Standing& standing = standings[rank];
        const bool isOwn = standing.playerId == call.playerId;
        // The list is walked to its end even for one entry, since the caller may stand below the
        // first hundred: a caller at rank 250 is still answered, after them and with that rank.
        if (!isOwn && (!isWhole || rank >= LongestTable)) continue;
        auto info = FindPlayerInfo(call, standing.playerId);
        // A standing without a profile leaves a gap; the ranks after it do not move up.
        if (!info) continue;
        ranking.leaderboardEntries->push_back({.rank = static_cast<std::int64_t>(rank),
                                               .score = static_cast<double>(standing.score),
                                               .value = std::move(*info)});
    }
    return ranking;
}

// Seasons' ends.

LeagueChangeDirection ChangeOf(int rank) {
    // Ranks count from 0: 0 to 2 move up, 3 to 16 stay, 17 and below go down. The limits follow
    // the size of a full league, so in one with ten entries nobody goes down.
    if (rank < PromotedCount) return LeagueChangeDirection::LevelUp;
    if (rank < LeagueSize - RelegatedCount) return LeagueChangeDirection::None;
    return LeagueChangeDirection::LevelDown;
}

// Meant to run once for an instance and after its end. SettleEnded sees to both by choosing rows
// with `settled` 0 whose season is over, and the last statement here takes the instance out of
// that choice.
void Settle(Call& call, const Instance& instance) {
    const auto standings = Standings(call, instance);
    const RewardsTable::ByRank rewards = RewardsByRank(call, instance);
    for (std::size_t rank = 0; rank < standings.size(); ++rank) {
        const std::string& player = standings[rank].playerId;
        if (IsRival(player)) continue;
        if (IsLeagueCategory(instance.category)) {
            const LeagueChangeDirection change = ChangeOf(static_cast<int>(rank));
            const int step = change == LeagueChangeDirection::LevelUp     ? 1
                             : change == LeagueChangeDirection::LevelDown ? -1
                                                                          : 0;
            // The tier is kept by player, category and area, so a player climbs in each league
            // separately. The clamp holds it within 0 to 4: a winner in tier 4 stays there, and so
            // does the last in tier 0.
            call.database.Run(
                "INSERT INTO league_tiers VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET tier = "
                "excluded.tier",
                player, instance.category, instance.area,
                std::clamp(instance.tier + step, 0, TierCount - 1));
        }
        if (rank >= rewards.size() || rewards[rank].empty()) continue;
        std::vector<GrantedReward> granted;
        for (const Reward& reward : rewards[rank])
            granted.push_back(GrantedReward::FromReward(reward, instance.id));
        // Null in the last column means not yet paid. The instance id stands in the row and, as
        // reasonId, in each reward, which ties the two together for Grant.
        call.database.Run("INSERT OR IGNORE INTO league_rewards VALUES (?, ?, ?, NULL)", player,
                          instance.id, ToJsonText(granted));
    }
    call.database.Run("UPDATE league_instances SET settled = 1 WHERE id = ?", instance.id);
}

/// Settles what has ended, and forgets what ended long ago.
void SettleEnded(Call& call) {
    // The ids are gathered first, because Settle updates the `settled` column that the query
    // selects by, and rows should not change under a running query.
    std::vector<std::string> ended;
    auto rows = call.database.Query(
        "SELECT id FROM league_instances WHERE settled = 0 AND season_end <= ?", call.now);
    while (rows.executeStep()) ended.push_back(rows.getColumn(0).getString());
    for (const std::string& id : ended)
        if (const auto instance = FindInstance(call, id)) Settle(call, *instance);
    // Comes after the settling, so that even a league that ended more than 60 days ago, with no
    // call since, leaves its tiers and rewards before its row goes.
    call.database.Run("DELETE FROM league_instances WHERE season_end < ?",
                      call.now.AddDays(-KeptDays));
}

// Placing players.

int TierOf(Call& call, const std::string& category, const std::string& area) {
    if (!IsLeagueCategory(category)) return 0;
    return static_cast<int>(
        call.database
            .Number("SELECT tier FROM league_tiers WHERE player = ? AND category = ? AND area = ?",
                    call.playerId, category, area)
            .value_or(0));
}

Instance CreateInstance(Call& call, const std::string& category, const std::string& area, int tier,
                        const Season& season) {
    // The id follows from the server's secret and the league's place, so that nobody can guess
    // one and the same play on a fresh server meets the same leagues.
    const auto earlier = call.database.Number(
        "SELECT COUNT(*) FROM league_instances WHERE category = ? AND area = ? AND tier = ? AND "
        "season_start = ?",
        category, area, tier, season.start);
    // The count of earlier instances is part of the text, since a second league of the same place
    // and season would otherwise get the id of the first.
    const std::string place =
        fmt::format("{}|{}|{}|{}|{}|{}", call.options.settings.Get(RankingSecretSetting), category,
                    area, tier, season.start.ToString(), earlier.value_or(0));
    const Instance instance{
        .id = Digest::ToHex(Digest::Sha256(place)).substr(0, 2 * InstanceIdBytes),
        .category = category,
        .area = area,
        .tier = tier,
        .seasonStart = season.start,
        .seasonEnd = season.end};
    call.database.Run("INSERT INTO league_instances VALUES (?, ?, ?, ?, ?, ?, 0)", instance.id,
                      category, area, tier, season.start, season.end);
    if (call.options.hasLeagueRivals) {
        for (int index = 0; index < RivalCount; ++index) {
            const std::string rival = fmt::format("{}{}-{}", RivalPrefix, instance.id, index);
            // Only the final score is stored; Standings works out the present one from the time,
            // so no job has to move the rivals.
            call.database.Run("INSERT INTO league_rivals VALUES (?, ?, ?)", instance.id, rival,
                              RivalFinalScore(instance.id, rival, tier, category));
        }
    }
    return instance;
}

/// The player's instance of this season, which he joins if need be.
Instance Place(Call& call, const std::string& category, const std::string& area) {
    const Season season = CurrentSeason(call.now, category);
    if (const auto joined = call.database.Text(
            "SELECT id FROM league_instances JOIN league_members ON instance = id WHERE player = ? "
            "AND category = ? AND area = ? AND season_end = ?",
            call.playerId, category, area, season.end))
        return *FindInstance(call, *joined);

    const int tier = TierOf(call, category, area);
    // Players and rivals both count: 9 rivals and 10 players make 19, so one more fits in; at 20
    // the league is full and a new one is made. The order by id settles which one is filled when
    // several are open.
    const auto open = call.database.Text(
        "SELECT id FROM league_instances WHERE category = ? AND area = ? AND season_end = ? AND "
        "tier = ? AND (SELECT COUNT(*) FROM league_members WHERE instance = id) + (SELECT COUNT(*) "
        "FROM league_rivals WHERE instance = id) < ? ORDER BY id LIMIT 1",
        category, area, season.end, tier, IsLeagueCategory(category) ? LeagueSize : RankingSize);
    Instance instance =
        open ? *FindInstance(call, *open) : CreateInstance(call, category, area, tier, season);
    call.database.Run("INSERT INTO league_members VALUES (?, ?, 0)", instance.id, call.playerId);
    return instance;
}

void SaveProfile(Call& call, const RankPlayerRequest& request) {
    PlayerInfo info{.customData = request.playerInfo.customData};
    if (info.customData) {
        auto& city = info.customData->homeBaseCityName;
        city = ToQt(city).left(PlayerInfoCustomData::LongestCityName).toStdString();
    }
    const std::string text = ToJsonText(info);
    // Nothing is written then, not the position either, so a profile saved before stays as it was,
    // and the score still counts.
    if (text.size() > LongestProfile) return Log::Warning("A league profile is too long");
    call.database.Run(
        "INSERT INTO league_profiles VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET latitude = "
        "excluded.latitude, longitude = excluded.longitude, info = excluded.info",
        call.playerId, request.geolocation.latitude, request.geolocation.longitude, text);
}

// The functions.

Json RankPlayerMulti(Call& call, const Json& parameters) {
    std::vector<RankPlayerRequest> requests;
    if (!FromJson(JsonMember(parameters, "request"), requests) || requests.empty())
        return Refused("The requests are unreadable");
    const std::string secret = call.options.settings.Get(RankingSecretSetting);
    // All requests are checked before the first change, since a refusal does not undo what was
    // done: with one bad request among three, none is counted.
    for (const RankPlayerRequest& request : requests) {
        if (request.hash != request.CalculateHash(call.playerId, secret)) {
            Log::Warning("Player {} sent a league score with a wrong digest", call.playerId);
            return Refused("The digest of a request is wrong");
        }
        // The number is an increase, not a total; 0 is allowed and merely joins the league or
        // reads it.
        if (request.score < 0) return Refused("A score cannot fall");
        if (!IsKnownCategory(request.category) || !IsName(request.area))
            return Refused("There is no such league");
    }

    SettleEnded(call);
    SaveProfile(call, requests.front());
    Json answer = Json::array();
    // Two requests for the same league add up, since each is placed and counted in turn; the
    // answers keep the order of the requests.
    for (const RankPlayerRequest& request : requests) {
        const Instance instance = Place(call, request.category, request.area);
        call.database.Run(
            "UPDATE league_members SET score = score + ? WHERE instance = ? AND player = ?",
            request.score, instance.id, call.playerId);
        answer.push_back(ToJson(RankingOf(call, instance, request.returnRanking)));
    }
    return answer;
}

Json GetRanking(Call& call, const Json& parameters) {
    SettleEnded(call);
    const auto id = ReadMember<std::string>(parameters, "leagueInstanceId");
    const auto instance = id ? FindInstance(call, *id) : std::nullopt;
    // An empty table, which the game knows as no longer valid.
    if (!instance) return Json::object();
    return ToJson(RankingOf(call, *instance, true));
}

// The haversine formula, with angles in degrees and the result in meters: two points one degree of
// latitude apart give 6371000 * pi / 180, about 111195.
double DistanceMeters(double latitudeA, double longitudeA, double latitudeB, double longitudeB) {
    constexpr double Degrees = 3.14159265358979323846 / 180;
    const double dLatitude = (latitudeB - latitudeA) * Degrees;
    const double dLongitude = (longitudeB - longitudeA) * Degrees;
    const double a = std::pow(std::sin(dLatitude / 2), 2) +
                     std::cos(latitudeA * Degrees) * std::cos(latitudeB * Degrees) *
                         std::pow(std::sin(dLongitude / 2), 2);
    // Rounding can lift the root a hair above 1 for opposite points of the globe, where asin would
    // return NaN; the minimum prevents it.
    return 2 * EarthRadiusMeters * std::asin(std::min(1.0, std::sqrt(a)));
}

Json GetGeoRanking(Call& call, const Json& parameters) {
    const std::string area = ReadMember<std::string>(parameters, "area").value_or("");
    const std::string category = ReadMember<std::string>(parameters, "category").value_or("");
    const double radius = ReadMember<double>(parameters, "radius").value_or(0);
    if (!IsKnownCategory(category) || !IsName(area)) return Refused("There is no such league");

    const Season season = CurrentSeason(call.now, category);
    GeoRanking ranking{
        .leagueInfo = LeagueInfo{.category = category, .area = area, .seasonsEndsAt = season.end}};
    // Without a saved position there is nothing to measure from, so the answer has no entries.
    // RankPlayerMulti saves the position along with the profile.
    auto own = call.database.Query(
        "SELECT latitude, longitude FROM league_profiles WHERE player = ?", call.playerId);
    if (!own.executeStep()) return ToJson(ranking);
    const double latitude = own.getColumn(0).getDouble();
    const double longitude = own.getColumn(1).getDouble();

    // Members of each tier and instance of the season are searched, the caller among them at
    // distance 0. Rivals are stored in `league_rivals` alone, so they do not appear.
    auto rows = call.database.Query(
        "SELECT p.player, p.latitude, p.longitude, m.score, i.tier FROM league_profiles p JOIN "
        "league_members m ON m.player = p.player JOIN league_instances i ON i.id = m.instance "
        "WHERE i.category = ? AND i.area = ? AND i.season_end = ?",
        category, area, season.end);
    while (rows.executeStep()) {
        const std::string player = rows.getColumn(0).getString();
        const double distance = DistanceMeters(latitude, longitude, rows.getColumn(1).getDouble(),
                                               rows.getColumn(2).getDouble());
        if (distance > radius) continue;
        auto info = FindPlayerInfo(call, player);
        if (!info) continue;
        ranking.entries.push_back({.playerId = player,
                                   .playerName = info->name,
                                   .distance = distance,
                                   .score = rows.getColumn(3).getInt64(),
                                   .tier = rows.getColumn(4).getInt(),
                                   .playerInfo = std::move(*info)});
    }
    return ToJson(ranking);
}

Json GetPlayerInfo(Call& call, const Json& parameters) {
    const auto id = ReadMember<std::string>(parameters, "playerId");
    const auto info = id ? FindPlayerInfo(call, *id) : std::nullopt;
    return info ? ToJson(*info) : Json();
}

Json GetPlayerInfos(Call& call, const Json& parameters) {
    std::vector<std::string> ids;
    if (!FromJson(JsonMember(parameters, "playerIds"), ids)) return Json();
    constexpr std::size_t MostIds = 200;
    Json infos = Json::array();
    // Ids past the first 200 are ignored and unknown ones are left out, so the answer can be
    // shorter than the list and has to be matched by playerId, not by position.
    for (const std::string& id : ids | std::views::take(MostIds))
        if (const auto info = FindPlayerInfo(call, id)) infos.push_back(ToJson(*info));
    return infos;
}

/// Pays the rewards and marks them granted, so that they are paid once.
std::vector<GrantedReward> Grant(Call& call, const std::optional<std::string>& reasonId) {
    std::vector<GrantedReward> granted;
    for (const GrantedReward& reward : PendingRewards(call)) {
        if (reasonId && reward.reasonId != *reasonId) continue;
        // A currency reward with a negative value pays 0, so that it cannot lower the balance.
        if (reward.type == RewardType::Currency && Possessions::IsCurrency(call, reward.id))
            Possessions::Deposit(call, reward.id, std::max(reward.value, 0));
        else if (reward.type == RewardType::AvatarItem)
            Possessions::AddDurableItem(call, reward.id);
        else continue;
        granted.push_back(reward);
    }
    // A league can give several rewards but keeps them in one row, so a set of reasons marks it
    // with one update. The reasonId is the instance id that Settle passed on.
    std::set<std::string> reasons;
    for (const GrantedReward& reward : granted) reasons.insert(reward.reasonId);
    for (const std::string& reason : reasons)
        call.database.Run("UPDATE league_rewards SET granted = ? WHERE player = ? AND instance = ?",
                          call.now, call.playerId, reason);
    return granted;
}

Json GrantPendingRewards(Call& call, const Json& /*parameters*/) {
    SettleEnded(call);
    return ToJson(Grant(call, std::nullopt));
}

Json GrantPendingReward(Call& call, const Json& parameters) {
    SettleEnded(call);
    const auto reasonId = ReadMember<std::string>(parameters, "reasonId");
    // Grant takes a missing reason to mean all leagues, so a request without one is refused
    // instead of paying everything.
    if (!reasonId || reasonId->empty()) return Refused("Which league's rewards?");
    // Braces are evaluated in the order written, so the rewards are paid before the inventory is
    // read and are already in it.
    GrantedRewardsInfo info{.grantedRewards = Grant(call, reasonId),
                            .inventory = Possessions::Read(call)};
    return ToJson(info);
}

}  // namespace

// Each goes in by Add and not AddCheat, so Find returns it whether cheats are allowed or not. The
// names are what callers ask for, and adding a name again replaces its function.
void AddLeagueFunctions(CloudFunctions& functions) {
    functions.Add("RankPlayerMultiFunction", RankPlayerMulti);
    functions.Add("GetRankingFunction", GetRanking);
    functions.Add("GetGeoRankingFunction", GetGeoRanking);
    functions.Add("GetPlayerInfoFunction", GetPlayerInfo);
    functions.Add("GetPlayerInfosFunction", GetPlayerInfos);
    functions.Add("GrantPendingRewardsFunction", GrantPendingRewards);
    functions.Add("GrantPendingRewardFunction", GrantPendingReward);
}

}  // namespace vusk::server
