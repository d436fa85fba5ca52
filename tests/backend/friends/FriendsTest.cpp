/*
 * Plays a game against a server that also knows a second player, and checks the friend list, the
 * ranking and the sending of scores. Requests are answered over the following frames, so the tests
 * step or run the game before they look at a result.
 */
#include <gmock/gmock.h>

#include "backend/friends/IFriendList.h"
#include "backend/friends/IFriendsLeaderboard.h"
#include "server/backend/BackendAdmin.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

TEST(FriendsTest, AFriendIsRememberedAndRanked) {
    TestGame game;
    auto admin = (*game.server)->Admin();
    const std::string other = admin.PlayerOfDevice("another device");
    admin.SetStatistic(other, "CoinsDaily", 500);
    game.Play();

    std::vector<bool> answers;
    // Adds the same friend twice: the first answer says new, the second does not.
    for (int i = 0; i < 2; ++i)
        game.Get<IFriendList>().Add(other, [&](bool isNew) { answers.push_back(isNew); });
    // 1LL << 40 is 1099511627776, too large for an int. It must arrive as INT_MAX, not wrapped,
    // and so rank above the friend's 500.
    game.Get<IFriendsLeaderboard>().UpdateScore(1LL << 40, 0);
    game.Step(2);
    EXPECT_THAT(answers, testing::ElementsAre(true, false));

    // Starts again so that the friend and the score have to come from what was stored.
    game.Play();
    LeaderboardData table;
    game.Get<IFriendsLeaderboard>().GetFriendsRanking(HighscoreUpdateDuration::Daily,
                                                      [&](const auto& answer) { table = answer; });
    game.Step(2);
    EXPECT_TRUE(game.Get<IFriendList>().IsFriend(other));
    ASSERT_EQ(table.entries.size(), 2U);
    EXPECT_EQ(table.entries[0].value, INT_MAX);
    EXPECT_EQ(table.entries[1].playerMasterId, other);

    game.Get<IFriendList>().Remove(other, {});
    game.Step(2);
    EXPECT_FALSE(game.Get<IFriendList>().IsFriend(other));
}

TEST(FriendsTest, AFailedScoreIsSentOnceMoreUnlessANewerOneComes) {
    TestGame game;
    game.frameSeconds = 0.2;
    game.Play();
    const auto storedScore = [&] {
        return (*game.server)->Admin().Statistic(game.PlayerId(), "CoinsDaily");
    };

    game.transport.Break("CoinsDaily", Fault::Offline, 1);
    game.Get<IFriendsLeaderboard>().UpdateScore(10, 10);
    game.Run(16);
    EXPECT_EQ(storedScore(), 10);

    game.transport.Break("CoinsDaily", Fault::Offline, 1);
    game.Get<IFriendsLeaderboard>().UpdateScore(20, 20);
    game.Run(5);
    // Comes five seconds after the failed 20. The run that follows leaves time for a retry of the
    // 20, which must not replace the 30.
    game.Get<IFriendsLeaderboard>().UpdateScore(30, 30);
    game.Run(16);
    EXPECT_EQ(storedScore(), 30);
}

}  // namespace
}  // namespace vusk::test
