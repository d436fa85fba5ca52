#include <gmock/gmock.h>

#include "core/hub/GameController.h"
#include "platform/toolkit/Localization.h"
#include "progression/leagues/HighscoreBadge.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/HighscoreView.h"
#include "progression/leagues/LeaderboardEntry.h"
#include "progression/leagues/LeagueEndController.h"
#include "progression/leagues/PopupLeagueV2Reward.h"
#include "progression/login_bonus/LoginBonus2Display.h"
#include "progression/login_bonus/PopupCollectLoginReward.h"
#include "progression/login_bonus/PopupLoginBonus2.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/records/PlayerOperation.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/TestWorld.h"
#include "ui/popups/VuskPopup.h"
#include "world/operations/SceneOperation.h"

namespace vusk::test {
namespace {

using enum HighscoreUpdateDuration;

class LeagueGameTest : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    void SetUp() override {
        Begin();
        AddBuilding(BuildingType::Firestation);
        Run(1);
    }

    /// Collects coins as an operation's reward does, and waits for the next ranking.
    void Earn(std::int64_t coins, double seconds = HighscoreInterval) {
        Saved().highscoreUpdateCoins += coins;
        Get<HighscoreController>().SetUncommittedScore(
            Get<HighscoreController>().UncommittedScore() + coins);
        Run(seconds);
    }

    std::string DailyLeague() { return Saved().leagueInstanceIds.ValueOr(Daily); }

    PopupLeagueV2Reward* Popup() { return FindInScene<PopupLeagueV2Reward>(); }

    /// The daily rank on the map's badge, or none while it hides.
    std::optional<std::string> Badge() {
        for (HighscoreBadge* badge : FindAllInScene<HighscoreBadge>())
            if (badge->isVisible())
                for (QQuickItem* item : FindAllBelow<QQuickItem>(*badge))
                    if (item->isVisible() && item->property("text").isValid())
                        return item->property("text").toString().toStdString();
        return std::nullopt;
    }

    std::int64_t Coins() { return Saved().inventory.GetCurrencyAmount(CurrencyType::Coins); }

    /// A new day brings the login bonus as well. Its calendar was opened first, so it stands in
    /// front of the league's end, which waits behind it. The player collects it as it asks:
    /// today's tile, then the collect popup that takes the calendar's place.
    void CollectTheLoginBonus() {
        auto* calendar = FindInScene<PopupLoginBonus2>();
        ASSERT_NE(calendar, nullptr);
        LoginBonus2Display* today = nullptr;
        ASSERT_TRUE(RunUntil(
            [&] {
                today = nullptr;
                for (auto* tile : FindAllInScene<LoginBonus2Display>())
                    if (tile->IsToday()) today = tile;
                return today && CanTap(*today);
            },
            20));
        if (PopupLeagueV2Reward* popup = Popup()) EXPECT_FALSE(popup->IsVisible());
        Tap(today);
        Run(0.5);
        ASSERT_NE(FindInScene<PopupCollectLoginReward>(), nullptr);
        if (PopupLeagueV2Reward* popup = Popup()) EXPECT_FALSE(popup->IsVisible());
        ASSERT_TRUE(RunUntil([this] {
            QQuickItem* collect = FindItem("collect");
            return collect && CanTap(*collect);
        }));
        Tap(FindItem("collect"));
        Run(2);
        EXPECT_EQ(FindInScene<PopupLoginBonus2>(), nullptr);
        EXPECT_EQ(FindInScene<PopupCollectLoginReward>(), nullptr);
    }

    /// Earns a reward in a daily league, whose end, after midnight and the login bonus, offers
    /// it: answers the league and the reward.
    void EndALeagueWithAReward(std::string& league, Costs& reward) {
        Earn(800);
        league = DailyLeague();
        Restart(TimeSpan::FromHours(15));
        Run(2);
        ASSERT_NO_FATAL_FAILURE(CollectTheLoginBonus());
        ASSERT_NE(Popup(), nullptr);
        reward = Popup()->BonusData();
        ASSERT_GT(reward.Coins(), 0);
    }

    /// The texts that are whole numbers, with or without separators of thousands.
    std::vector<std::int64_t> ShownNumbers() {
        std::vector<std::int64_t> numbers;
        for (const std::string& text : VisibleTexts()) {
            std::string digits;
            bool isNumber = !text.empty();
            for (const char c : text) {
                if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
                else isNumber = isNumber && (c == ',' || c == '.');
            }
            if (isNumber && !digits.empty()) numbers.push_back(std::stoll(digits));
        }
        return numbers;
    }

    static constexpr double HighscoreInterval = 61;
};

TEST_F(LeagueGameTest, CoinsAreSubmittedAndPutBackWhenTheCallFails) {
    transport.Break("RankPlayerMultiFunction", Fault::Offline, 1);
    Earn(500, 30);
    EXPECT_EQ(Saved().highscoreUpdateCoins, 500);
    EXPECT_TRUE(DailyLeague().empty());

    Earn(20);
    EXPECT_EQ(Saved().highscoreUpdateCoins, 0);
    EXPECT_EQ(Get<HighscoreController>().UncommittedScore(), 0);
    ASSERT_FALSE(DailyLeague().empty());
    EXPECT_EQ(Saved().dailyScore, 520);
    EXPECT_EQ(Saved().dailyRank, 0);
    EXPECT_FALSE(Saved().leagueInstanceIds.ValueOr(Weekly).empty());
    EXPECT_TRUE(Get<HighscoreController>().FindRankingInstanceId("Global").has_value());
    EXPECT_TRUE(Get<HighscoreController>().FindRankingInstanceId("United Kingdom").has_value());
}

TEST_F(LeagueGameTest, AnOperationCollectedJustBeforeTheGameEndsCountsOnce) {
    AddUnit(Building());
    std::int64_t earned = 0;
    const auto backendScore = [this](HighscoreUpdateDuration duration) {
        return server->Admin().LeagueScore(PlayerId(), Saved().leagueInstanceIds.ValueOr(duration));
    };
    for (const Fault fault : {Fault::None, Fault::Offline, Fault::ServerError}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // A ranking, after which the next is a minute away.
        Earn(300, 0);
        ASSERT_TRUE(RunUntil([this] { return Saved().highscoreUpdateCoins == 0; }, 70));
        earned += 300;
        SceneOperation& operation = AddOperation(At(120, 60));
        Run(1);
        operation.playerOperation->coinReward = 50;
        operation.playerOperation->state = PlayerOperationState::Finished;
        const std::int64_t coins = operation.GetTotalRewards().ValueOr(CurrencyType::Coins);
        ASSERT_GT(coins, 0);
        operation.CollectReward();
        earned += coins;
        // Its reward is verified and saved; the next ranking is still half a minute away.
        Run(20);
        ASSERT_EQ(Saved().highscoreUpdateCoins, coins);

        // The game is ended, as the desktop's close button or a signal ends it: it goes to the
        // background, and quits once the answers on their way have arrived.
        if (fault != Fault::None) transport.Break("RankPlayerMultiFunction", fault, 1);
        const std::string daily = DailyLeague();
        GetEngine().SetInBackground(true);
        Step(10);
        GetEngine().OnApplicationQuit();
        Kill();
        EXPECT_EQ(server->Admin().LeagueScore(PlayerId(), daily),
                  fault == Fault::None ? earned : earned - coins);

        // Whatever the backend did not count goes with the next start, and only that.
        Play();
        ASSERT_TRUE(RunUntil([this] { return Saved().highscoreUpdateCoins == 0; }, 20));
        Run(1);
        EXPECT_EQ(Saved().dailyScore, earned);
        EXPECT_EQ(backendScore(Daily), earned);
        EXPECT_EQ(backendScore(Weekly), earned);
    }
    Restart();
    Earn(1);
    EXPECT_EQ(backendScore(Daily), earned + 1);
    EXPECT_EQ(backendScore(Weekly), earned + 1);
    EXPECT_EQ(Saved().dailyScore, earned + 1);
}

TEST_F(LeagueGameTest, APlayerWhoseCoinsWaitSeesThatHeHasNoLeagueYet) {
    transport.Break("RankPlayerMultiFunction", Fault::Offline);
    Earn(40);
    WaitForMap();
    TapTerm("MainView/League");
    Run(1);
    EXPECT_TRUE(Sees("No league yet"));
    EXPECT_TRUE(Sees("Your coins wait to be sent"));
    Screenshot("highscores-no-league");
}

TEST_F(LeagueGameTest, ADailyTableWithoutThePlayerGivesHimNoPlace) {
    transport.Answer("RankPlayerMultiFunction", [this](const HttpRequest& request) {
        HttpResponse response = (*server)->Handle(request);
        auto body = ParseJson(response.body);
        for (Json& table : (*body)["Data"]["FunctionResult"])
            table["LeaderboardEntries"] = Json::array();
        response.body = DumpJson(*body);
        return response;
    });
    Earn(300);
    EXPECT_FALSE(DailyLeague().empty());
    EXPECT_EQ(Saved().dailyRank, -1);
    EXPECT_EQ(Saved().dailyScore, 0);
    Restart();
    EXPECT_EQ(Badge(), std::nullopt);
}

TEST_F(LeagueGameTest, OnAServerWithRivalsASoloPlayerHasCompany) {
    server->options.hasLeagueRivals = true;
    server->Restart();
    Earn(900);
    WaitForMap();
    TapTerm("MainView/League");
    Run(1);
    EXPECT_EQ(Hub().GetHighscoreView()->Entries().size(), 10U);
    Screenshot("highscores-rivals");

    // Her profile tells the score of her day that the table shows.
    const auto& entries = Hub().GetHighscoreView()->Entries();
    const auto rival = std::ranges::find_if(entries, [](auto* row) { return !row->IsSelf(); });
    ASSERT_NE(rival, entries.end());
    const auto score = static_cast<std::int64_t>((*rival)->Score());
    ASSERT_GT(score, 0);
    Tap(*rival);
    Run(2);
    const std::vector<std::int64_t> shown = ShownNumbers();
    // She earns on, a coin in half a minute or so, since the table came with the last ranking.
    EXPECT_TRUE(std::ranges::any_of(shown, [score](std::int64_t number) {
        return number >= score && number <= score + 5;
    })) << score;
    Screenshot("profile-rival");
    Localization::SetCurrentLanguage("German");
    Run(0.5);
    Screenshot("profile-rival-de");
    Localization::SetCurrentLanguage("English");
}

TEST_F(LeagueGameTest, AnInvalidLeagueVersionSendsNothing) {
    server->Admin().SetTitleData("LeagueVersion", "2");
    Restart();
    Earn(300);
    EXPECT_EQ(Saved().highscoreUpdateCoins, 300);
    EXPECT_TRUE(DailyLeague().empty());
}

TEST_F(LeagueGameTest, ALeagueEndPromotesAndPaysAsTheBackendSays) {
    WaitForMap();
    EXPECT_EQ(Badge(), std::nullopt);
    Earn(800);
    const std::string league = DailyLeague();
    ASSERT_FALSE(league.empty());
    EXPECT_EQ(Badge(), "1");
    Screenshot("league-badge");

    // Past midnight the league has ended, and its end is shown after the next start.
    Restart(TimeSpan::FromHours(15));
    Run(2);
    ASSERT_NO_FATAL_FAILURE(CollectTheLoginBonus());
    const std::int64_t coins = Coins();
    PopupLeagueV2Reward* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->HasReward());
    EXPECT_TRUE(Sees("You made it into the top five today!"));
    EXPECT_TRUE(Sees(EnumName(LeagueTier::Silver)));
    EXPECT_EQ(Saved().dailyRank, -1);
    EXPECT_EQ(Saved().lastFinishedDailyLeagueId, league);
    Screenshot("league-end-daily");

    const std::int64_t reward = popup->BonusData().Coins();
    EXPECT_GT(reward, 0);
    TapTerm("Common/Collect");
    Run(3);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Coins(), coins + reward);
    EXPECT_EQ(server->Admin().Balance(PlayerId(), "CO"), Coins());
    EXPECT_TRUE(Get<LeagueEndController>().IsConfirmed(league));
    EXPECT_EQ(Badge(), std::nullopt);

    // Nothing is shown twice, and the next day's league is a tier higher.
    Run(HighscoreInterval);
    EXPECT_EQ(Popup(), nullptr);
    Earn(10);
    EXPECT_NE(DailyLeague(), league);
    EXPECT_EQ(Saved().dailyTier, LeagueTier::Silver);
    EXPECT_TRUE(Saved().IsRankedInNewDailyLeague());
    EXPECT_EQ(Badge(), "1");
}

// A grant that meets a fault: the backend may or may not have paid. It is sent again until it is
// answered, and the device then shows what the backend holds, paid once, without the league's end
// being offered again.
struct GrantTrouble {
    const char* name;
    Fault fault;
    bool endsTheGame = false;
};

void PrintTo(const GrantTrouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

class LostGrantTest : public LeagueGameTest, public testing::WithParamInterface<GrantTrouble> {};

TEST_P(LostGrantTest, IsPaidOnceAndReachesTheDeviceWithoutASecondOffer) {
    std::string league;
    Costs reward;
    ASSERT_NO_FATAL_FAILURE(EndALeagueWithAReward(league, reward));
    const auto onTheBackend = [this](const char* code) {
        return server->Admin().Balance(PlayerId(), code);
    };
    const int coins = onTheBackend("CO");
    const int emeralds = onTheBackend("EM");

    transport.Break("GrantPendingRewardFunction", GetParam().fault, 1);
    TapTerm("Common/Collect");
    Run(1);
    if (GetParam().endsTheGame) {
        transport.DropHeld();
        Kill();
        Play();
    }
    // A grant without an answer goes again 5 seconds later, or at the start.
    Run(LeagueEndController::checkIntervalSeconds + 15);

    EXPECT_EQ(Popup(), nullptr) << "offered again";
    EXPECT_EQ(onTheBackend("CO"), coins + reward.Coins());
    EXPECT_EQ(onTheBackend("EM"), emeralds + reward.Get(CurrencyType::EMeralds));
    EXPECT_EQ(Coins(), onTheBackend("CO"));
    EXPECT_EQ(Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds), onTheBackend("EM"));
    EXPECT_EQ(Saved().collectedLeagueRewards.Find(league), nullptr);
    EXPECT_TRUE(Saved().sentRequests.empty());
    EXPECT_TRUE(transport.Sent("GrantPendingRewardFunction").size() >= 2U);
}

const GrantTrouble GrantTroubles[] = {
    {.name = "Offline", .fault = Fault::Offline},
    {.name = "AnswerLost", .fault = Fault::AnswerLost},
    {.name = "AnswerLostThenKilled", .fault = Fault::AnswerLost, .endsTheGame = true},
    {.name = "KilledInFlight", .fault = Fault::AnswerHeld, .endsTheGame = true},
    {.name = "KilledBeforeItArrives", .fault = Fault::NoAnswer, .endsTheGame = true},
};

INSTANTIATE_TEST_SUITE_P(, LostGrantTest, testing::ValuesIn(GrantTroubles),
                         testing::PrintToStringParamName());

// Another player who played on this device kept a grant of the same league, which waits here for
// them: this player's grant is kept and paid all the same.
TEST_F(LeagueGameTest, AGrantThatAnotherPlayerKeepsHereLeavesThisPlayersToBePaid) {
    std::string league;
    Costs reward;
    ASSERT_NO_FATAL_FAILURE(EndALeagueWithAReward(league, reward));
    const int coins = server->Admin().Balance(PlayerId(), "CO");
    Saved().sentRequests.push_back({.requestId = "a grant of another player",
                                    .kind = "GrantLeagueRewards",
                                    .parameters = {{"instanceId", league}, {"category", Daily}},
                                    .playerId = "another player"});

    TapTerm("Common/Collect");
    Run(LeagueEndController::checkIntervalSeconds + 15);

    EXPECT_EQ(server->Admin().Balance(PlayerId(), "CO"), coins + reward.Coins());
    ASSERT_EQ(Saved().sentRequests.size(), 1U);
    EXPECT_EQ(Saved().sentRequests[0].playerId, "another player");
}

// An older game kept the leagues whose rewards it collected apart, and ended before the grant went:
// the grant goes once, and the league's end is not offered again.
TEST_F(LeagueGameTest, ALeagueThatAnOlderFileCollectedIsPaidOnceWithoutASecondOffer) {
    std::string league;
    Costs reward;
    ASSERT_NO_FATAL_FAILURE(EndALeagueWithAReward(league, reward));
    const int coins = server->Admin().Balance(PlayerId(), "CO");

    Saved().collectedLeagueRewards[league] = HighscoreUpdateDuration::Daily;
    Hub().Save({}, SaveTarget::LocalOnly);
    Kill();
    Play();
    Run(LeagueEndController::checkIntervalSeconds + 15);

    EXPECT_EQ(Popup(), nullptr) << "offered again";
    EXPECT_EQ(server->Admin().Balance(PlayerId(), "CO"), coins + reward.Coins());
    EXPECT_EQ(Coins(), server->Admin().Balance(PlayerId(), "CO"));
    EXPECT_TRUE(Saved().collectedLeagueRewards.empty());
    EXPECT_TRUE(Saved().sentRequests.empty());
    EXPECT_EQ(transport.Sent("GrantPendingRewardFunction").size(), 1U);
}

TEST_F(LeagueGameTest, AFailedEndCheckKeepsTheLeagueWatched) {
    Earn(100);
    const std::string league = DailyLeague();
    transport.Break("GetRankingFunction", Fault::Offline, 1);
    Restart(TimeSpan::FromHours(15));
    Run(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_THAT(Saved().leagueEndInfos,
                testing::Contains(testing::Field(&LeagueEndInfo::instanceId, league)));
    Run(LeagueEndController::checkIntervalSeconds);
    EXPECT_NE(Popup(), nullptr);
}

TEST_F(LeagueGameTest, AWeeklyLeagueEndKeepsTheDailyScore) {
    Earn(100);
    const std::string weekly = Saved().leagueInstanceIds.ValueOr(Weekly);
    // From Wednesday morning to Monday.
    Restart(TimeSpan::FromDays(4) + TimeSpan::FromHours(15));
    Run(2);
    ASSERT_NO_FATAL_FAILURE(CollectTheLoginBonus());
    std::vector<std::string> shown;
    for (int popups = 0; PopupLeagueV2Reward* popup = Popup(); ++popups) {
        ASSERT_LT(popups, 3);
        if (popup->LeagueCategory() == Weekly) {
            EXPECT_TRUE(Sees("Your weekly league is over"));
            Screenshot("league-end-weekly");
        }
        shown.push_back(EnumName(popup->LeagueCategory()));
        TapTerm("Common/Collect");
        Run(LeagueEndController::checkIntervalSeconds);
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Daily", "Weekly"));
    EXPECT_TRUE(Get<LeagueEndController>().IsConfirmed(weekly));
    EXPECT_EQ(Saved().dailyRank, -1);
}

}  // namespace
}  // namespace vusk::test
