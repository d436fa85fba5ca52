/*
 * Starts a whole game against a test server and brings up each blocking popup by its real cause: a
 * broken network, a wrong clock, a ban, an old version, a second device or a pending account
 * deletion. The tests set up the device, the transport or the backend, let the game run until the
 * popup's text shows, and then lift the cause. Recovery means that the play session is valid
 * again, not merely that the popup has gone. The deletion tests also compare two records, the flag
 * in the save and the backend's statistic, which can disagree while a request is on its way.
 */
#include <gmock/gmock.h>

#include "backend/account/IPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/net/BackendClient.h"
#include "platform/net/Json.h"
#include "screens/gates/PopupNoGPS.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "state/saving/LocalSaveGameManager.h"
#include "tests/support/TestGame.h"
#include "ui/popups/PopupHelper.h"

namespace vusk::test {
namespace {

/// Each gate comes up for its real cause.
class GatePopupsTest : public testing::Test {
protected:
    server::BackendAdmin Admin() { return (*game.server)->Admin(); }

    void ExpectGate(std::string_view title, std::string_view screenshot) {
        // The assertion ends only this helper, and the calling test goes on; a test that cannot
        // continue without the gate has to wrap the call, as those using AwaitDeletion do. The
        // extra time lets the popup settle before its picture.
        ASSERT_TRUE(game.RunUntil([&] { return game.Sees(title); })) << title;
        game.Run(1.5);
        game.Screenshot(screenshot);
    }

    /// The backend and the device hold a deletion, and its question stands.
    void AwaitDeletion() {
        // Both records are set, so that a later 0 in the statistic proves that the stop reached
        // the backend. With the flag alone it would have been 0 from the start.
        game.Play();
        Admin().SetStatistic(game.PlayerId(), "AccountAwaitingDeletionDays", 1);
        game.Saved().isRequestingAccountDeletion = true;
        ExpectGate("30 days", "gate-awaiting-deletion");
    }

    void ExpectRecovery(std::string_view button) {
        // Waits for both conditions together, as the button could vanish behind another popup
        // while the session is still invalid.
        game.TapText(button);
        EXPECT_TRUE(
            game.RunUntil([&] { return game.Hub().IsPlaySessionValid() && !game.Sees(button); }));
    }

    TestGame game;
};

TEST_F(GatePopupsTest, NoInternetStaysUntilTheNetworkIsBack) {
    game.device.isNetworkReachable = false;
    game.Launch();
    ExpectGate("No connection", "gate-no-internet");
    // Trying again without a network must change nothing. Only after the game has noticed the
    // connection does the same button lead on.
    game.TapText("Try again");
    game.Run(1);
    EXPECT_TRUE(game.Sees("No connection"));

    game.device.isNetworkReachable = true;
    ASSERT_TRUE(game.RunUntil([&] { return game.Hub().HasInternet(); }));
    ExpectRecovery("Try again");
}

TEST_F(GatePopupsTest, AStoppedServerCanBeTriedAgain) {
    game.transport.Break("", Fault::Offline);
    game.Launch();
    ExpectGate("Server not reached", "gate-connection-error");
    game.transport.ClearRules();
    ExpectRecovery("Try again");
}

TEST_F(GatePopupsTest, ALoginRefusedForNowSaysSoAndItsButtonWaitsUntilTheTimeNamed) {
    game.transport.retryAfterSeconds = 20;
    game.transport.Break("/Login", Fault::RefusedForNow);
    game.Launch();
    ExpectGate("Many players at once", "gate-logins-paused");
    EXPECT_FALSE(game.Sees("Server not reached"));
    const std::vector<std::string> texts = game.VisibleTexts();
    // The seconds in this text depend on when it is read, so it is searched by its beginning and
    // tapped by the full text found.
    const auto countdown = std::ranges::find_if(
        texts, [](const std::string& text) { return text.starts_with("Try again in "); });
    ASSERT_NE(countdown, texts.end());
    // The server would accept a login from here on, so a login that stays unsent is held back by
    // the button alone. The record is emptied as well, because it still holds the refused login.
    game.transport.ClearRules();
    game.transport.ForgetSent();

    // Until then a tap sends nothing, and the popup stays.
    game.TapText(*countdown);
    game.Run(1);
    EXPECT_TRUE(game.transport.Sent("/Login").empty());
    EXPECT_TRUE(game.Sees("Many players at once"));
    // The limit of 25 seconds leaves room beyond the 20 that the server named. The plain text
    // appears only once the countdown is over.
    ASSERT_TRUE(game.RunUntil([&] { return game.FindText("Try again") != nullptr; }, 25));
    ExpectRecovery("Try again");
}

TEST_F(GatePopupsTest, ASecondDeviceTakingOverStopsThisOne) {
    game.Play();
    // Time passes before the server's record is changed, so that the game is due to look at its
    // session again and finds another device there with a fresh time.
    game.PassTime(TimeSpan::FromMinutes(3));
    Admin().SetUserData(
        game.PlayerId(), "loginSession",
        fmt::format(R"({{"lastDeviceId":"other","timeLastCheckUTC":"{}"}})", game.clock.UtcNow()));
    ExpectGate("Already on duty", "gate-second-device");
    EXPECT_FALSE(game.Hub().IsPlaySessionValid());

    // Nobody renews the other device's entry, so by now it is three minutes old and this device
    // can take the session back.
    game.PassTime(TimeSpan::FromMinutes(3));
    ExpectRecovery("Try again");
}

TEST_F(GatePopupsTest, ABanSaysWhetherAndWhenItEnds) {
    // With the device two hours ahead of UTC, a ban that ends at 10:00 UTC has to read 12:00,
    // which shows that the popup converts to local time.
    game.clock.SetUtcOffset(TimeSpan::FromHours(2));
    Admin().Ban(game.PlayerId(), DateTime::Utc(2026, 6, 1, 10));
    game.Launch();
    ExpectGate("Account suspended", "gate-banned");
    EXPECT_TRUE(game.Sees("01/06/2026 12:00"));
    EXPECT_FALSE(game.Sees("Try again"));

    // A ban without an end date replaces the first one; the popup must then promise no return.
    // Each change takes effect through a new launch.
    Admin().Ban(game.PlayerId());
    game.Launch();
    ExpectGate("for good", "gate-banned-for-good");
    EXPECT_FALSE(game.Sees("You can play again"));

    Admin().Unban(game.PlayerId());
    game.Launch();
    EXPECT_TRUE(game.RunUntil([&] { return game.Hub().IsPlaySessionValid(); }));
    EXPECT_FALSE(game.Sees("Account suspended"));
}

TEST_F(GatePopupsTest, AWrongClockCannotBeTappedAway) {
    // Only the device's clock is moved; the server keeps its own, and setting the device to that
    // one later puts things right.
    game.clock.SetUtcNow(game.clock.UtcNow().AddMinutes(11));
    game.Launch();
    ExpectGate("Your clock is off", "gate-wrong-clock");
    game.TapText("OK");
    game.Run(1);
    EXPECT_TRUE(game.Sees("Your clock is off"));
    EXPECT_FALSE(game.Hub().IsPlaySessionValid());

    // Set right, the clock is checked again when the game comes back to the front.
    game.clock.SetUtcNow(game.server->clock.UtcNow());
    game.StayAway(TimeSpan::FromSeconds(10));
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Hub().IsPlaySessionValid() && !game.Sees("Your clock is off"); }));
}

TEST_F(GatePopupsTest, AnOldVersionLeadsToTheStore) {
    game.settings.Set("appPackageId", "org.vusk.game");
    Admin().SetTitleData("MinAppVersionAndroid", "101");
    game.Launch();
    ExpectGate("Update needed", "gate-update");
    game.TapText("Update");
    game.Run(1);
    // The list must hold exactly this address, so one tap opens the store once. The id in it is
    // the one set in the settings above.
    EXPECT_EQ(game.device.openedUrls,
              std::vector<std::string>{"market://details?id=org.vusk.game"});
    EXPECT_TRUE(game.Sees("Update needed"));
    EXPECT_FALSE(game.Hub().IsPlaySessionValid());

    // The same as installing the update.
    Admin().SetTitleData("MinAppVersionAndroid", std::nullopt);
    game.Launch();
    EXPECT_TRUE(game.RunUntil([&] { return game.Hub().IsPlaySessionValid(); }));
    EXPECT_FALSE(game.Sees("Update needed"));
}

/// A deployment that names no package has no store page to lead to, and offers no button for it.
TEST_F(GatePopupsTest, AnOldVersionWithoutAStorePageOnlyTells) {
    Admin().SetTitleData("MinAppVersionAndroid", "101");
    game.Launch();
    ExpectGate("Update needed", "gate-update-no-store");
    // The title "Update needed" is on screen and contains the word, so this holds only because
    // FindText compares whole texts, unlike Sees.
    EXPECT_EQ(game.FindText("Update"), nullptr);
    // Called directly, since there is no button to tap: even then no address may be opened.
    game.Hub().OpenAppStore();
    game.Run(1);
    EXPECT_TRUE(game.device.openedUrls.empty());
    EXPECT_TRUE(game.Sees("Update needed"));
}

TEST_F(GatePopupsTest, AStopOfTheDeletionThatTheBackendRefusesBringsTheQuestionBack) {
    game.Play();
    game.Saved().isRequestingAccountDeletion = true;
    ExpectGate("30 days", "gate-awaiting-deletion");
    game.Run(3);
    game.Screenshot("gate-awaiting-deletion-later");
    // The last argument limits the refusal to one request. The first tap gets the 400 and leaves
    // the flag set; the second reaches the backend itself.
    game.transport.Answer(
        "AccountAwaitingDeletionDays",
        [](const HttpRequest&) {
            return HttpResponse{.status = 400,
                                .body = R"({"ErrorCode":1000,"ErrorMessage":"Refused"})"};
        },
        1);
    game.TapText("Keep my account");
    game.Run(2);
    EXPECT_TRUE(game.Saved().isRequestingAccountDeletion);
    ExpectRecovery("Keep my account");
    EXPECT_EQ(Admin().Statistic(game.PlayerId(), "AccountAwaitingDeletionDays"), 0);
}

// The stop's answer hides the question it was asked from; a deletion that was set again meanwhile,
// by a save game loaded before the stop landed, asks anew rather than leaving the game blocked.
TEST_F(GatePopupsTest, TheQuestionStandsForAsLongAsTheDeletionIsPending) {
    ASSERT_NO_FATAL_FAILURE(AwaitDeletion());
    // The stop reaches the backend, but its answer is held back. That leaves a gap in which the
    // flag can be set again before the answer arrives.
    game.transport.Break("AccountAwaitingDeletionDays", Fault::AnswerHeld, 1);
    game.TapText("Keep my account");
    game.Run(1);
    game.Saved().isRequestingAccountDeletion = true;
    game.Run(1);
    game.transport.ReleaseHeld();
    game.Run(3);
    EXPECT_TRUE(game.Sees("30 days"));
    EXPECT_FALSE(game.Hub().IsPlaySessionValid());
    // The rule covered one request only, so this second stop is answered normally and clears both
    // records.
    ExpectRecovery("Keep my account");
    EXPECT_EQ(Admin().Statistic(game.PlayerId(), "AccountAwaitingDeletionDays"), 0);
}

TEST_F(GatePopupsTest, AStopOfTheDeletionThatMeetsABanLeavesTheBanInFront) {
    game.Play();
    game.Saved().isRequestingAccountDeletion = true;
    ExpectGate("30 days", "gate-awaiting-deletion");
    // Answers the stop as a backend does for a banned account. The ban has to take the question's
    // place, and the flag stays set because the deletion was not stopped.
    game.transport.Answer(
        "AccountAwaitingDeletionDays",
        [](const HttpRequest&) {
            return HttpResponse{
                .status = 403,
                .body = R"({"ErrorCode":1002,"ErrorMessage":"This account is banned"})"};
        },
        1);
    game.TapText("Keep my account");
    game.Run(3);
    EXPECT_TRUE(game.Hub().IsBanned());
    EXPECT_FALSE(game.Sees("Keep my account"));
    EXPECT_TRUE(game.Saved().isRequestingAccountDeletion);
}

TEST_F(GatePopupsTest, AStopOfTheDeletionThatGetsNoAnswerGoesAgainUntilItIsAnswered) {
    ASSERT_NO_FATAL_FAILURE(AwaitDeletion());
    game.transport.Break("AccountAwaitingDeletionDays", Fault::NoAnswer, 2);
    game.TapText("Keep my account");
    // One second more than the timeout, so the first request has been given up. The statistic is
    // still 1, which shows that it never landed, and the question still stands.
    game.Run(BackendClient::TimeoutSeconds + 1);
    EXPECT_TRUE(game.Sees("30 days"));
    EXPECT_EQ(Admin().Statistic(game.PlayerId(), "AccountAwaitingDeletionDays"), 1);
    // No further tap follows: the game repeats the stop by itself, past the second lost request,
    // until one is answered.
    EXPECT_TRUE(
        game.RunUntil([&] { return game.Hub().IsPlaySessionValid() && !game.Sees("30 days"); }));
    EXPECT_EQ(Admin().Statistic(game.PlayerId(), "AccountAwaitingDeletionDays"), 0);
}

// The backend deletes an account 30 days after the deletion was asked for, and a request of it
// whose answer the game never heard goes again at the next start, which then asks about it.
TEST_F(GatePopupsTest, ARequestOfTheDeletionWhoseAnswerWasNeverHeardIsAskedAboutAtTheNextStart) {
    game.Play();
    const std::string player = game.PlayerId();
    game.transport.Break("AccountAwaitingDeletionDays", Fault::AnswerHeld, 1);
    game.Get<IPlayerManager>().RequestAccountDeletion({});
    game.Run(1);
    // Shows that the request did land although the game has not heard so. Without this the next
    // start would have nothing to find.
    ASSERT_EQ(Admin().Statistic(player, "AccountAwaitingDeletionDays"), 1);
    game.Kill();

    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IPlayerManager>().IsLoggedIn(); }));
    game.Run(5);
    EXPECT_TRUE(game.Saved().isRequestingAccountDeletion);
    EXPECT_TRUE(game.Sees("30 days"));
}

// What the backend holds when the game starts is what the game asks about, whatever the device's
// file says: a deletion asked for on another device, or stopped there.
TEST_F(GatePopupsTest, TheNextStartAsksAboutTheDeletionThatTheBackendHolds) {
    // Each case gets a game of its own. For the first, the backend holds 1 and the file says
    // false, and the question must appear; for the second, the backend holds 0 and the file says
    // true, and it must not.
    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld ? "asked for elsewhere" : "stopped elsewhere");
        TestGame other;
        other.Play();
        const std::string player = other.PlayerId();
        // The game is ended before its file is edited, so that it cannot save over the change.
        other.Kill();
        (*other.server)->Admin().SetStatistic(player, "AccountAwaitingDeletionDays", isHeld);
        // The device's copy, newer than the backend's so that it is the one played, says otherwise.
        auto copy = ParseJson(*other.files.Read(LocalSaveGameManager::SaveGameFile));
        ASSERT_TRUE(copy);
        (*copy)["isRequestingAccountDeletion"] = !isHeld;
        (*copy)["version"] = (*copy)["version"].get<int>() + 10;
        ASSERT_TRUE(other.files.Write(LocalSaveGameManager::SaveGameFile, DumpJson(*copy)));

        other.Launch();
        ASSERT_TRUE(other.RunUntil([&] { return other.Get<IPlayerManager>().IsLoggedIn(); }));
        other.Run(5);
        EXPECT_EQ(other.Saved().isRequestingAccountDeletion, isHeld);
        EXPECT_EQ(other.Sees("30 days"), isHeld);
    }
}

// A request of the deletion that is still on its way when the game ends may land after the next
// start has read what the backend holds: the game asks about it all the same.
TEST_F(GatePopupsTest, ADeletionThatLandsAfterTheNextStartIsAskedAbout) {
    game.Play();
    const std::string player = game.PlayerId();
    // The request takes 55 seconds. The start and the 5 seconds after it must fit into that, which
    // the second check of OnTheirWay makes sure of; the 60 seconds that follow then cover the
    // rest.
    game.transport.lateSeconds = 55;
    game.transport.Break("AccountAwaitingDeletionDays", Fault::ArrivesLate, 1);
    game.Get<IPlayerManager>().RequestAccountDeletion({});
    game.Run(1);
    ASSERT_EQ(game.transport.OnTheirWay().size(), 1U);
    game.Kill();

    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return game.Get<IPlayerManager>().IsLoggedIn(); }));
    game.Run(5);
    ASSERT_EQ(game.transport.OnTheirWay().size(), 1U) << "it landed before the start read it";
    game.Run(60);
    ASSERT_TRUE(game.transport.OnTheirWay().empty());
    EXPECT_EQ(Admin().Statistic(player, "AccountAwaitingDeletionDays"), 1);
    EXPECT_TRUE(game.Saved().isRequestingAccountDeletion);
    EXPECT_TRUE(game.Sees("30 days"));
}

TEST_F(GatePopupsTest, TheLocationQuestionReportsItsAnswer) {
    game.Play();
    std::vector<LocationRequestStatus> answers;
    // The callback collects into a list, so the check at the end also catches an answer that is
    // reported twice.
    game.Get<PopupHelper>().ShowNoGPS()->AddCallback(
        [&](auto status) { answers.push_back(status); });
    ExpectGate("Where are you?", "gate-no-location");
    game.TapText("Start without it");
    EXPECT_THAT(answers, testing::ElementsAre(LocationRequestStatus::ProceedWithoutLocation));
}

}  // namespace
}  // namespace vusk::test
