#pragma once

#include "backend/friends/IFriendsLeaderboard.h"
#include "platform/engine/Inject.h"
#include "platform/engine/Owner.h"
#include "platform/engine/Routine.h"

namespace vusk {

class BackendClient;
class CoroutineRunner;
class GameController;

/// Keeps the player's scores as two statistics on the backend. A write that fails is tried once
/// more, unless newer scores come first.
class BackendFriendsLeaderboard final : public IFriendsLeaderboard, public Owner {
public:
    void UpdateScore(std::int64_t dailyScore, std::int64_t weeklyScore) override;
    void GetFriendsRanking(HighscoreUpdateDuration updateDuration,
                           std::function<void(const LeaderboardData&)> onDone) override;

private:
    void SendScores(int daily, int weekly, bool mayRetry);

    Inject<BackendClient> backend;
    Inject<CoroutineRunner> coroutineRunner;
    Inject<GameController> gameController;

    RoutineHandle retry;
};

}  // namespace vusk
