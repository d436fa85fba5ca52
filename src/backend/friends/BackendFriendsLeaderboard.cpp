/*
 * Writes the day's and the week's coins to the backend as two statistics in one request, and reads
 * either one back as a ranking among friends. Writing and reading share the statistic names but no
 * other state. The retry handle holds the one pending repeat of a failed write.
 */
#include "backend/friends/BackendFriendsLeaderboard.h"

#include "core/hub/GameController.h"
#include "core/startup/CoroutineRunner.h"
#include "foundation/util/CommonExtensions.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/net/BackendClient.h"

namespace vusk {
namespace {

constexpr const char* LeaderboardIdDaily = "CoinsDaily";
constexpr const char* LeaderboardIdWeekly = "CoinsWeekly";
constexpr double RetrySeconds = 15;
constexpr int MostEntries = 100;

// Narrows a score to the int that the statistic takes. The step through double is exact up to
// 2^53, far beyond the int range, so a score that fits an int keeps its value.
int Saturate(std::int64_t score) {
    return Math::Truncate(static_cast<double>(score));
}

}  // namespace

void BackendFriendsLeaderboard::UpdateScore(std::int64_t dailyScore, std::int64_t weeklyScore) {
    // A repeat still waiting holds older scores and would otherwise write them over these.
    retry.Stop();
    SendScores(Saturate(dailyScore), Saturate(weeklyScore), true);
}

void BackendFriendsLeaderboard::SendScores(int daily, int weekly, bool mayRetry) {
    backend->Send(
        this,
        api::UpdatePlayerStatisticsRequest{
            {{LeaderboardIdDaily, daily}, {LeaderboardIdWeekly, weekly}}},
        [](const api::EmptyResult&) { Log::Info("UpdatePlayerStatistics. response: OK"); },
        [=, this](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to update stat: {}", error.Report());
            // The repeat is sent with mayRetry false, so a write goes out at most twice: once now
            // and, if that fails, once 15 seconds later.
            if (!mayRetry) return;
            // Two writes can be under way and both fail. The later failure replaces the earlier
            // one's timer, so only one repeat waits.
            retry.Stop();
            retry = CommonExtensions::InvokeDelayedBySeconds(
                *coroutineRunner, [=, this] { SendScores(daily, weekly, false); }, RetrySeconds);
        });
}

void BackendFriendsLeaderboard::GetFriendsRanking(
    HighscoreUpdateDuration updateDuration, std::function<void(const LeaderboardData&)> onDone) {
    // Any duration other than Daily reads the weekly statistic.
    const bool isDaily = updateDuration == HighscoreUpdateDuration::Daily;
    backend->Send(
        this,
        api::GetFriendLeaderboardRequest{
            .statisticName = isDaily ? LeaderboardIdDaily : LeaderboardIdWeekly,
            .maxResultsCount = MostEntries},
        [onDone](const api::LeaderboardResult& result) {
            LeaderboardData table{result.version, result.nextReset};
            for (const api::LeaderboardRow& row : result.leaderboard)
                table.entries.push_back({row.displayName, row.playerId, row.value, row.position});
            CommonExtensions::InvokeSafe(onDone, table);
        },
        [this, onDone](const BackendError& error) {
            gameController->HandleBannedPlayerError(error);
            Log::Error("Unable to load friends leaderboard: {}", error.Report());
            CommonExtensions::InvokeSafe(onDone, LeaderboardData{});
        });
}

}  // namespace vusk
