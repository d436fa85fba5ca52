/*
 * Checks the league records and the static rules around them without a game world: the digest of a
 * rank request, reading and writing JSON, when a ranking is valid, how rewards are filed, and what
 * a rank or a category name means. Each test builds its own records, so their order doesn't
 * matter. The category strings tie the tests together, since the same names are hashed, used as
 * keys for rewards and parsed for their duration.
 */
#include <gtest/gtest.h>

#include "platform/net/JsonMapping.h"
#include "progression/leagues/BackendLeagueClient.h"
#include "progression/leagues/HighscoreController.h"
#include "progression/leagues/LeagueRecords.h"

namespace vusk::test {
namespace {

TEST(LeagueRecordsTest, TheDigestCoversPlayerSecretScoreCategoryAndAreaAlone) {
    RankPlayerRequest request{.score = -5, .category = "V2_Coins_Daily", .area = "Europe"};
    const std::string digest = request.CalculateHash("player", "secret");
    // The form is twenty pairs of characters joined by 19 dashes: 20 * 2 + 19 = 59. The form is
    // checked here, not a fixed digest.
    ASSERT_EQ(digest.size(), 59U);
    EXPECT_EQ(digest, Text::ToUpper(digest));
    EXPECT_EQ(std::ranges::count(digest, '-'), 19);

    // Hashes a copy with one field changed and the same player and secret, so a different digest
    // can come from that field alone.
    const auto changed = [&](auto change) {
        RankPlayerRequest copy = request;
        change(copy);
        return copy.CalculateHash("player", "secret");
    };
    EXPECT_NE(request.CalculateHash("other", "secret"), digest);
    EXPECT_NE(request.CalculateHash("player", "other"), digest);
    // The change is from -5 to 5, so a digest that dropped the sign would fail here.
    EXPECT_NE(changed([](auto& r) { r.score = 5; }), digest);
    EXPECT_NE(changed([](auto& r) { r.category = "V2_Coins_Weekly"; }), digest);
    EXPECT_NE(changed([](auto& r) { r.area = "Asia"; }), digest);
    // This and the next two fields lie outside the digest: they may change without a new one being
    // needed. returnRanking starts out true, so false is a real change.
    EXPECT_EQ(changed([](auto& r) { r.returnRanking = false; }), digest);
    EXPECT_EQ(changed([](auto& r) { r.geolocation.latitude = 3; }), digest);
    EXPECT_EQ(changed([](auto& r) { r.playerInfo.name = "Someone"; }), digest);
}

TEST(LeagueRecordsTest, AnswersAreReadWhateverTheCaseOfTheirKeysAndTheFormOfTheirEnumerations) {
    LeagueRanking ranking;
    // The keys mix upper and lower case on purpose, and enumerations come both as names ("Hair",
    // "Currency") and as numbers (0 for Head, 1 for AvatarItem).
    ASSERT_TRUE(FromJsonText(R"({"leagueInfo": {"instanceid": "abc", "TIER": 2},
        "LeaderboardEntries": [{"rank": 0, "score": 12.5, "value": {"playerId": "p",
            "customData": {"Avatar": [{"Key": "Hair", "Value": 3}, {"key": 0, "value": 1}]}}}],
        "PendingRewards": null, "Rewards": [[{"Type": "Currency", "Id": "CO", "Value": 5}],
            [{"type": 1, "id": "Avatar.Hair.002", "value": 1}]]})",
                             ranking));
    ASSERT_TRUE(ranking.IsValid());
    EXPECT_EQ(ranking.InstanceId(), "abc");
    EXPECT_EQ(ranking.leagueInfo->tier, 2);
    // A null list in the answer is read as an empty one and doesn't make the whole reading fail.
    EXPECT_TRUE(ranking.pendingRewards.empty());
    ASSERT_EQ(ranking.rewards.size(), 2U);
    EXPECT_EQ(ranking.rewards[1][0].type, RewardType::AvatarItem);
    const PlayerInfoCustomData& profile = *ranking.Entries()[0].value.customData;
    EXPECT_EQ(profile.avatar,
              (AvatarSaveData::PartList{{AvatarLayerType::Hair, 3}, {AvatarLayerType::Head, 1}}));
    // The answer holds neither home base field, so both keep their defaults, and the default
    // country code is not empty.
    EXPECT_EQ(profile.homeBaseTwoLetterCode, "ch");
    EXPECT_EQ(profile.homeBaseCityName, "");
}

TEST(LeagueRecordsTest, RequestsNameTheirEnumerationsAndAreReadBackAlike) {
    RankPlayerRequest request{.category = "Coins_Daily"};
    auto& profile = request.playerInfo.customData.emplace();
    profile.avatar = {{AvatarLayerType::Head, 2}};
    profile.achievements = {{AchievementTask::OwnXBuildings, 3}};
    const Json json = ToJson(request);
    // Written keys begin with a capital and enumerations go out by name, although reading accepts
    // numbers as well.
    EXPECT_EQ(json["PlayerInfo"]["CustomData"]["Avatar"][0]["Key"], "Head");
    EXPECT_EQ(json["PlayerInfo"]["CustomData"]["Achievements"][0]["Key"], "OwnXBuildings");
    RankPlayerRequest read;
    ASSERT_TRUE(FromJson(json, read));
    EXPECT_EQ(read.playerInfo.customData->avatar, profile.avatar);
    EXPECT_TRUE(read.returnRanking);
}

TEST(LeagueRecordsTest, ATableNeedsItsEntriesToBeValid) {
    LeagueRanking ranking{.leagueInfo = LeagueInfo{.instanceId = "a"}};
    EXPECT_FALSE(ranking.IsValid());
    // An empty list is enough. What counts is that the entries are present, along with the league
    // info, which the last check leaves out.
    ranking.leaderboardEntries.emplace();
    EXPECT_TRUE(ranking.IsValid());
    EXPECT_FALSE(
        LeagueRanking{.leaderboardEntries = std::vector<LeagueRanking::Entry>{}}.IsValid());
}

TEST(LeagueRecordsTest, RewardsAreEnteredByRankAndFoundByVersion) {
    RewardsConfiguration configuration;
    EXPECT_EQ(configuration.FindRewardsTable("0"), nullptr);
    const Reward coins{.type = RewardType::Currency, .id = "CO", .value = 100};
    // The last number is the rank. A negative one is ignored, and not even an empty table for the
    // version is left behind.
    configuration.Add("0", "Coins_Daily", 0, 0, -1, coins);
    EXPECT_TRUE(configuration.rewardTables.empty());
    configuration.Add("0", "Coins_Daily", 0, 0, 4, coins);
    configuration.Add("0", "Coins_Daily", 0, 0, 4, {.id = "EM", .value = 2});
    configuration.Add("1", "V2_Coins_Daily", 1, 2, 0, coins);

    const auto* byRank =
        configuration.FindRewardsTable("0")->GetRewardsForTier("Coins_Daily", 0, 0);
    ASSERT_TRUE(byRank);
    // Rank 4 stretches the list to five places, 0 to 4. Those before it stay empty, and the second
    // Add for the same rank joins the first instead of replacing it.
    ASSERT_EQ(byRank->size(), 5U);
    EXPECT_TRUE((*byRank)[3].empty());
    ASSERT_EQ((*byRank)[4].size(), 2U);
    EXPECT_EQ((*byRank)[4][1].id, "EM");
    // An unknown version falls back to a table that exists, here "1". With no tables at all the
    // search gives null, as checked at the start.
    EXPECT_EQ(configuration.FindRewardsTable("7")->version, "1");
    // This category was entered under 1 and 2, so asking for 1 and 0 finds nothing: both numbers
    // have to match.
    EXPECT_EQ(configuration.FindRewardsTable("1")->GetRewardsForTier("V2_Coins_Daily", 1, 0),
              nullptr);
}

TEST(LeagueRecordsTest, TheChangeOfARankFollowsTheSettings) {
    struct Case {
        std::optional<LeagueSettings> settings;
        int rank;
        LeagueChangeDirection change;
    };
    const LeagueSettings big{
        .maxPlayersPerLeagueInstance = 250, .promotedCount = 5, .relegatedCount = 10};
    using enum LeagueChangeDirection;
    // The cases sit on both sides of each limit. With five promoted, ranks 0 to 4 rise. Relegation
    // starts at 90, which is 100 - 10 and not 250 - 10, so the size counts as 100 here although
    // the settings allow more. Without settings, ranks 0 to 2 rise and those from 17 on fall.
    for (const Case& test : std::vector<Case>{{big, 4, LevelUp},
                                              {big, 5, None},
                                              {big, 89, None},
                                              {big, 90, LevelDown},
                                              {big, 300, LevelDown},
                                              {std::nullopt, 2, LevelUp},
                                              {std::nullopt, 3, None},
                                              {std::nullopt, 16, None},
                                              {std::nullopt, 17, LevelDown}}) {
        const LeagueRanking ranking{.leagueSettings = test.settings};
        EXPECT_EQ(HighscoreController::GetChangeDir(&ranking, test.rank), test.change) << test.rank;
    }
    // Without a ranking even the first rank stays where it is.
    EXPECT_EQ(HighscoreController::GetChangeDir(nullptr, 0), None);
}

TEST(LeagueRecordsTest, CategoriesNameTheirVersionAndDuration) {
    using enum HighscoreCategory;
    using enum HighscoreUpdateDuration;
    EXPECT_EQ(BackendLeagueClient::GetCombinedCategoryNew(Coins, Daily, 1), "V2_Coins_Daily");
    EXPECT_EQ(BackendLeagueClient::GetCombinedCategoryNew(Coins, Weekly, 0), "Coins_Weekly");
    // Version 1 puts "V2_" in front of the coins category, while Rank gets no prefix even with
    // version 2.
    EXPECT_EQ(BackendLeagueClient::GetCombinedCategoryNew(Rank, Weekly, 2), "Rank_Weekly");
    const auto duration = [](std::string category) {
        const LeagueInfo info{.category = std::move(category)};
        return BackendLeagueClient::ParseLeagueDuration(&info);
    };
    EXPECT_EQ(duration("v2_coins_daily"), Daily);
    EXPECT_EQ(duration("V2_Rank_Weekly"), Weekly);
    // A category that names no duration, as the empty one, counts as weekly.
    EXPECT_EQ(duration(""), Weekly);
    // The beginning of the category decides, in either case of letters: "v2_coins_x" is a league
    // although it names no known duration.
    EXPECT_TRUE(
        HighscoreController::IsLeague({.leagueInfo = LeagueInfo{.category = "v2_coins_x"}}));
    EXPECT_FALSE(HighscoreController::IsLeague({.leagueInfo = LeagueInfo{}}));
}

}  // namespace
}  // namespace vusk::test
