/*
 * Follows analytics events from the game to where they end up: the collector's events file, the
 * player events of the backend and the log of the simulated SDK. The tests play, set the flag that
 * lets tracking begin, let the game run long enough to send its queue, and then read those places
 * back. Some break the transport or quit in between to see what the stored queue keeps. The others
 * cover experiment assignment, the finish of building and unit upgrades, and the device type.
 */
#include <gmock/gmock.h>

#include "backend/account/ISessionController.h"
#include "backend/rewards/IRewardsController.h"
#include "core/hub/GameController.h"
#include "foundation/config/GameConfig.h"
#include "platform/base/Files.h"
#include "platform/device/ProfileFiles.h"
#include "platform/device/analytics/SimulatedAnalytics.h"
#include "platform/net/JsonMapping.h"
#include "server/analytics/AnalyticsService.h"
#include "server/backend/BackendAdmin.h"
#include "services/experiments/ABTestController.h"
#include "services/tracking/ITracking.h"
#include "services/tracking/TrackingController.h"
#include "state/SaveGame.h"
#include "tests/play/TestPlayer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

class TrackingTest : public testing::Test {
protected:
    // At a quarter of a second a frame, the 95 seconds that Collected runs take 380 frames.
    TrackingTest() { game.frameSeconds = 0.25; }

    // The flag is set after the start, and the steps let the game notice it. Until then events
    // such as the login are held back.
    void PlayTracked() {
        game.Play();
        game.Saved().hasUserConfirmedAppTransparency = true;
        game.Step(2);
    }

    /// The events of that name that the collector has, once it was sent all.
    std::vector<Json> Collected(std::string_view name) {
        // Moves the game on by 95 seconds, so anything timed, such as an upgrade, goes on
        // meanwhile. The file is read whole each time: a later call finds the earlier events
        // again.
        game.Run(95);
        std::vector<Json> events;
        const auto file = game.server->options.dataFolder / server::AnalyticsService::EventsFile;
        // Before the first event there may be no file, which counts as empty. Lines that do not
        // parse are passed over.
        for (const std::string& line : Text::Split(ReadFile(file).value_or(""), '\n'))
            if (const auto event = ParseJson(line);
                event && JsonMember(*event, "eventType") == name)
                events.push_back(*event);
        return events;
    }

    // Gives the keys in the order of the JSON object. The login test compares that order, which is
    // not alphabetical, so the JSON type has to keep members as they were added.
    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& entry : object.items()) keys.push_back(entry.key());
        return keys;
    }

    std::string SdkLog() { return game.files.Read(SimulatedAnalytics::File).value_or(""); }

    TestWorld game;
};

TEST_F(TrackingTest, AFirstSessionReachesEverySinkButOnlyOnceThePlayerIsReady) {
    game.Play();
    // Earned before the player is ready: it must be held back now and still turn up below as the
    // first resource change.
    game.Get<IRewardsController>().CollectOpReward({{CurrencyType::Coins, 70}});
    EXPECT_THAT(Collected("login"), IsEmpty());
    EXPECT_THAT((*game.server)->Admin().Events(game.PlayerId()), IsEmpty());
    EXPECT_THAT(SdkLog(), testing::Not(HasSubstr("event")));

    // This flag is the one thing that changes between the empty sinks above and the filled ones
    // below.
    game.Saved().hasUserConfirmedAppTransparency = true;
    const auto logins = Collected("login");
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(logins[0]["userId"], TrackingController::GenerateUserId(game.PlayerId()));
    // The pattern leaves the last minute digit and the seconds open, but wants seven digits of
    // fraction and a closing Z.
    EXPECT_THAT(logins[0]["eventTime"].get<std::string>(),
                testing::MatchesRegex("2026-05-13T09:0.:..\\.[0-9]{7}Z"));
    EXPECT_EQ(logins[0]["payload"]["ClientIPv4"], "127.0.0.1");
    EXPECT_EQ(logins[0]["payload"]["session_id"], game.Saved().sessionId);
    EXPECT_THAT(Keys(logins[0]["payload"]),
                testing::ElementsAre("Platform", "ClientIPv4", "app_version", "MapStyle",
                                     "device_manufacturer", "device_model", "device_type",
                                     "device_memory", "display_resolution", "device_language",
                                     "os_version", "push_notifications_status",
                                     "seconds_since_last_login", "session_id"));
    EXPECT_EQ(logins[0]["payload"]["MapStyle"], "Default");
    EXPECT_EQ(logins[0]["payload"]["push_notifications_status"], true);

    const Json state = Collected("player_state").at(0)["payload"];
    EXPECT_THAT(Keys(state),
                testing::IsSupersetOf({"user_first_install_time", "user_payer_user", "CO", "EM",
                                       "T1", "T2", "T3", "T4", "total_playtime"}));
    EXPECT_EQ(state["user_payer_user"], false);
    // Balances have to be written as whole numbers; 70.0 would fail here.
    EXPECT_TRUE(state["CO"].is_number_integer());

    const Json change = Collected("resource_change").at(0)["payload"];
    EXPECT_EQ(change["item_type"], "OpReward");
    // The held-back reward is the first change, so the balance is just its 70 coins.
    EXPECT_EQ(change["balance"], 70);
    EXPECT_THAT((*game.server)->Admin().Events(game.PlayerId()),
                Contains(testing::Field(&server::BackendAdmin::PlayerEvent::name, "login")));
    // The SDK gets the value as the text "True", while the collector got a real boolean above.
    EXPECT_THAT(SdkLog(), HasSubstr(R"("push_notifications_status":"True")"));
    EXPECT_THAT(SdkLog(), HasSubstr("game_user_id"));
}

TEST_F(TrackingTest, APlayedSessionReportsWhatThePlayerDid) {
    TestPlayer player(game);
    player.Play(TimeSpan::FromMinutes(15));
    game.StayAway(TimeSpan::FromHours(1));  // The next session.
    player.Play(TimeSpan::FromMinutes(5));

    const auto& diary = player.GetDiary();
    const auto finished = Collected("FinishOperation");
    // More operations may finish than the player collects, so this is a lower bound. The count of
    // coin payments below has to match exactly.
    EXPECT_GE(finished.size(), static_cast<std::size_t>(diary.operationsCollected));
    EXPECT_THAT(
        Keys(finished.at(0)["payload"]),
        testing::ElementsAre("IsPrio", "IsHotspot", "seconds_since_last_login", "session_id"));
    EXPECT_EQ(finished.at(0)["userId"], TrackingController::GenerateUserId(game.PlayerId()));

    std::size_t pay = 0;
    for (const Json& change : Collected("resource_change"))
        pay +=
            change["payload"]["item_type"] == "OpReward" && change["payload"]["resource"] == "CO";
    EXPECT_EQ(pay, static_cast<std::size_t>(diary.operationsCollected));

    const auto logins = Collected("login");
    // Although the player came back after an hour, one login and one player state are expected in
    // total.
    ASSERT_EQ(logins.size(), 1U);
    EXPECT_EQ(Collected("player_state").size(), 1U);
    EXPECT_EQ(logins[0]["payload"]["session_id"], game.Saved().sessionId);
}

TEST_F(TrackingTest, AnErrorPageIsNotSentAsTheAddress) {
    // The address lookup now fails with a server error. The login must still go out, with an empty
    // address instead of the text of the error page.
    game.transport.Break("test/ip", Fault::ServerError);
    PlayTracked();
    EXPECT_EQ(Collected("login").at(0)["payload"]["ClientIPv4"], "");
}

TEST_F(TrackingTest, WhatIsQueuedWhileTheCollectorIsDownArrivesInOrderAfterARestart) {
    game.transport.Break("/collector/", Fault::Offline);
    PlayTracked();
    for (int i = 0; i < 45; ++i) game.Get<ITracking>().TrackEvent("counted", {{"n", i}});
    // Quitting stores the queue, from which the next start has to take up the unsent events.
    game.GetEngine().OnApplicationQuit();

    game.transport.ClearRules();
    // Forgets the failed attempts, so that the count at the end covers the second run alone.
    game.transport.ForgetSent();
    PlayTracked();
    const auto events = Collected("counted");
    ASSERT_EQ(events.size(), 45U);
    // The events are numbered from 0 to 44, so the last one queued must also be the last to
    // arrive.
    EXPECT_EQ(events.back()["payload"]["n"], 44);
    // The backlog must go out in three requests, not in one for each event.
    EXPECT_EQ(game.transport.Sent("/collector/").size(), 3U);
}

TEST_F(TrackingTest, AnEarlyPaymentIsStampedWithThePlayerWhenItIsSent) {
    // Tracking is not released yet in this run, so no player can be stamped on the event.
    game.Play();
    game.Get<ITracking>().TrackPayment("starter002", 2.99, "EUR");
    game.GetEngine().OnApplicationQuit();
    // The file is read after quitting, when the queue has been written. The login is still held
    // back and not in it, which leaves the payment as the one entry.
    const Json queued = *ParseJson(*game.files.Read("LumetraEvents.json"));
    ASSERT_EQ(queued.size(), 1U) << "A payment does not wait for the player.";
    EXPECT_TRUE(queued[0]["userId"].is_null());

    PlayTracked();
    // A caller cannot choose the session: the -1 has to be replaced by the saved session id.
    game.Get<ITracking>().TrackEvent("counted", {{"session_id", -1}});
    EXPECT_EQ(Collected("counted").at(0)["payload"]["session_id"], game.Saved().sessionId);
    const auto payments = Collected("payment");
    ASSERT_EQ(payments.size(), 1U);
    EXPECT_EQ(payments[0]["userId"], TrackingController::GenerateUserId(game.PlayerId()));
    EXPECT_EQ(payments[0]["payload"]["item_id"], "starter002");
    EXPECT_EQ(payments[0]["payload"]["amount"], 2.99);
    EXPECT_EQ(payments[0]["payload"]["currency"], "EUR");
}

TEST_F(TrackingTest, TheServicesWantTheirPasswords) {
    game.Play();
    // The wrong password has to be in place before the flag releases the first event; otherwise
    // the login would arrive with the right one.
    game.Get<Settings>().Set("collectorPassword", "guessed");
    game.Saved().hasUserConfirmedAppTransparency = true;
    EXPECT_THAT(Collected("login"), IsEmpty());
    EXPECT_TRUE(LogCapture::Contains("HTTP status 401"));
}

TEST_F(TrackingTest, APlayerIsAssignedToEachExperimentAtMostEveryTenMinutes) {
    // Returns the number of experiment requests since the game began, not those of this session.
    // An unchanged number therefore means that none was sent.
    const auto newSession = [&] {
        game.Get<ISessionController>().EvaluateNewSession(AppResumeReason::LoadApp, 30);
        game.Step(2);
        return game.transport.Sent("/experiments/").size();
    };
    game.Play();
    // One request for each of the two experiments, test_v1 and test_v2.
    EXPECT_EQ(newSession(), 2U);
    EXPECT_TRUE(
        LogCapture::Contains("[ABTestTESTAB][test_v1][TestActive: true]: User is in Group ["));
    EXPECT_TRUE(LogCapture::Contains("[test_v2][TestActive: false]"));

    int changes = 0;
    Owner owner;
    game.Get<IABTestController>().OnABTestChanged.Subscribe(&owner, [&] { ++changes; });
    // Eleven minutes pass the limit of ten, so the next session may ask again, which takes the
    // count from 2 to 4.
    game.PassTime(TimeSpan::FromMinutes(11));
    game.transport.Answer("/experiments/",
                          R"({"Customizations":[{"Purpose":"ab-test-group-assignment"}]})");
    EXPECT_EQ(newSession(), 4U);
    EXPECT_EQ(changes, 0) << "An answer without a payload is ignored.";
    // The useless answer must not wipe the assignment stored before.
    EXPECT_THAT(*game.files.Read("ABCache.json"), HasSubstr("test_v1"));
    // No time has passed since the last request, so the limit holds although that answer brought
    // nothing.
    EXPECT_EQ(newSession(), 4U) << "The answer still counts as one.";
}

TEST_F(TrackingTest, ABuildingIsFollowedFromItsStartToItsFinish) {
    game.Begin();
    game.Saved().hasUserConfirmedAppTransparency = true;
    const auto building = game.AddBuilding(BuildingType::Firestation).playerBuilding;
    // The building is given a finish 20 seconds ahead, well within the 95 seconds that Collected
    // runs, so both the start and the finish are reported by then.
    building->purchaseDuration = 20;
    building->purchaseTimeStartUtc = game.clock.UtcNow();
    building->purchaseTimeFinishUtc = game.clock.UtcNow().AddSeconds(20);
    game.Get<TrackingController>().TrackNewBuildingStarted(building->buildingType, building->guid);
    // No unit matches this id. The clean-up that removes the finished building must leave the
    // entry alone.
    game.Saved().startedUnitUpgrades.push_back({"999.0"});

    const auto events = Collected("UpgradeBuilding");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1]["payload"]["action"], "finished");
    EXPECT_EQ(events[1]["payload"]["new_level"], 1);
    EXPECT_EQ(events[1]["payload"]["build_time_elapsed"], 20);
    EXPECT_THAT(game.Saved().startedBuildingUpgrades, IsEmpty());
    EXPECT_EQ(game.Saved().startedUnitUpgrades.size(), 1U) << "An entry of an unknown unit stays.";
}

TEST_F(TrackingTest, AUnitUpgradeReportsTheTimeItTookAlsoWhenItFinishedWhileTheGameWasClosed) {
    game.Begin();
    // Starts a real upgrade, then shortens its record to 60 seconds before reporting the start, so
    // that the finish is due one minute later whatever the unit normally takes.
    const auto upgradeForAMinute = [&] {
        const UnitsData& engine =
            *game.Get<GameConfig>().FindUnitsData(BuildingType::Firestation, UnlockLevel::A);
        game.Get<UnitUpgradeTools>().UpgradeUnit(engine, 0);
        const auto record = game.Saved().GetUnitUpgradeData(engine.unitname, 0);
        record->purchaseDuration = 60;
        record->purchaseTimeFinishUtc = record->purchaseTimeStartUtc.AddSeconds(60);
        game.Get<TrackingController>().TrackUnitUpgrade(
            engine, TrackingController::GenerateTrackingId(&engine, 0),
            UpgradePhase::UpgradeStarted, 0);
    };
    upgradeForAMinute();
    // The first upgrade ends one minute into the five that the game is closed. Its report must say
    // 60 seconds, not the 300 until the restart.
    game.Restart(TimeSpan::FromMinutes(5));
    game.Run(10);  // The finish is noticed a few seconds after the start.
    upgradeForAMinute();
    // The second upgrade ends while the game runs, 10 seconds before this is over.
    game.Run(70);

    std::vector<Json> finishes = Collected("UpgradeUnit");
    // Drops the reports of the starts, which leaves one finish for each of the two upgrades.
    std::erase_if(finishes,
                  [](const Json& event) { return event["payload"]["action"] != "finished"; });
    ASSERT_EQ(finishes.size(), 2U);
    for (const Json& finish : finishes) EXPECT_EQ(finish["payload"]["build_time_elapsed"], 60);
    EXPECT_THAT(game.Saved().startedUnitUpgrades, IsEmpty());
}

// Read as pixels and pixels per inch, the first screen is 8 by 5 inches, about 9.4 across, with
// sides of 1.6 to 1. The second is larger still but 2.2 to 1, too slim. The third is 1.3 to 1 but
// only 6.5 inches across, too small.
TEST(DeviceInformationTest, OnlyALargeStockyScreenIsATablet) {
    EXPECT_STREQ(VUSKDeviceInformation::GetDeviceType(1600, 1000, 200), "Tablet");
    EXPECT_STREQ(VUSKDeviceInformation::GetDeviceType(1000, 2200, 100), "Phone");
    EXPECT_STREQ(VUSKDeviceInformation::GetDeviceType(390, 520, 100), "Phone");
}

}  // namespace
}  // namespace vusk::test
