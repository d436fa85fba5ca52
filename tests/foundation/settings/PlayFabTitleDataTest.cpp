/*
 * Runs a TestGame whose transport gives scripted answers, and checks how title data is loaded,
 * read and kept. The login makes a load of its own, so StartUp waits for that first outcome before
 * a test starts further loads. The result of each finished load is collected in outcomes through
 * OnDataLoaded.
 */
#include <gmock/gmock.h>

#include "foundation/settings/PlayFabTitleData.h"
#include "platform/net/JsonMapping.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

struct PlayFabTitleDataTest : testing::Test, Owner {
    void SetUp() override {
        game.Launch();
        titleData = &game.Get<ITitleData>();
        // Subscribed before StartUp runs the game, so that the outcome of the login's load is not
        // missed.
        titleData->OnDataLoaded.Subscribe(this,
                                          [this](bool success) { outcomes.push_back(success); });
    }

    /// Loads that answer in the backend's place.
    void Load(const Json& data) {
        // The answer has to be in place before Load asks for it. The two steps afterwards let the
        // outcome arrive before the caller checks anything.
        game.transport.Answer("GetTitleData", DumpJson({{"Data", {{"Data", data}}}}));
        titleData->Load();
        game.Step(2);
    }

    void StartUp() {
        ASSERT_TRUE(game.RunUntil([this] { return !outcomes.empty(); }));
        game.Run(1);
    }

    TestGame game;
    ITitleData* titleData = nullptr;
    std::vector<bool> outcomes;
};

TEST_F(PlayFabTitleDataTest, TheLoginLoadsItAndEachLoadReplacesAll) {
    EXPECT_FALSE(titleData->IsLoaded());
    StartUp();
    EXPECT_TRUE(titleData->IsLoaded());

    Load({{"count", "3"}, {"rate", "0,5"}, {"switch", "true"}});
    EXPECT_EQ(titleData->GetInt("count", 0), 3);
    EXPECT_EQ(titleData->GetDouble("rate", 0), 0.5);
    // "0,5" is a valid double but no int, so the default 7 comes back.
    EXPECT_EQ(titleData->GetInt("rate", 7), 7);
    EXPECT_TRUE(titleData->GetBool("switch", false));

    Load({{"count", "4"}});
    EXPECT_EQ(titleData->GetInt("count", 0), 4);
    // The second answer has no "rate", and the 0.5 from the first is gone: a load replaces the
    // whole set instead of merging.
    EXPECT_EQ(titleData->GetDouble("rate", 1), 1);
}

TEST_F(PlayFabTitleDataTest, AFailedOrEmptyAnswerKeepsTheLastGoodData) {
    // Set before StartUp so that it hits the login's load. A failed load still reports an outcome,
    // which is what ends the wait in StartUp.
    game.transport.Break("GetTitleData", Fault::ServerError);
    StartUp();
    EXPECT_FALSE(titleData->IsLoaded());

    outcomes.clear();
    Load({{"count", "3"}});
    // Null data is reported as a success, yet the count of 3 from the load before survives it.
    Load(nullptr);
    game.transport.Break("GetTitleData", Fault::Offline);
    titleData->Load();
    // Comes while the load above is still pending, so it is turned down with a log line and
    // reports no outcome: four loads, three outcomes.
    titleData->Load();
    game.Step(2);
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, false));
    EXPECT_EQ(LogCapture::Count("Not loading twice"), 1);
    EXPECT_EQ(titleData->GetInt("count", 0), 3);
}

TEST_F(PlayFabTitleDataTest, AMissingOrBrokenSeasonalConfigKeepsTheOldOne) {
    StartUp();
    outcomes.clear();
    // Only this first config is taken over: names match regardless of case, and the unknown
    // "other" is ignored. The second has a number as its end time and is dropped as a whole, so
    // "spring" never shows. The third is broken JSON and the last answer lacks the key. All four
    // loads still count as successful.
    Load({{"seasonalEventsConfig", R"({"SeasonalEvent": {"id": "winter", "other": 1}})"}});
    Load({{"seasonalEventsConfig", R"({"seasonalEvent": {"Id": "spring", "EndTimeUtc": 5}})"}});
    Load({{"seasonalEventsConfig", "{"}});
    Load(Json::object());
    EXPECT_EQ(titleData->GetSeasonalEventsConfig().ToString(),
              "SeasonalEventsConfig(seasonalEvent: SeasonalEvent(Id: winter))");
    EXPECT_THAT(outcomes, testing::ElementsAre(true, true, true, true));
}

TEST(SeasonalEventsConfigTest, OnlyTheIdMakesAnEventValid) {
    // The live flag does not help an event with an empty id, and neither a missing flag nor an end
    // time in 2001 invalidates one that has an id.
    const std::pair<const char*, bool> cases[] = {
        {R"({"isSeasonalEventLive": true, "seasonalEvent": {"id": ""}})", false},
        {R"({"isSeasonalEventLive": true, "seasonalEvent": null})", false},
        {R"({"seasonalEvent": {"Id": "x", "EndTimeUtc": "2001-01-01T00:00:00Z"}})", true},
    };
    for (const auto& [text, isValid] : cases)
        EXPECT_EQ(SeasonalEventsConfig::Parse(text)->HasValidEvent(), isValid) << text;
}

}  // namespace
}  // namespace vusk::test
