/*
 * Sends a running game away and back by moving its clocks, and checks what the return does to the
 * session, the login, saving and VIP. PassTime stands for real time going by, whereas setting
 * game.clock moves the phone's clock alone, away from the server's, and so makes it wrong. Most
 * returns go through ReturnAfter; the relogin tests at the end just let time pass and count the
 * login requests.
 */
#include <gmock/gmock.h>

#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "screens/gates/GatePopups.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

class AppResumeTest : public testing::Test {
protected:
    AppResumeTest() {
        game.Play();
        game.Run(1);
    }

    /// Comes back after that long and lets the evaluation finish; answers whether it called back.
    bool ReturnAfter(TimeSpan absence) {
        // Read before the time passes, or the absence would come out as zero.
        const DateTime left = VuskDateTime::UtcNow();
        game.PassTime(absence);
        // Shared, because the callback may outlive this call when the wait gives up after 15
        // seconds.
        const auto isDone = std::make_shared<bool>(false);
        game.Hub().EvaluateAppResume(AppResumeReason::ResumeFromBackground, left,
                                     [isDone] { *isDone = true; });
        return game.RunUntil([isDone] { return *isDone; }, 15);
    }

    TestGame game;
};

TEST_F(AppResumeTest, ABlinkIsNoAbsence) {
    // No callback is expected for so short an absence, so this waits out the whole limit.
    EXPECT_FALSE(ReturnAfter(TimeSpan::FromSeconds(0.5)));
    EXPECT_TRUE(game.Hub().IsPlaySessionValid());
}

TEST_F(AppResumeTest, OnlyALongAbsenceBeginsANewSession) {
    const auto& session = game.Get<ISessionController>();
    const std::int64_t first = session.SessionId();
    ASSERT_TRUE(ReturnAfter(TimeSpan::FromMinutes(5)));
    EXPECT_EQ(session.SessionId(), first);
    ASSERT_TRUE(ReturnAfter(TimeSpan::FromMinutes(20)));
    // The limit lies above 5 minutes and at or below 20, and one long absence adds exactly one to
    // the id.
    EXPECT_EQ(session.SessionId(), first + 1);
}

TEST_F(AppResumeTest, AnAbsenceLongerThanTheLoginLastsLogsInAgain) {
    ASSERT_TRUE(ReturnAfter(TimeSpan::FromDays(3)));
    EXPECT_TRUE(LogCapture::Contains("Relogin successful."));
    EXPECT_TRUE(game.Hub().IsPlaySessionValid());
}

TEST_F(AppResumeTest, AClockSetForwardGainsNothingAndBlocksSaving) {
    const DateTime before = VuskDateTime::UtcNow();
    game.clock.SetUtcNow(before.AddHours(5));
    game.Hub().EvaluateAppResume(AppResumeReason::ResumeFromBackground, before);
    game.Run(5);

    EXPECT_NE(FindInScene<PopupSystemTimeNotValid>(), nullptr);
    // The game's time moved by the 5 seconds run, not by the 5 hours set.
    EXPECT_NEAR((VuskDateTime::UtcNow() - before).TotalSeconds(), 5, 0.1);
    std::optional<bool> wasSaved;
    game.Hub().Save([&](bool success) { wasSaved = success; }, SaveTarget::LocalOnly);
    // Holds a value only if the callback has already run, so a save that never answers fails too.
    EXPECT_EQ(wasSaved, false);

    // Back to the server's time; the next return must then clear the popup and make the session
    // valid.
    game.clock.SetUtcNow(game.server->clock.UtcNow());
    ASSERT_TRUE(ReturnAfter(TimeSpan::FromSeconds(5)));
    game.Run(1);
    EXPECT_TRUE(game.Hub().IsPlaySessionValid());
    EXPECT_EQ(FindInScene<PopupSystemTimeNotValid>(), nullptr);
}

TEST_F(AppResumeTest, VipEndsWhileAway) {
    game.Saved().inventory.CollectConsumableItem(Inventory::VIPItemId);
    game.Hub().UpdateVIPStatusFromInventory();
    EXPECT_TRUE(game.Hub().IsVIP());
    ASSERT_TRUE(ReturnAfter(TimeSpan::FromDays(31)));
    EXPECT_FALSE(game.Hub().IsVIP());
}

TEST_F(AppResumeTest, AReloginRefusedForNowGoesAgainOnlyOnceTheTimeNamedIsOver) {
    game.transport.retryAfterSeconds = 30;
    game.transport.Break("/Login", Fault::RefusedForNow, 1);
    // Drops the login made at the start from the count.
    game.transport.ForgetSent();
    game.PassTime(TimeSpan::FromDays(3));
    // 25 seconds is within the 30 named by the refusal; the next 10 go past them.
    game.Run(25);
    EXPECT_EQ(game.transport.Sent("/Login").size(), 1U);
    EXPECT_FALSE(LogCapture::Contains("Relogin successful."));
    game.Run(10);
    EXPECT_EQ(game.transport.Sent("/Login").size(), 2U);
    EXPECT_TRUE(LogCapture::Contains("Relogin successful."));
}

TEST_F(AppResumeTest, FailedReloginsDoNotPileUp) {
    game.transport.Break("/Login", Fault::Offline);
    game.PassTime(TimeSpan::FromDays(3));
    game.Run(5);
    game.transport.ClearRules();
    // Only logins sent after the connection is back are counted: several would mean that each
    // failure had left its own retry.
    game.transport.ForgetSent();
    game.Run(5);
    EXPECT_EQ(game.transport.Sent("/Login").size(), 1U);
}

}  // namespace
}  // namespace vusk::test
