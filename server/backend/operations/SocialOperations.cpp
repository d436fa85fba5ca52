/*
 * Keeps a player's statistics and list of friends, and ranks the player among those friends. The
 * leaderboard is worked out from both tables at each request and not stored, so a new score or
 * friend shows in the next one. Befriending works in one direction, which is why each query on
 * friends starts from the calling player's side.
 */
#include "server/backend/Accounts.h"
#include "server/backend/Database.h"
#include "server/backend/Operations.h"
#include "server/backend/Statistics.h"

namespace vusk::server {
namespace {

// For one player; the rows of all of a player's statistics count together.
constexpr int MostStatistics = 100;
// The most that a single request may ask for; further rows are reached through its start position.
constexpr int MostLeaderboardRows = 100;

Outcome<api::PlayerStatisticsResult> GetStatistics(Call& call,
                                                   const api::GetPlayerStatisticsRequest& request) {
    auto statistics = Statistics::GetAll(call);
    // An empty list of names keeps everything. A name that the player has no statistic for is left
    // out of the answer without an error.
    std::erase_if(statistics, [&](const api::StatisticValue& statistic) {
        return !request.names.empty() && std::ranges::count(request.names, statistic.name) == 0;
    });
    return api::PlayerStatisticsResult{std::move(statistics)};
}

Outcome<api::EmptyResult> UpdateStatistics(Call& call,
                                           const api::UpdatePlayerStatisticsRequest& request) {
    for (const auto& statistic : request.statistics) {
        if (!IsName(statistic.name)) return Invalid("A statistic's name is empty or too long");
        Statistics::Set(call, statistic);
    }
    // Checked after the values are set, so only the rows that really exist count, and a new value
    // for an existing statistic does not use up room.
    if (call.database.Number("SELECT count(*) FROM statistics WHERE player = ?", call.playerId) >
        MostStatistics)
        return Invalid(fmt::format("A player has at most {} statistics", MostStatistics));
    return api::EmptyResult{};
}

Outcome<api::FriendsListResult> GetFriends(Call& call,
                                           const api::GetFriendsListRequest& /*request*/) {
    api::FriendsListResult result;
    // Sorted by the row id of the friendship, so friends appear in the order in which they were
    // added.
    auto rows = call.database.Query(
        "SELECT id, display_name FROM friends JOIN players ON id = friend "
        "WHERE player = ? ORDER BY friends.rowid",
        call.playerId);
    while (rows.executeStep())
        result.friends.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getString()});
    return result;
}

/// Friendship is one-sided, like following: the other's list does not change.
Outcome<api::AddFriendResult> AddFriend(Call& call, const api::AddFriendRequest& request) {
    if (request.friendId == call.playerId) return Invalid("Players cannot befriend themselves");
    // Looked up first, so that a friendship is never stored for an id without a profile.
    if (!Accounts::FindProfile(call, request.friendId))
        return BackendError{BackendErrorCode::AccountNotFound, "There is no such player"};
    // Adding the same friend again inserts no row and still succeeds, with `created` false.
    const int added = call.database.Run("INSERT OR IGNORE INTO friends VALUES (?, ?)",
                                        call.playerId, request.friendId);
    return api::AddFriendResult{.created = added > 0};
}

Outcome<api::EmptyResult> RemoveFriend(Call& call, const api::RemoveFriendRequest& request) {
    // Removing someone who is not on the list deletes nothing and succeeds as well.
    call.database.Run("DELETE FROM friends WHERE player = ? AND friend = ?", call.playerId,
                      request.friendId);
    return api::EmptyResult{};
}

/// Whoever has no score in this period stands at 0; of equal scores the earlier ranks higher.
Outcome<api::LeaderboardResult> GetFriendLeaderboard(
    Call& call, const api::GetFriendLeaderboardRequest& request) {
    // Anyone can befriend anyone, so only the scores are shown and not a player's other statistics.
    const auto period = Statistics::CurrentPeriod(call, request.statisticName);
    // A statistic whose current period has no end is not treated as a leaderboard.
    if (!period.end)
        return BackendError{BackendErrorCode::NotFound, "There is no such leaderboard"};
    // Positions count from 0, so a start of 0 with 100 rows is the largest first page and a start
    // of 100 continues it.
    if (request.startPosition < 0 || request.maxResultsCount < 1 ||
        request.maxResultsCount > MostLeaderboardRows)
        return Invalid(fmt::format("Ask for 1 to {} rows, from 0 on", MostLeaderboardRows));

    api::LeaderboardResult result{.version = period.version, .nextReset = period.end};
    // The name and version stand in the join's condition and not in WHERE, which would drop the
    // players who have no score in this period; coalesce then gives them 0. The numbered
    // parameters let the player's id be bound once and used twice. The row id as the last sort key
    // settles remaining ties, so that the order stays the same from one page to the next.
    auto rows = call.database.Query(
        "SELECT id, display_name, coalesce(value, 0) AS score FROM players "
        "LEFT JOIN statistics ON player = id AND name = ?2 AND version = ?3 "
        "WHERE id = ?1 OR id IN (SELECT friend FROM friends WHERE friends.player = ?1) "
        "ORDER BY score DESC, updated, players.rowid LIMIT ?4 OFFSET ?5",
        call.playerId, request.statisticName, period.version, request.maxResultsCount,
        request.startPosition);
    // The position is counted along with the rows: with a start of 20, the first row gets 20 and
    // the next 21. Players with equal scores thus get different positions.
    for (int position = request.startPosition; rows.executeStep(); ++position)
        result.leaderboard.push_back({.playerId = rows.getColumn(0).getString(),
                                      .displayName = rows.getColumn(1).getString(),
                                      .value = rows.getColumn(2).getInt(),
                                      .position = position});
    return result;
}

}  // namespace

// The three queries are marked Reads; updating statistics and adding or removing friends write to
// the database.
void AddSocialOperations(Operations& operations) {
    operations.Add<api::GetPlayerStatisticsRequest>(GetStatistics, Operations::Access::Reads);
    operations.Add<api::UpdatePlayerStatisticsRequest>(UpdateStatistics);
    operations.Add<api::GetFriendsListRequest>(GetFriends, Operations::Access::Reads);
    operations.Add<api::AddFriendRequest>(AddFriend);
    operations.Add<api::RemoveFriendRequest>(RemoveFriend);
    operations.Add<api::GetFriendLeaderboardRequest>(GetFriendLeaderboard,
                                                     Operations::Access::Reads);
}

}  // namespace vusk::server
