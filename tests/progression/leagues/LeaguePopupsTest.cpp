/*
 * Opens the two league-end popups in a running test world and checks their rewards, texts and
 * closing against rankings built by hand. Table makes a ranking, Show hands it to the newer popup
 * and lets the world run so that the texts are on screen, and the tests then read the popup and
 * the scene. The older popup is opened without Show because it takes its ranking through another
 * call. Ranks count from 0 in the data and from 1 on screen.
 */
#include <gmock/gmock.h>

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/toolkit/Localization.h"
#include "progression/leagues/HighscoreBadge.h"
#include "progression/leagues/LeaderboardEntry.h"
#include "progression/leagues/PopupLeagueReward.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

/// Ended leagues made up in the test, shown as the league-end flow shows them.
class LeaguePopupsTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    void SetUp() override {
        Begin();
        WaitForMap();
    }

    // The language is set through a static call and one test leaves it on German, so it is put
    // back here for later tests that look for English texts.
    void TearDown() override { Localization::SetCurrentLanguage("English"); }

    /// `players` entries, of which the local player holds `ownRank` (none for -1).
    LeagueRanking Table(int players, int ownRank, std::string category = "V2_Coins_Daily",
                        int tier = 0) {
        LeagueRanking table{.leagueInfo = LeagueInfo{.instanceId = "ended",
                                                     .tier = tier,
                                                     .category = std::move(category),
                                                     .isFinished = true},
                            .leaderboardEntries = std::vector<LeagueRanking::Entry>{}};
        const std::vector<std::string> names{"Mara", "<b>Jonas</b>", "Lea", "Finn", "Noor"};
        for (int rank = 0; rank < players; ++rank) {
            // Ranks start at 0, so an ownRank of -1 matches no entry and the table lacks the
            // player.
            const bool isOwn = rank == ownRank;
            // Names repeat after five: rank 2 is "Lea" and rank 5 is "Mara" again. The player's
            // own entry takes its name from this list too.
            PlayerInfo info{.name = names[static_cast<std::size_t>(rank) % names.size()],
                            .playerId = isOwn ? PlayerId() : fmt::format("other-{}", rank),
                            .customData = PlayerInfoCustomData{.homeBaseCityName = "Lindenau"}};
            table.leaderboardEntries->push_back(
                {.rank = rank, .score = 2000.0 - 100 * rank, .value = info});
        }
        // These are attached whatever ownRank is, so a popup without a reward must have judged by
        // the player's place. The third belongs to another league instance: counted by mistake, it
        // would turn 750 coins into 849.
        table.pendingRewards = {{{.type = RewardType::Currency, .id = "CO", .value = 750}, "ended"},
                                {{.type = RewardType::Currency, .id = "EM", .value = 2}, "ended"},
                                {{.type = RewardType::Currency, .id = "CO", .value = 99}, "other"}};
        return table;
    }

    PopupLeagueV2Reward& Show(const LeagueRanking& table) {
        PopupLeagueV2Reward* popup = Get<PopupHelper>().ShowPopupLeagueV2Reward();
        popup->Initialize(table);
        Run(1);
        return *popup;
    }
};

TEST_F(LeaguePopupsTest, APlaceInTheTopFivePaysTheRewardsOfItsOwnLeague) {
    // Rank 2 is the third place, inside the top five. The table is of tier 0, shown as Bronze when
    // the player is absent, so "Silver" is the tier he rises to.
    PopupLeagueV2Reward& popup = Show(Table(8, 2));
    EXPECT_TRUE(popup.HasReward());
    EXPECT_EQ(popup.BonusData().Coins(), 750);
    EXPECT_EQ(popup.BonusData().EMeralds(), 2);
    EXPECT_TRUE(Sees("You made it into the top five today!"));
    EXPECT_TRUE(Sees("<b>Jonas</b>"));
    EXPECT_TRUE(Sees("Silver"));
    EXPECT_FALSE(Sees("Your result"));
    // The popup is already open, so its texts have to follow a change of language while they are
    // shown.
    Localization::SetCurrentLanguage("German");
    Run(0.2);
    EXPECT_TRUE(Sees("Du bist heute unter den ersten fünf!"));
    Screenshot("league-end-daily-German");
}

TEST_F(LeaguePopupsTest, APlaceBelowTheTopFiveShowsItsOwnRowAndNoReward) {
    PopupLeagueV2Reward& popup = Show(Table(14, 11, "V2_Coins_Weekly", 2));
    EXPECT_FALSE(popup.HasReward());
    EXPECT_TRUE(Sees("Your result"));
    // Rank 11 is shown as place 12. The tier stays at 2, which is "Gold".
    EXPECT_TRUE(Sees("12"));
    EXPECT_TRUE(Sees("Gold"));
    EXPECT_FALSE(Sees("You play on in a new league."));
    Screenshot("league-end-weekly-place-12");
    TapTerm("Common/Continue");
    Run(1);
    EXPECT_EQ(FindInScene<PopupLeagueV2Reward>(), nullptr);
}

TEST_F(LeaguePopupsTest, OnlyThePlacesThatExistAreShownAndTheTopTierRisesNoFurther) {
    // A first place would normally lift the player a tier, but Diamond has none above it and is
    // shown again.
    Show(Table(3, 0, "V2_Coins_Daily", static_cast<int>(LeagueTier::Diamond)));
    EXPECT_TRUE(Sees("Diamond"));
    EXPECT_TRUE(Sees("Lea"));
    // "Finn" is the fourth name of the list, so with three entries his absence shows that no
    // fourth row is filled.
    EXPECT_FALSE(Sees("Finn"));
    Screenshot("league-end-diamond");
}

TEST_F(LeaguePopupsTest, ATableWithoutThePlayerShowsNoPlaceOfHis) {
    PopupLeagueV2Reward& popup = Show(Table(5, -1));
    EXPECT_FALSE(popup.HasReward());
    EXPECT_TRUE(Sees("Your result"));
    EXPECT_TRUE(Sees("Bronze"));
    EXPECT_FALSE(Sees("You made it into the top five today!"));
}

TEST_F(LeaguePopupsTest, TheFirstSystemsPopupShowsThePodiumAndTheNextTier) {
    PopupLeagueReward* popup = Get<PopupHelper>().ShowPopupLeagueReward();
    ASSERT_NE(popup, nullptr);
    Run(0.1);
    // Rank 1 in tier 1 rises to tier 2, hence "Gold" below. The weekly duration is read from the
    // category.
    popup->SetLeagueRanking(Table(6, 1, "Coins_Weekly", 1));
    Run(1);
    EXPECT_EQ(popup->BonusData().Coins(), 750);
    EXPECT_EQ(popup->LeagueCategory(), HighscoreUpdateDuration::Weekly);
    EXPECT_TRUE(Sees("Your weekly league is over"));
    EXPECT_TRUE(Sees("Gold"));
    // Rank 1 is the local player, so his row may carry the name from the table or the one the hub
    // knows.
    EXPECT_TRUE(Sees("<b>Jonas</b>") || Sees(Hub().PlayerName()));
    Screenshot("league-end-first-system");
    TapTerm("Common/Collect");
    Run(1);
    EXPECT_EQ(FindInScene<PopupLeagueReward>(), nullptr);
}

TEST_F(LeaguePopupsTest, HomeBasesCountTheOtherCities) {
    // The number includes the city that is named: 3 gives "+2 more", and 1 leaves just the name
    // with its trailing space.
    EXPECT_EQ(LeaderboardEntry::GetHomeBaseDisplayString("Bern", 1), "Bern ");
    EXPECT_EQ(LeaderboardEntry::GetHomeBaseDisplayString("Bern", 3), "Bern +2 more");
    EXPECT_EQ(LeaderboardEntry::GetHomeBaseDisplayString("", std::nullopt), " ");
}

}  // namespace
}  // namespace vusk::test
