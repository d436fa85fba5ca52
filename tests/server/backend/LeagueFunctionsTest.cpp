/*
 * Plays league seasons against a test server by calling its functions as players do: scores are
 * signed and ranked, tables read, rewards granted. A Ranker wraps these calls, and the instance id
 * in the answer to Rank is the key for later calls to Ranking and Grant. Seasons end only because
 * a test moves server.clock, which starts on 13 May 2026 at 09:00 UTC. The LeagueRivalsTest cases
 * switch on rivals, which fill up the table of a lone player.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "map/location/ContinentHelper.h"
#include "platform/base/Files.h"
#include "platform/base/Text.h"
#include "progression/leagues/LeagueRecords.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

constexpr const char* Daily = "V2_Coins_Daily";
constexpr const char* Weekly = "V2_Coins_Weekly";

/// A player who ranks himself by calling the functions as the game does.
struct Ranker : TestCaller {
    // Sets the display name at once, so that it is already known when the first score is ranked.
    Ranker(TestServer& server, std::string device, std::string name)
        : TestCaller(server, std::move(device)) {
        Ask(api::UpdateDisplayNameRequest{.displayName = std::move(name)});
    }

    // Builds a signed request that the backend accepts. Changing the score afterwards breaks the
    // signature, whereas returnRanking can still be changed, as the tests below do. Every request
    // carries the same coordinates, so all Rankers are neighbours.
    RankPlayerRequest Request(std::int64_t score, std::string category,
                              std::string area = "Europe") const {
        RankPlayerRequest request{.score = score,
                                  .category = std::move(category),
                                  .area = std::move(area),
                                  .geolocation = {.longitude = 8.54, .latitude = 47.37}};
        request.playerInfo.customData.emplace().homeBaseCityName = "Zürich";
        // Comes last, because the hash is calculated from the request as it stands at this point.
        request.hash = request.CalculateHash(playerId, settings.Get("rankingSecret"));
        return request;
    }

    // Answers with one ranking per request, in the order of the requests. The helpers use EXPECT
    // because ASSERT cannot be used in a function that returns a value; on a failure they return
    // what was read so far.
    std::vector<LeagueRanking> Rank(std::vector<RankPlayerRequest> requests) {
        std::vector<LeagueRanking> rankings;
        EXPECT_TRUE(FromJson(Execute("RankPlayerMultiFunction", {{"request", ToJson(requests)}}),
                             rankings));
        return rankings;
    }

    // Reads a league's table without adding a score. An unknown or expired league still gives an
    // answer that can be parsed, but the ranking is then not valid.
    LeagueRanking Ranking(const std::string& instanceId) {
        LeagueRanking ranking;
        EXPECT_TRUE(
            FromJson(Execute("GetRankingFunction", {{"leagueInstanceId", instanceId}}), ranking));
        return ranking;
    }

    // The reward is claimed by the id of the league instance that it was earned in, the same id
    // that stands as reasonId in the pending rewards.
    GrantedRewardsInfo Grant(const std::string& instanceId) {
        GrantedRewardsInfo info;
        EXPECT_TRUE(
            FromJson(Execute("GrantPendingRewardFunction", {{"reasonId", instanceId}}), info));
        return info;
    }
};

class LeagueFunctionsTest : public testing::Test {
protected:
    TestServer server;
    Ranker ann{server, "ann", "Ann"};
    // The markup is there to show that names come back exactly as they were set.
    Ranker ben{server, "ben", "<b>Ben</b>"};
};

TEST_F(LeagueFunctionsTest, PlayersOnOneServerShareALeagueAndItsScoresAddUp) {
    const auto first = ann.Rank({ann.Request(100, Daily), ann.Request(100, Weekly)});
    ASSERT_EQ(first.size(), 2U);
    ann.Rank({ann.Request(50, Daily), ann.Request(50, Weekly)});
    // 120 lies between ann's larger single score and her sum. Had the backend kept only her latest
    // score (50) or her best (100), ben would lead; only 100 + 50 = 150 puts her first.
    const auto answer = ben.Rank({ben.Request(120, Daily)});
    ASSERT_EQ(answer.size(), 1U);
    const LeagueRanking& table = answer[0];
    ASSERT_TRUE(table.IsValid());
    EXPECT_EQ(table.InstanceId(), first[0].InstanceId());
    // One call ranked both categories, but each has a league of its own.
    EXPECT_NE(first[0].InstanceId(), first[1].InstanceId());
    EXPECT_EQ(table.leagueInfo->category, Daily);
    EXPECT_EQ(table.leagueInfo->area, "Europe");
    // A daily season ends at the next midnight UTC, 15 hours after the start of the test.
    EXPECT_EQ(table.leagueInfo->seasonsEndsAt, DateTime::Utc(2026, 5, 14, 0, 0, 0));

    ASSERT_EQ(table.Entries().size(), 2U);
    const auto* annEntry = table.FindEntry(ann.playerId);
    const auto* benEntry = table.FindEntry(ben.playerId);
    // FindEntry gives a pointer that is null for a player who is not in the table, so this must
    // hold before the entries are read.
    ASSERT_TRUE(annEntry && benEntry);
    EXPECT_EQ(annEntry->rank, 0);
    EXPECT_EQ(annEntry->score, 150);
    EXPECT_EQ(annEntry->value.name, "Ann");
    EXPECT_EQ(annEntry->value.customData->homeBaseCityName, "Zürich");
    EXPECT_EQ(benEntry->rank, 1);
    EXPECT_EQ(benEntry->value.name, "<b>Ben</b>");
}

TEST_F(LeagueFunctionsTest, ARequestThatIsNotTheGamesChangesNothing) {
    // Signed for 100 and then raised, so the hash no longer fits. The other two are signed
    // correctly and must be refused for their content: a negative score and an unknown category.
    auto forged = ann.Request(100, Daily);
    forged.score = 100000;
    auto falling = ann.Request(-50, Daily);
    auto unknown = ann.Request(10, "Coins_Monthly");
    for (const RankPlayerRequest& request : {forged, falling, unknown}) {
        const Json answer =
            ann.Execute("RankPlayerMultiFunction", {{"request", {ToJson(request)}}});
        EXPECT_EQ(answer["success"], false) << request.category;
    }
    const auto honest = ann.Rank({ann.Request(10, Daily)});
    // Exactly the honest score: had the forged one counted too, the sum would be 100,010, and with
    // the falling one it would be -40.
    EXPECT_EQ(honest.at(0).FindEntry(ann.playerId)->score, 10);
}

TEST_F(LeagueFunctionsTest, ARankingAnswersOnlyTheOwnEntryWhenNoTableIsAskedFor) {
    // Ben's higher score comes first, so that ann's rank differs from her place in the shortened
    // answer.
    ben.Rank({ben.Request(500, "V2_Rank_Weekly", "Global")});
    auto request = ann.Request(20, "V2_Rank_Weekly", "Global");
    request.returnRanking = false;
    const LeagueRanking own = ann.Rank({request}).at(0);
    ASSERT_EQ(own.Entries().size(), 1U);
    EXPECT_EQ(own.Entries()[0].value.playerId, ann.playerId);
    // The only entry returned still carries the rank within the whole league, second behind ben,
    // and not its position in the list.
    EXPECT_EQ(own.Entries()[0].rank, 1);
    EXPECT_EQ(ann.Ranking(own.InstanceId()).Entries().size(), 2U);
}

TEST_F(LeagueFunctionsTest, ASeasonEndPromotesTheBestAndPaysItsRewardOnce) {
    const std::string daily = ann.Rank({ann.Request(300, Daily)}).at(0).InstanceId();
    ben.Rank({ben.Request(100, Daily)});
    EXPECT_FALSE(ann.Ranking(daily).leagueInfo->isFinished);
    EXPECT_TRUE(ann.Ranking(daily).pendingRewards.empty());

    // From 09:00 this leads to one second past midnight, just beyond the end of the daily season.
    server.clock.Advance(TimeSpan::FromHours(15) + TimeSpan::FromSeconds(1));
    const LeagueRanking ended = ann.Ranking(daily);
    ASSERT_TRUE(ended.leagueInfo->isFinished);
    ASSERT_EQ(ended.pendingRewards.size(), 2U);
    EXPECT_EQ(ended.pendingRewards[0].reasonId, daily);
    EXPECT_EQ(ended.pendingRewards[0].id, "CO");
    // The amount is taken from the answer instead of being written down here, so the test holds
    // for any positive reward.
    const int reward = ended.pendingRewards[0].value;
    EXPECT_GT(reward, 0);

    // Read after the season has ended but before the grant: the reward is paid by the claim, not
    // by the end of the season.
    const int before = server.Admin().Balance(ann.playerId, "CO");
    EXPECT_EQ(ann.Grant(daily).grantedRewards.size(), 2U);
    // A repeated claim grants nothing but still brings the inventory, whose balance contains the
    // one reward already paid.
    const GrantedRewardsInfo again = ann.Grant(daily);
    EXPECT_TRUE(again.grantedRewards.empty());
    EXPECT_EQ(server.Admin().Balance(ann.playerId, "CO"), before + reward);
    ASSERT_TRUE(again.inventory);
    EXPECT_EQ(again.inventory->virtualCurrency.ValueOr("CO"), before + reward);

    // Both were in the top three, so both play on a tier higher.
    const LeagueRanking next = ann.Rank({ann.Request(1, Daily)}).at(0);
    EXPECT_NE(next.InstanceId(), daily);
    EXPECT_EQ(next.leagueInfo->tier, 1);
    // It is now just after midnight on 14 May, so the new season runs until the following
    // midnight.
    EXPECT_EQ(next.leagueInfo->seasonsEndsAt, DateTime::Utc(2026, 5, 15, 0, 0, 0));
}

TEST_F(LeagueFunctionsTest, AnEndedLeagueIsReadableForSixtyDays) {
    const std::string weekly = ann.Rank({ann.Request(300, Weekly)}).at(0).InstanceId();
    // The weekly season ends on 18 May at midnight, so the sixty days do not count from the
    // ranking. This step reaches 12 July at 09:00, 55 days after the end; the next one reaches 18
    // July, 61 days after it.
    server.clock.Advance(TimeSpan::FromDays(60));
    ann.LogIn();
    EXPECT_TRUE(ann.Ranking(weekly).IsValid());
    server.clock.Advance(TimeSpan::FromDays(6));
    ann.LogIn();
    EXPECT_FALSE(ann.Ranking(weekly).IsValid());
    EXPECT_FALSE(ann.Ranking("no such league").IsValid());
}

TEST_F(LeagueFunctionsTest, ProfilesAndPlayersNearbyAreAnswered) {
    ann.Rank({ann.Request(40, Weekly)});
    ben.Rank({ben.Request(60, Weekly)});
    PlayerInfo info;
    ASSERT_TRUE(FromJson(ann.Execute("GetPlayerInfoFunction", {{"playerId", ben.playerId}}), info));
    EXPECT_EQ(info.name, "<b>Ben</b>");
    EXPECT_EQ(info.playerId, ben.playerId);
    // An unknown player is answered with null and not with an error.
    EXPECT_TRUE(ann.Execute("GetPlayerInfoFunction", {{"playerId", "nobody"}}).is_null());

    GeoRanking nearby;
    ASSERT_TRUE(FromJson(ann.Execute("GetGeoRankingFunction",
                                     {{"area", "Europe"}, {"category", Weekly}, {"radius", 1000}}),
                         nearby));
    // Both players ranked from the same coordinates, so the radius cannot shut either of them out.
    ASSERT_EQ(nearby.entries.size(), 2U);
    EXPECT_EQ(nearby.leagueInfo->seasonsEndsAt, DateTime::Utc(2026, 5, 18, 0, 0, 0));
}

TEST(LeagueRivalsTest, ASoloPlayerMeetsRivalsWhoseScoresGrowOverTheDay) {
    TestServer server;
    // The option is set before the restart, and the player is created only afterwards, so that she
    // meets a server that already has rivals.
    server.options.hasLeagueRivals = true;
    server.Restart();
    Ranker ann{server, "ann", "Ann"};
    const LeagueRanking morning = ann.Rank({ann.Request(10, Daily)}).at(0);
    // Ann and nine rivals.
    ASSERT_EQ(morning.Entries().size(), 10U);
    server.clock.Advance(TimeSpan::FromHours(6));
    const LeagueRanking afternoon = ann.Ranking(morning.InstanceId());
    // Ann earns nothing more, so any growth of the total is the rivals'. The sum is compared
    // because a single rival need not have earned anything in these six hours.
    double morningTotal = 0;
    double afternoonTotal = 0;
    for (const auto& entry : morning.Entries()) morningTotal += entry.score;
    for (const auto& entry : afternoon.Entries()) afternoonTotal += entry.score;
    EXPECT_GT(afternoonTotal, morningTotal);
    for (const auto& entry : afternoon.Entries()) EXPECT_FALSE(entry.value.name.empty());
}

TEST(LeagueRivalsTest, ARivalsProfileTellsWhatSheHasEarnedToday) {
    TestServer server;
    server.options.hasLeagueRivals = true;
    server.Restart();
    Ranker ann{server, "ann", "Ann"};
    const auto leagues = ann.Rank({ann.Request(10, Daily), ann.Request(10, Weekly)});
    ASSERT_EQ(leagues.size(), 2U);
    // Reads the current table and maps each rival's id to her score, leaving out ann. The scores
    // become whole numbers so that they can be compared with the dailyScore of a profile.
    const auto scores = [&](const LeagueRanking& league) {
        std::map<std::string, std::int64_t> byRival;
        const LeagueRanking table = ann.Ranking(league.InstanceId());
        for (const auto& entry : table.Entries())
            if (entry.value.playerId != ann.playerId)
                byRival[entry.value.playerId] = static_cast<std::int64_t>(entry.score);
        return byRival;
    };
    const auto profileScore = [&](const std::string& playerId) {
        PlayerInfo info;
        EXPECT_TRUE(FromJson(ann.Execute("GetPlayerInfoFunction", {{"playerId", playerId}}), info));
        // A profile without custom data gives -1, which cannot equal any of the positive scores it
        // is compared with.
        return info.customData ? info.customData->dailyScore : -1;
    };

    server.clock.Advance(TimeSpan::FromHours(3));
    const auto daily = scores(leagues[0]);
    ASSERT_EQ(daily.size(), 9U);
    for (const auto& [rival, score] : daily) {
        EXPECT_GT(score, 0);
        EXPECT_EQ(profileScore(rival), score);
    }

    // A weekly rival has earned since midnight what her score grew by since then.
    server.clock.SetUtcNow(DateTime::Utc(2026, 5, 14, 0, 0, 0));
    // Serves as the baseline for the weekly scores: a rival with 400 now and 460 five hours later
    // must show 60 in her profile. The same nine must still be there later, since at() throws for
    // an id that is missing here.
    const auto atMidnight = scores(leagues[1]);
    server.clock.Advance(TimeSpan::FromHours(5));
    const auto later = scores(leagues[1]);
    ASSERT_EQ(later.size(), 9U);
    for (const auto& [rival, score] : later) {
        EXPECT_GT(score - atMidnight.at(rival), 0);
        EXPECT_EQ(profileScore(rival), score - atMidnight.at(rival));
    }
}

/// The continent of each country, as the game ranks it: from the list that the game ships.
std::map<std::string, std::string> ContinentsOfCountries() {
    struct Row {
        std::string code;
        std::string continent;
        // Binds the two columns needed here to their names in the shipped list.
        void MapJson(JsonFields& field) {
            field("Two_Letter_Country_Code", code);
            field("Continent_Name", continent);
        }
    };
    std::vector<Row> rows;
    EXPECT_TRUE(
        FromJsonText(ReadFile(ContentPath("assets/CountryContinents.json")).value_or(""), rows));
    std::map<std::string, std::string> continents;
    // Brings both columns into the form used for the comparison below: codes in lower case, as in
    // a player's profile, and "North America" as "NorthAmerica", as EnumName writes it. If a
    // country is listed twice, its last row wins.
    for (const Row& row : rows)
        continents[Text::ToLower(row.code)] = Text::Replace(row.continent, " ", "");
    return continents;
}

TEST(LeagueRivalsTest, RivalsLiveInThePartOfTheWorldThatTheirLeagueRanks) {
    const auto continents = ContinentsOfCountries();
    TestServer server;
    server.options.hasLeagueRivals = true;
    server.Restart();
    Ranker ann{server, "ann", "Ann"};
    using enum HighscoreRegion;
    // A league that ranks a continent expects that continent of its rivals, one that ranks a
    // country expects the country's code, and the global one expects neither.
    const struct {
        std::string area;
        std::string category;
        std::optional<HighscoreRegion> continent;
        std::optional<std::string> country;
    } cases[] = {
        {"NorthAmerica", Daily, NorthAmerica, {}},
        {"NorthAmerica", Weekly, NorthAmerica, {}},
        {"Europe", Daily, Europe, {}},
        {"Asia", Daily, Asia, {}},
        {"SouthAmerica", Weekly, SouthAmerica, {}},
        {"Africa", Daily, Africa, {}},
        {"Oceania", Daily, Oceania, {}},
        {"United States", "V2_Rank_Weekly", {}, "us"},
        {"Denmark", "V2_Rank_Weekly", {}, "dk"},
        // A country of which no town is known: at least its flag.
        {"Iceland", "V2_Rank_Weekly", {}, "is"},
        {"Global", "V2_Rank_Weekly", {}, {}},
    };
    for (const auto& league : cases) {
        const auto ranked = ann.Rank({ann.Request(10, league.category, league.area)});
        ASSERT_EQ(ranked.size(), 1U) << league.area;
        // Reads the table again by its id, so what is checked is what a later visit to the league
        // shows.
        const LeagueRanking table = ann.Ranking(ranked[0].InstanceId());
        ASSERT_EQ(table.Entries().size(), 10U) << league.area;
        std::set<std::string> towns;
        for (const auto& entry : table.Entries()) {
            // Ann's home is the same in every league and says nothing about the rivals.
            if (entry.value.playerId == ann.playerId) continue;
            const PlayerInfoCustomData& home = *entry.value.customData;
            SCOPED_TRACE(league.area + ": " + entry.value.name + " of " + home.homeBaseCityName +
                         ", " + home.homeBaseTwoLetterCode);
            ASSERT_EQ(home.homeBaseTwoLetterCode.size(), 2U);
            if (league.continent) {
                // Checked first, because at() would throw for a code that the list does not have.
                ASSERT_TRUE(continents.contains(home.homeBaseTwoLetterCode));
                EXPECT_EQ(continents.at(home.homeBaseTwoLetterCode), EnumName(*league.continent));
            }
            if (league.country) EXPECT_EQ(home.homeBaseTwoLetterCode, *league.country);
            if (league.area != "Iceland") EXPECT_FALSE(home.homeBaseCityName.empty());
            towns.insert(home.homeBaseCityName);
        }
        // Neighbours, not one town's players.
        if (league.area != "Iceland") EXPECT_GT(towns.size(), 2U) << league.area;
    }
    // Checked after the loop, so that it covers the filling of every league above.
    EXPECT_THAT(LogCapture::Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vusk::test
