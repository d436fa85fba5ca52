/*
 * Plays two games against one server and checks the league tables that each player sees. Coins put
 * into the save are sent with the next ranking, which places both players in the same leagues. The
 * view keeps a fetched table for a while, so tests that need a fresh one first let its age pass
 * the update interval. Most steps are taken from Ann's side, with Ben as the rival, friend and
 * owner of the awkward name.
 */
#include <gmock/gmock.h>

#include "backend/account/IPlayerManager.h"
#include "backend/friends/IFriendList.h"
#include "core/hub/GameController.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/leagues/LeaderboardEntry.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

// If the text were interpreted as markup, the tags would vanish from view. The tests look for the
// string exactly as it stands here.
constexpr const char* MarkupName = "<b>Boss</b><size=300%>!";

/// Two players on one server, in one daily league.
class HighscoreViewTest : public testing::Test {
protected:
    void SetUp() override {
        for (TestWorld* player : {&ann, &ben}) {
            player->Begin();
            player->AddBuilding(BuildingType::Firestation);
            player->Run(1);
        }
        bool isNamed = false;
        // The answer arrives through a callback, so the game has to run before the flag can be
        // checked.
        ben.Get<IPlayerManager>().SetPlayerName(MarkupName, [&](bool done) { isNamed = done; });
        ben.Run(1);
        ASSERT_TRUE(isNamed);
        // Ben is ranked before Ann, so the table he receives does not contain her yet. The first
        // test relies on this when it lets his table grow old.
        Earn(ben, 300);
        Earn(ann, 500);
    }

    // The language is shared by all tests in the process. Resetting it here also covers a test
    // that stops while German is set.
    void TearDown() override { Localization::SetCurrentLanguage("English"); }

    // Rankings go out about once a minute, so 61 seconds are enough for the coins to be sent.
    static void Earn(TestWorld& player, std::int64_t coins) {
        player.Saved().highscoreUpdateCoins += coins;
        player.Run(61);
    }

    HighscoreView& View() { return *ann.Hub().GetHighscoreView(); }

    void Open() {
        ann.TapTerm("MainView/League");
        ann.Run(1);
    }

    // A row without player info keeps its place with an empty name, so an index here matches the
    // one in Entries().
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const LeaderboardEntry* row : View().Entries())
            names.push_back(row->GetPlayerInfo() ? row->GetPlayerInfo()->name : "");
        return names;
    }

    TestWorld ann;
    // Joins Ann's server instead of starting another. Members are initialised in the order of
    // their declaration, so ann has to stay above ben.
    TestWorld ben{ann.server};
};

TEST_F(HighscoreViewTest, BothPlayersSeeEachOtherAndANameFullOfMarkupReadsAsWritten) {
    Open();
    ASSERT_EQ(Names().size(), 2U);
    // The rows are sorted by score: Ann's 500 come before Ben's 300.
    EXPECT_TRUE(View().Entries()[0]->IsSelf());
    EXPECT_EQ(View().Entries()[0]->Score(), 500);
    EXPECT_EQ(View().Entries()[1]->Score(), 300);
    EXPECT_EQ(Names()[1], MarkupName);
    EXPECT_TRUE(ann.Sees(MarkupName));
    ann.Screenshot("highscores-daily");

    ann.TapTerm("League/Weekly");
    ann.Run(1);
    EXPECT_EQ(View().GetLeagueViewType(), LeagueViewType::Weekly);
    EXPECT_EQ(Names().size(), 2U);
    EXPECT_TRUE(ann.Sees("Bronze"));
    ann.Screenshot("highscores-weekly");

    // A ranking answer carries only the player's own entry; the whole table is fetched once the
    // cached one is two minutes old.
    ann.Run(HighscoreView::leagueCacheUpdateInterval + 1);
    for (const auto& [term, type] : {std::pair{"League/Rankings", LeagueViewType::Region},
                                     std::pair{"League/Country", LeagueViewType::Country},
                                     std::pair{"League/World", LeagueViewType::World}}) {
        ann.TapTerm(term);
        ann.Run(1);
        EXPECT_EQ(View().GetLeagueViewType(), type) << term;
        EXPECT_EQ(Names().size(), 2U) << term;
        EXPECT_TRUE(ann.Sees(MarkupName)) << term;
        ann.Screenshot("highscores-" + EnumName(type));
    }
    // The ranking group remembers its tab.
    ann.TapTerm("League/Leagues");
    ann.Run(1);
    EXPECT_EQ(View().GetLeagueViewType(), LeagueViewType::Weekly);
    ann.TapTerm("League/Rankings");
    ann.Run(1);
    // The loop above ended on the world table, so that is the tab to which the group returns.
    EXPECT_EQ(View().GetLeagueViewType(), LeagueViewType::World);

    // Ben sees Ann as well, once the table that he got before she joined has aged.
    ben.Run(HighscoreView::leagueCacheUpdateInterval + 1);
    ben.TapTerm("MainView/League");
    ben.Run(1);
    EXPECT_TRUE(ben.Sees("BlueFastDriver") || ben.Sees(ann.Hub().PlayerName()));
    const auto* benView = ben.Hub().GetHighscoreView();
    ASSERT_EQ(benView->Entries().size(), 2U);
    EXPECT_TRUE(benView->Entries()[1]->IsSelf());
}

TEST_F(HighscoreViewTest, UncommittedCoinsCountAndAFriendsRowOpensHisProfile) {
    // Coins that are not committed yet are added to the player's own row: 500 ranked and 50
    // waiting make 550, in the daily table and among friends alike.
    ann.Get<HighscoreController>().SetUncommittedScore(50);
    bool isFriend = false;
    ann.Get<IFriendList>().Add(ben.PlayerId(), [&](bool done) { isFriend = done; });
    ann.Run(1);
    ASSERT_TRUE(isFriend);
    Open();
    EXPECT_EQ(View().Entries()[0]->Score(), 550);

    ann.TapTerm("League/Friends");
    ann.Run(2);
    // The friends' table lists the player as well, so one friend makes two rows.
    ASSERT_EQ(Names().size(), 2U);
    EXPECT_EQ(View().Entries()[0]->Score(), 550);
    EXPECT_EQ(Names()[1], MarkupName);
    ann.Screenshot("highscores-friends");

    Localization::SetCurrentLanguage("German");
    ann.Run(0.2);
    ann.Screenshot("highscores-friends-German");
    Localization::SetCurrentLanguage("English");
    ann.Run(0.2);

    ann.Tap(View().Entries()[1]);
    ann.Run(2);
    EXPECT_EQ(ann.Get<NavigationGraph>().ActiveNode(), "Avatar");
    EXPECT_TRUE(ann.Hub().IsViewingOtherPlayer());
    EXPECT_TRUE(ann.Sees(MarkupName));
    ann.Screenshot("highscores-profile-of-friend");
}

TEST_F(HighscoreViewTest, ATabChosenWhileATableLoadsGetsItsOwnTable) {
    const std::string weekly =
        ann.Saved().leagueInstanceIds.ValueOr(HighscoreUpdateDuration::Weekly);
    // With the cached table out of date, opening the view has to ask the server, and the next line
    // holds back that answer.
    ann.Run(HighscoreView::leagueCacheUpdateInterval + 1);
    ann.transport.Break("GetRankingFunction", Fault::AnswerHeld, 1);
    Open();
    EXPECT_TRUE(View().IsLoading());
    ann.TapTerm("League/Weekly");
    // Forgets the earlier requests before the held answer is released, so the count below covers
    // only what the view sends afterwards.
    ann.transport.ForgetSent();
    ann.transport.ReleaseHeld();
    ann.Run(1);
    EXPECT_FALSE(View().IsLoading());
    EXPECT_EQ(View().GetLeagueViewType(), LeagueViewType::Weekly);
    // Exactly one request for the weekly league shows that the late daily answer neither took the
    // place of the chosen tab's table nor caused it to be fetched twice.
    EXPECT_EQ(ann.transport.Sent(weekly).size(), 1U);
    EXPECT_EQ(Names().size(), 2U);
}

}  // namespace
}  // namespace vusk::test
