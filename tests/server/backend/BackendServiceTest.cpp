/*
 * Sends requests to a test server and checks both the answers and what they leave behind: player
 * data, refusals, title data, news, content, friends' rankings and events. Typed requests go
 * through a TestCaller, while raw ones go to Handle where a status, a header or a malformed body
 * matters. Admin() prepares state and inspects it without going through a player's request. Time
 * comes from server.clock, which the tests move themselves, so dates can be compared exactly. The
 * fixture is built anew for each test.
 */
#include <gmock/gmock.h>

#include "platform/base/Files.h"
#include "tests/support/TestCaller.h"

namespace vusk::test {
namespace {

using Code = BackendErrorCode;
using testing::ElementsAre;

class BackendServiceTest : public testing::Test {
protected:
    // Turns each row into "position name value", such as "0 Bob 20", so that one ElementsAre
    // checks order, positions and scores together. The ranking is always the one that ann sees.
    std::vector<std::string> Ranking(const std::string& statistic) {
        std::vector<std::string> rows;
        for (const auto& row : ann.Ask(api::GetFriendLeaderboardRequest{statistic}).leaderboard)
            rows.push_back(fmt::format("{} {} {}", row.position, row.displayName, row.value));
        return rows;
    }

    // Declared before ann, because members are built in this order and ann is handed the server.
    TestServer server;
    TestCaller ann{server, "anns-phone"};
};

TEST_F(BackendServiceTest, UserDataIsSetAndRemovedAtOnceAndStaysPrivate) {
    // The length is given because the text holds a NUL, at which the constructor without a length
    // would stop. It counts bytes: in UTF-8 the ü takes two, which makes 37.
    const std::string awkward("'); DROP TABLE players; -- \"ü\" \0 end", 37);
    ann.Ask(api::UpdateUserDataRequest{.data = {{"a", "1"}, {"b", "2"}}});
    // Uses the same key as the player's own data, to show that the two are stored apart: the
    // removal of "a" below must leave this value alone.
    server.Admin().SetReadOnlyData(ann.playerId, "a", "the backend's");
    server.clock.Advance(TimeSpan::FromMinutes(1));
    ann.Ask(api::UpdateUserDataRequest{.data = {{"c", awkward}}, .keysToRemove = {"a"}});

    auto stored = ann.Ask(api::GetUserDataRequest{{"a", "c"}});
    // The version counts requests, not keys: two updates touched four entries and yield 2. The
    // read-only write in between does not raise it.
    EXPECT_EQ(stored.dataVersion, 2);
    // Of the two keys asked for, "a" has been removed and is simply left out of the answer. "b"
    // still exists but was not asked for.
    EXPECT_EQ(stored.data.size(), 1U);
    EXPECT_EQ(stored.data["c"].value, awkward);
    EXPECT_EQ(stored.data["c"].lastUpdated, server.clock.UtcNow());
    EXPECT_EQ(ann.Ask(api::GetUserReadOnlyDataRequest{}).data["a"].value, "the backend's");

    TestCaller bob(server, "bobs-phone");
    EXPECT_TRUE(bob.Ask(api::GetUserDataRequest{}).data.empty());
    EXPECT_TRUE(bob.Ask(api::GetUserReadOnlyDataRequest{}).data.empty());
    // Ann's caller builds the call and bob's sends it, so a call made for one player must not pass
    // under the login of another.
    EXPECT_EQ(bob.ErrorOf(ann.FunctionCall("VerifyRewardFunction")).code, Code::InvalidRequest);
}

TEST_F(BackendServiceTest, BadInputGetsAClearRefusalAndChangesNothing) {
    // Raw requests do not pass through the caller, so they need the token in a header of their
    // own.
    const std::string bearer = "Bearer " + ann.LogIn().entityToken.token;
    // Makes 10 the limit for the cases below: an amount of 11 is one too many, and the balance
    // must still be 10 at the end.
    server.Admin().GrantCurrency(ann.playerId, "CO", 10);
    // Each case is one raw POST. A missing or unknown token gives 401, an unknown operation or a
    // thing that cannot be found gives 404, and a malformed body or an unacceptable value gives
    // 400. Two of the bodies put a valid entry named "good" before a bad one, to show that a
    // request is refused as a whole.
    const struct {
        const char* operation;
        std::string authorization;
        std::string body;
        int status;
    } cases[] = {
        {"GetUserData", "", "{}", 401},
        {"GetUserData", "Bearer guessed", "{}", 401},
        {"Nonsense", bearer, "{}", 404},
        {"GetUserData", bearer, "{", 400},
        {"GetUserData", bearer, "null", 400},
        {"GetUserData", bearer, std::string(100'000, '['), 400},
        {"GetUserData", bearer, R"({"Keys": 1})", 400},
        {"Login", "", R"({"CreateAccount": true})", 400},
        {"Login", "", R"({"Provider": 9, "Credential": "x", "CreateAccount": true})", 400},
        {"UpdateUserData", bearer, R"({"Data": {"good": "1", "": "2"}})", 400},
        {"UpdatePlayerStatistics", bearer, R"({"Statistics": [{"Name": "good"}, {}]})", 400},
        {"UpdateDisplayName", bearer, R"({"DisplayName": "ab"})", 400},
        {"UpdateDisplayName", bearer, R"({"DisplayName": "two\nlines"})", 400},
        {"SubtractVirtualCurrency", bearer, R"({"VirtualCurrency": "CO", "Amount": -5})", 400},
        {"SubtractVirtualCurrency", bearer, R"({"VirtualCurrency": "CO", "Amount": 11})", 400},
        {"SubtractVirtualCurrency", bearer, R"({"VirtualCurrency": "RM", "Amount": 1})", 400},
        {"AddFriend", bearer, R"({"FriendId": "nobody"})", 404},
        {"GetFriendLeaderboard", bearer, R"({"StatisticName": "forceLoadOnlineSave"})", 404},
        {"GetCatalogItems", bearer, R"({"CatalogVersion": "../x"})", 404},
        {"GetContentDownloadUrl", bearer, R"({"Key": "../news.json"})", 404},
    };
    for (const auto& [operation, authorization, body, status] : cases) {
        // Cut to 80 characters, since one of the bodies is 100,000 characters long.
        SCOPED_TRACE(operation + body.substr(0, 80));
        const auto response = server->Handle({.method = "POST",
                                              .url = std::string(api::PathPrefix) + operation,
                                              .headers = {{"Authorization", authorization}},
                                              .body = body});
        EXPECT_EQ(response.status, status);
        BackendError error;
        EXPECT_TRUE(FromJsonText(response.body, error) && !error.message.empty());
    }
    // Ann is still the only player, so the refused logins that asked for an account created none.
    EXPECT_EQ(server.Admin().PlayerIds().size(), 1U);
    EXPECT_EQ(server.Admin().Balance(ann.playerId, "CO"), 10);
    EXPECT_FALSE(server.Admin().UserData(ann.playerId, "good"));
    EXPECT_FALSE(server.Admin().Statistic(ann.playerId, "good"));
}

TEST_F(BackendServiceTest, TitleDataNamesThisServerAndAnOperatorHasTheLastWord) {
    auto data = ann.Ask(api::GetTitleDataRequest{}).data.value();
    // Follows the address that the server itself gave out, as a game would, and needs only the
    // headers.
    const auto time = server->Handle({.method = "HEAD", .url = data["TimeCheatDetectionUrl"]});
    EXPECT_THAT(data["TimeCheatDetectionUrl"], testing::StartsWith(TestServer::BaseUrl));
    EXPECT_EQ(time.status, 200);
    // The date is that of the test clock, which starts at this moment and has not been moved here.
    EXPECT_EQ(FindHeader(time.headers, "Date"), "Wed, 13 May 2026 09:00:00 GMT");
    EXPECT_TRUE(data.contains("nominatimReverseGeocodingBaseUrl"));

    // Without a value the key disappears from the answer, even though the server supplies it by
    // itself; with a value, the operator's text replaces the server's.
    server.Admin().SetTitleData("TimeCheatDetectionUrl", std::nullopt);
    server.Admin().SetTitleData("nominatimReverseGeocodingBaseUrl", "elsewhere");
    data = ann.Ask(api::GetTitleDataRequest{}).data.value();
    EXPECT_FALSE(data.contains("TimeCheatDetectionUrl"));
    EXPECT_EQ(data["nominatimReverseGeocodingBaseUrl"], "elsewhere");
}

TEST_F(BackendServiceTest, NewsComeNewestFirstInThePlayersLanguage) {
    // Far beyond the test clock, so that these items sort ahead of any news the server may already
    // hold.
    const DateTime later = DateTime::Utc(2100, 1, 2);
    server.Admin().PostNews({later.AddDays(-1), "English only", "Text"});
    server.Admin().PostNews({later, "Hello", "Text"});
    server.Admin().PostNews({later, "Hallo", "Text"}, "de");
    EXPECT_EQ(ann.Ask(api::GetTitleNewsRequest{}).news.at(0).title, "Hello");

    ann.Ask(api::SetProfileLanguageRequest{"de"});
    // The German text takes the place of "Hello" instead of standing beside it, as the item from
    // the day before follows directly. That one has no German text and is still shown in English.
    const auto news = ann.Ask(api::GetTitleNewsRequest{}).news;
    EXPECT_EQ(news.at(0).title, "Hallo");
    EXPECT_EQ(news.at(1).title, "English only");
}

TEST_F(BackendServiceTest, ContentIsServedOnlyFromItsFolder) {
    // ReadFile gives an optional, so a file that cannot be read compares unequal to any body and
    // fails the test.
    const auto address = ann.Ask(api::GetContentDownloadUrlRequest{"SeasonalOperations.json"}).url;
    EXPECT_EQ(server->Handle({.url = address}).body,
              ReadFile(ContentPath("backend/downloads/SeasonalOperations.json")));
    // The encoded slash decodes to "../news.json", which would lead out of the folder.
    EXPECT_EQ(server->Handle({.url = "/content/..%2Fnews.json"}).status, 404);
}

TEST_F(BackendServiceTest, FriendsAreRankedAndScoresResetAtMidnightAndOnMonday) {
    TestCaller bob(server, "bobs-phone");
    TestCaller stranger(server, "another-phone");
    // Gives both statistics the same number, so that any later difference between them comes from
    // a reset alone.
    const auto score = [](TestCaller& player, const char* name, int coins) {
        player.Ask(api::UpdateDisplayNameRequest{name});
        player.Ask(
            api::UpdatePlayerStatisticsRequest{{{"CoinsDaily", coins}, {"CoinsWeekly", coins}}});
    };
    score(ann, "Ann", 10);
    score(bob, "Bob", 20);
    // The highest score of the three, yet it must not show up in ann's ranking, because she never
    // adds this player as a friend.
    score(stranger, "Eve", 30);
    EXPECT_TRUE(ann.Ask(api::AddFriendRequest{bob.playerId}).created);
    EXPECT_FALSE(ann.Ask(api::AddFriendRequest{bob.playerId}).created);
    EXPECT_EQ(ann.Ask(api::GetFriendsListRequest{}).friends.at(0).displayName, "Bob");
    EXPECT_THAT(Ranking("CoinsDaily"), ElementsAre("0 Bob 20", "1 Ann 10"));

    // Moves the clock exactly to the reset that the server announces, not past it, so the new
    // period must begin at that very instant. Returns the time reached for the caller to check.
    const auto passNextReset = [&](const char* statistic) {
        server.clock.SetUtcNow(
            ann.Ask(api::GetFriendLeaderboardRequest{statistic}).nextReset.value());
        ann.LogIn();
        return server.clock.UtcNow();
    };
    EXPECT_EQ(passNextReset("CoinsDaily"), DateTime::Utc(2026, 5, 14));
    // Friends without a score since the reset stay in the table with 0, whereas the player's own
    // statistics, once both have been reset, are empty.
    EXPECT_THAT(Ranking("CoinsDaily"), ElementsAre("0 Ann 0", "1 Bob 0"));
    EXPECT_THAT(Ranking("CoinsWeekly"), ElementsAre("0 Bob 20", "1 Ann 10"));
    // 18 May 2026 is the Monday after the start of the test.
    EXPECT_EQ(passNextReset("CoinsWeekly"), DateTime::Utc(2026, 5, 18));
    EXPECT_TRUE(ann.Ask(api::GetPlayerStatisticsRequest{}).statistics.empty());

    ann.Ask(api::RemoveFriendRequest{bob.playerId});
    EXPECT_THAT(Ranking("CoinsWeekly"), ElementsAre("0 Ann 0"));
}

TEST_F(BackendServiceTest, EventsAreKeptInOrder) {
    ann.Ask(api::WritePlayerEventRequest{"first", {{"coins", 5}}});
    ann.Ask(api::WritePlayerEventRequest{"second"});
    // The body is kept as compact JSON text, and an event sent without one is stored as "null".
    EXPECT_THAT(server.Admin().Events(ann.playerId),
                ElementsAre(testing::FieldsAre("first", R"({"coins":5})"),
                            testing::FieldsAre("second", "null")));
}

}  // namespace
}  // namespace vusk::test
