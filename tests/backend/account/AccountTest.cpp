/*
 * Drives simulated games against their server to check how an account is created, linked and
 * named, and how its session is kept. Answers come through callbacks while game time runs, so the
 * helpers start a call, run for a second and return an optional that stays empty when nothing
 * answered. Faults and scripted answers go on the transport before the request that they are meant
 * for. Tests then compare what the saved game says with what the backend holds.
 */
#include <gmock/gmock.h>

#include "backend/account/BackendPlayerManager.h"
#include "backend/account/ISessionController.h"
#include "core/hub/GameController.h"
#include "platform/device/sign_in/SimulatedGameServices.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/economy/Costs.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

class AccountTest : public testing::Test {
protected:
    BackendPlayerManager& Player() { return game.Get<BackendPlayerManager>(); }

    // The callback writes to a local, so the answer has to come within the second that runs here.
    // An empty result means no answer, which differs from the answer false.
    std::optional<bool> SetName(const std::string& name) {
        std::optional<bool> answer;
        Player().SetPlayerName(name, [&](bool success) { answer = success; });
        game.Run(1);
        return answer;
    }

    // Takes the device as a parameter so that a second game on the same server can try the same
    // account. The account is put in the device's files first, because the sign-in that follows
    // looks for it there.
    std::optional<BackendErrorCode> Link(TestGame& device, std::string_view account) {
        SimulatedGameServices::SignInDevice(device.files, account);
        std::optional<BackendErrorCode> answer;
        device.Get<BackendPlayerManager>().SignInWithGoogleAndLinkAccount(
            [&](bool, BackendErrorCode code) { answer = code; });
        device.Run(1);
        return answer;
    }

    TestGame game;
};

TEST_F(AccountTest, OnlyTheFirstLoginCreatesTheAccount) {
    game.Play();
    EXPECT_TRUE(Player().IsFirstLogin());
    const std::string id = Player().PlayerMasterId();

    game.Play();
    EXPECT_FALSE(Player().IsFirstLogin());
    EXPECT_EQ(Player().PlayerMasterId(), id);
    // No frame runs after the clock moves, so the game has no chance to log in again. The id is
    // then replaced by a text, which callers must not take for a player.
    game.clock.Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(Player().PlayerMasterId(), "Not logged in");
}

TEST_F(AccountTest, AnUnlinkedSignInFallsBackToTheDevice) {
    SimulatedGameServices::SignInDevice(game.files, "alex");
    game.Play();
    EXPECT_EQ(Player().PlayerMasterId(), game.PlayerId());
    EXPECT_FALSE(Player().IsSignedInWithGoogle());
    // Shows that the Google login was tried and failed, and was not merely skipped.
    EXPECT_TRUE(LogCapture::Contains("There was an error logging into google play: "));
}

TEST_F(AccountTest, AnIdentityBelongsToOneAccount) {
    game.Play();
    EXPECT_EQ(Link(game, "alex"), BackendErrorCode::Success);

    // Shares the server but is a device of its own, so it plays another account and its claim to
    // the same identity must be turned down.
    TestGame other(game.server);
    other.Play();
    EXPECT_EQ(Link(other, "alex"), BackendErrorCode::IdentityAlreadyClaimed);
    EXPECT_FALSE(other.Get<BackendPlayerManager>().IsSignedInWithGoogle());
}

/// The device's copy says another way of signing in than the backend's, though this account played
/// both, and the device's is newer: it holds what the device spent since, and is played.
class SignInSinceTheBackendsCopyTest : public AccountTest,
                                       public testing::WithParamInterface<bool> {
protected:
    int Coins() { return (*game.server)->Admin().Balance(game.PlayerId(), "CO"); }

    void SaveEverywhere() {
        // Waits for an answer of either kind: has_value tells that the save is over, not that it
        // succeeded.
        std::optional<bool> saved;
        game.Hub().Save([&](bool success) { saved = success; }, SaveTarget::All);
        ASSERT_TRUE(game.RunUntil([&] { return saved.has_value(); }));
    }
};

TEST_P(SignInSinceTheBackendsCopyTest, LeavesTheDevicesNewerCopyInPlayWithWhatItSpent) {
    const bool isFallBack = GetParam();
    (*game.server)->Admin().GrantCurrency(game.PlayerId(), "CO", 1000);
    game.Play();
    game.Saved().isTutorial3Finished = true;
    // Read after the start instead of assumed to be 1000, so the check at the end measures the
    // spend alone.
    const int before = Coins();
    if (isFallBack) {
        // Linked, and saved so; then one start signs in with the device's id.
        ASSERT_EQ(Link(game, "alex"), BackendErrorCode::Success);
        game.Saved().loginMethod = BackendLoginMethod::GoogleSignIn;
        SaveEverywhere();
        game.Kill();
        // With the next two logins failing, this start ends up signed in without Google, as the
        // assertion below confirms. The backend's copy still says Google.
        game.transport.Break("Login", Fault::ServerError, 2);
        game.Play();
        ASSERT_FALSE(Player().IsSignedInWithGoogle());
        // The spend is queued, not yet sent, when the game ends.
        game.transport.Break("SubtractVirtualCurrency", Fault::Offline);
        game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
    } else {
        // Saved with the spend still queued, then linked; the spend goes, and no copy reaches the
        // backend after it.
        game.Hub().Consume(Costs{{CurrencyType::Coins, 300}});
        SaveEverywhere();
        ASSERT_EQ(Link(game, "alex"), BackendErrorCode::Success);
        // As the account screen does after a link.
        game.Saved().loginMethod = BackendLoginMethod::GoogleSignIn;
    }
    // Keeps the device's newer copy from reaching the backend, so the two copies still disagree
    // about the login method when the next start compares them.
    game.transport.Break("UpdateUserData", Fault::ServerError);
    game.Run(10);
    game.Kill();
    game.transport.ClearRules();

    game.Play();
    game.Run(30);
    EXPECT_TRUE(Player().IsSignedInWithGoogle());
    EXPECT_FALSE(LogCapture::Contains("Mismatching login method"));
    EXPECT_EQ(game.Saved().loginMethod, BackendLoginMethod::GoogleSignIn);
    // Exactly one spend of 300 in both cases, whether it was sent before the kill or after the
    // restart. Taking the backend's older copy could lose it or count it twice.
    EXPECT_EQ(Coins(), before - 300);
    EXPECT_EQ(game.Saved().inventory.GetCurrencyAmount(CurrencyType::Coins), Coins());
}

INSTANTIATE_TEST_SUITE_P(, SignInSinceTheBackendsCopyTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AStartSignedInWithTheDeviceId"
                                               : "ALinkOnThisDevice";
                         });

// Three outcomes: an accepted name is kept, a refusal with type 0 leaves the old name, and a
// refusal with type 1 still answers true but puts a made-up name in place. The last pattern wants
// three capitalised words in a row, so neither "Wanted" nor "Before" can match it.
TEST_F(AccountTest, TheFiltersVerdictDecidesTheName) {
    const struct {
        const char* verdict;
        bool answer;
        const char* name;
    } cases[] = {
        {R"({"success":true})", true, "Wanted"},
        {R"({"success":false,"filterType":0})", false, "Before"},
        {R"({"success":false,"filterType":1})", true, "([A-Z][a-z]+){3}"},
    };
    game.Play();
    for (const auto& [verdict, answer, name] : cases) {
        // Reset in each round, or a name from the round before could pass for this one's result.
        game.Saved().playerName = "Before";
        // Doubled braces stand for single ones in fmt. The first verdict gives
        // {"Data":{"FunctionResult":{"success":true}}}.
        game.transport.Answer("VerifyPlayerNameFunction",
                              fmt::format(R"({{"Data":{{"FunctionResult":{}}}}})", verdict));
        EXPECT_EQ(SetName("Wanted"), answer) << verdict;
        EXPECT_THAT(game.Saved().playerName, testing::MatchesRegex(name));
    }
}

/// The first of two names reaches the backend after the second, or its answer comes after the
/// second's: the second, chosen later, is the name on both sides.
struct LateName {
    const char* name;
    Fault fault;
};

// Used when GoogleTest prints the parameter, as in a failure message. The test names come from the
// lambda given to the suite.
void PrintTo(const LateName& late, std::ostream* out) {
    *out << late.name;
}

class LateNameTest : public AccountTest, public testing::WithParamInterface<LateName> {};

TEST_P(LateNameTest, TheNameChosenLastHolds) {
    game.Play();
    // The count of 1 hits the first name's request and lets the second name's pass untouched.
    game.transport.Break("UpdateDisplayName", GetParam().fault, 1);
    Player().SetPlayerName("Firstname", {});
    game.Run(1);
    EXPECT_EQ(SetName("Secondname"), true);
    // Releasing serves the held answer, and the run after it serves the late request. Both steps
    // run for both parameters.
    game.transport.ReleaseHeld();
    game.Run(game.transport.lateSeconds);
    // Nothing may still be under way, or the checks could pass before the first name has had its
    // chance to overwrite the second.
    ASSERT_TRUE(game.transport.OnTheirWay().empty());

    std::optional<std::string> held;
    // Asks the backend for the name, since the saved game alone could not show that both sides
    // agree.
    Player().LoadPlayerProfile(game.PlayerId(), [&](const std::string& name) { held = name; });
    ASSERT_TRUE(game.RunUntil([&] { return held.has_value(); }));
    EXPECT_EQ(*held, "Secondname");
    EXPECT_EQ(game.Saved().playerName, "Secondname");
}

INSTANTIATE_TEST_SUITE_P(, LateNameTest,
                         testing::Values(LateName{"ItsRequestArrivesLate", Fault::ArrivesLate},
                                         LateName{"ItsAnswerComesLate", Fault::AnswerHeld}),
                         [](const auto& test) { return test.param.name; });

TEST_F(AccountTest, NamingWithoutALoginIsAnsweredToo) {
    game.device.isNetworkReachable = false;
    game.Launch();
    // An empty optional does not equal false, so this also proves that the callback was called.
    EXPECT_EQ(SetName("Anyone"), false);
}

TEST_F(AccountTest, TheDeviceIdIsNeverLogged) {
    game.Play();
    // The failure makes the game log something about the unlinking, which is where the id might
    // slip in.
    game.transport.Break("UnlinkDevice", Fault::ServerError);
    game.Hub().UnlinkPlayerAndQuit();
    game.Run(1);
    EXPECT_TRUE(game.device.hasQuit);
    EXPECT_TRUE(LogCapture::Contains("Failed to unlink player"));
    EXPECT_FALSE(LogCapture::Contains(game.device.identifier));
}

TEST_F(AccountTest, TheSessionRecordDecidesWhoMayPlay) {
    // The session is held by another device. A check 90 seconds old still blocks this player and
    // one 180 seconds old no longer does, so the limit lies between them.
    const auto record = [](double secondsAgo) {
        return fmt::format(R"({{"lastDeviceId":"other","timeLastCheckUTC":"{}"}})",
                           StartOfTests().AddSeconds(-secondsAgo));
    };
    const std::pair<std::string, bool> cases[] = {
        {record(90), false}, {record(180), true}, {"{}", true}, {"<garbage", true}};
    for (const auto& [stored, mayPlay] : cases) {
        TestGame device;
        (*device.server)->Admin().SetUserData(device.PlayerId(), "loginSession", stored);
        device.Launch();
        device.Run(2);
        EXPECT_EQ(device.Hub().IsPlaySessionValid(), mayPlay) << stored;
        // A player who is let in replaces the stored record, and one who is refused must leave the
        // other device's record as it was.
        EXPECT_EQ((*device.server)->Admin().UserData(device.PlayerId(), "loginSession") != stored,
                  mayPlay);
    }
}

TEST_F(AccountTest, TheHeartbeatKeepsTheSessionAlive) {
    game.Play();
    game.frameSeconds = 0.25;
    int invalidFrames = 0;
    // Four frames of 0.25 seconds make a second, so this plays 600 seconds in 2400 frames.
    for (int frame = 0; frame < 4 * 600; ++frame) {
        game.Step();
        invalidFrames += game.Get<ISessionController>().IsSessionValid() ? 0 : 1;
    }
    EXPECT_EQ(LogCapture::Count("Updating non-expired session-ticket successful."), 5);
    // Allows one invalid frame for each of the five renewals, but no longer gap.
    EXPECT_LE(invalidFrames, 5);
}

}  // namespace
}  // namespace vusk::test
