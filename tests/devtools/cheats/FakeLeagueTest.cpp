/*
 * Runs the debug league generator and checks who is listed at which rank, with what score, and the
 * single reward paid. A parameter table drives the rank test, while the two TEST_F tests use fixed
 * arguments and must not call GetParam. GoogleTest builds a new fixture for each test, so changes
 * to its fields do not carry over.
 */
#include <gmock/gmock.h>

#include "devtools/cheats/FakeLeague.h"
#include "foundation/config/GameData.h"
#include "progression/leagues/HighscoreUpdateDuration.h"
#include "progression/leagues/LeagueTier.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

struct Case {
    int players;
    int rank;
    // Counted from zero, whereas the asked rank counts from one: rank 6 of 10 lands at index 5. A
    // rank past the league size is capped, so 8 of 3 gives index 2 and a warning.
    std::vector<int> ranks;  // Of the entries, in order.
    int selfIndex;
    bool warns;
};

class FakeLeagueTest : public testing::TestWithParam<Case> {
protected:
    TestEngine engine;
    GameData data = GameData::Shipped();
    PlayerInfo self{.name = "Ada", .playerId = "ADA"};
};

TEST_P(FakeLeagueTest, ThePlayerStandsAtTheAskedRank) {
    const Case& c = GetParam();
    const auto entries = FakeLeague::GenerateRandomPlayerInfo(data, c.players, c.rank, self);
    std::vector<int> ranks;
    for (const auto& entry : entries) ranks.push_back(entry.rank);
    EXPECT_EQ(ranks, c.ranks);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].isSelf, static_cast<int>(i) == c.selfIndex) << i;
        // Names follow the position, so the player uses up a number: with Ada at index 1, the next
        // entry is Player 3.
        EXPECT_EQ(entries[i].player.name,
                  entries[i].isSelf ? "Ada" : "Player " + std::to_string(i + 1));
    }
    EXPECT_EQ(entries.front().score, 10000);
    EXPECT_EQ(LogCapture::Contains("Setting playerRank = playersInLeague"), c.warns);
}

INSTANTIATE_TEST_SUITE_P(Cases, FakeLeagueTest,
                         testing::Values(Case{3, 8, {0, 1, 2}, 2, true},
                                         Case{10, 6, {0, 1, 2, 3, 4, 5}, 5, false},
                                         Case{5, 2, {0, 1, 2, 3, 4}, 1, false},
                                         Case{0, 0, {0}, 0, false}));

TEST_F(FakeLeagueTest, BelowTheTopFiveTheScoreFollowsTheRank) {
    const auto entries = FakeLeague::GenerateRandomPlayerInfo(data, 10, 6, self);
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[2].score, 10000 / 3);
    // The sixth entry divides by 7, giving 1428, while index 2 above divides by 3, giving 3333.
    EXPECT_EQ(entries.back().score, 10000 / 7);
}

TEST_F(FakeLeagueTest, TheLeagueIsNamedAndPaysOneReward) {
    const FakeLeague league =
        FakeLeague::Generate(data, HighscoreUpdateDuration::Weekly, LeagueTier::Gold, 4, 2, self);
    EXPECT_EQ(league.category, "Coins_Weekly");
    EXPECT_EQ(league.instanceId, "Debug_FakeLeague");
    ASSERT_EQ(league.pendingRewards.size(), 1u);
    const GrantedReward& reward = league.pendingRewards.front();
    EXPECT_EQ(reward.reasonId, "Debug_FakeLeague");
    EXPECT_NE(reward.id, "CP");
    const int most = reward.id == "CO" ? 9999 : reward.id == "EM" ? 99 : 9;
    EXPECT_GE(reward.value, 1);
    EXPECT_LE(reward.value, most);
}

}  // namespace
}  // namespace vusk::test
