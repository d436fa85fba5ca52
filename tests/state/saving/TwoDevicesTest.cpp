#include <gmock/gmock.h>

#include <functional>
#include <ostream>

#include "backend/account/BackendPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/device/sign_in/SimulatedGameServices.h"
#include "platform/net/JsonMapping.h"
#include "server/backend/BackendAdmin.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

/// Only the upload of a save game begins so.
constexpr const char* Upload = R"({"Data":{"savegame":)";

/// Two phones of one player, who plays on one and then on the other. Copies are told apart by a
/// member that nothing in the game changes.
class TwoDevicesTest : public testing::Test {
protected:
    void SetUp() override {
        // Each phone draws its own ids.
        second.seed = 2;
        first.Play();
        SimulatedGameServices::SignInDevice(first.files, "alex");
        std::optional<bool> linked;
        first.Get<BackendPlayerManager>().SignInWithGoogleAndLinkAccount(
            [&](bool success, BackendErrorCode) { linked = success; });
        ASSERT_TRUE(first.RunUntil([&] { return linked.has_value(); }));
        ASSERT_TRUE(*linked);
        // As the account screen does after a link.
        first.Saved().loginMethod = BackendLoginMethod::GoogleSignIn;
        SimulatedGameServices::SignInDevice(second.files, "alex");
    }

    server::BackendAdmin Admin() { return (*server)->Admin(); }

    /// What the backend's copy holds under `key`.
    int OnBackend(const char* key) {
        const auto stored = Admin().UserData(first.PlayerId(), "savegame");
        if (!stored) return -1;
        return (*ParseJson(*stored))[key].get<int>();
    }

    /// Goes on until the backend holds the copy.
    void SaveEverywhere(TestGame& device, int mark) {
        device.Saved().locationServiceStatus = mark;
        device.Hub().Save({}, SaveTarget::All);
        ASSERT_TRUE(device.RunUntil([&] { return OnBackend("locationServiceStatus") == mark; }));
    }

    /// The first phone uploads, saves on the phone alone after it and ends, and its files are put
    /// on the second, as a backup is.
    void PutTheFirstPhonesFilesOnTheSecond() {
        SaveEverywhere(first, 1);
        first.Saved().locationServiceStatus = 2;
        for (int save = 0; save < 3; ++save) first.Hub().Save({}, SaveTarget::LocalOnly);
        first.Kill();
        for (const char* name : {"savegame.json", "savegame.json.paths", "savegame.json.patrols"}) {
            const auto text = first.files.Read(name);
            ASSERT_TRUE(text && second.files.Write(name, *text)) << name;
        }
    }

    /// The phone's clock goes on while it is off or away, as the server's does.
    void CatchUp(TestGame& device) {
        device.clock.Advance(server->clock.UtcNow() - device.clock.UtcNow());
    }

    /// One phone ends without warning; once the session guard lets it in, the other plays.
    void TakeTurns(TestGame& from, TestGame& to) {
        from.Kill();
        server->clock.Advance(TimeSpan::FromMinutes(3));
        CatchUp(to);
        to.Play();
    }

    std::shared_ptr<TestServer> server = std::make_shared<TestServer>();
    TestGame first{server};
    TestGame second{server};
};

// The first saves on the phone alone three times after its upload, as it does between uploads; its
// counter is then ahead of the second's, though the second played the first's upload and saved
// after it.
TEST_F(TwoDevicesTest, TheCopyThatTheBackendTookAfterTheOneADeviceGrewFromWins) {
    SaveEverywhere(first, 9);
    first.Saved().locationServiceStatus = 12;
    for (int save = 0; save < 3; ++save) first.Hub().Save({}, SaveTarget::LocalOnly);
    const int firstsVersion = first.Saved().version;

    TakeTurns(first, second);
    EXPECT_EQ(second.Saved().locationServiceStatus, 9);
    SaveEverywhere(second, 10);
    ASSERT_LT(OnBackend("version"), firstsVersion) << "The counters alone would decide.";

    TakeTurns(second, first);
    EXPECT_EQ(first.Saved().locationServiceStatus, 10);
    first.Saved().tutorial2StepIndex = 7;
    first.Hub().Save({}, SaveTarget::All);
    ASSERT_TRUE(first.RunUntil([&] { return OnBackend("tutorial2StepIndex") == 7; }));
    EXPECT_EQ(OnBackend("locationServiceStatus"), 10);
}

// A slow connection brings the first upload after the second: the backend keeps the later, and the
// other phone plays it.
TEST_F(TwoDevicesTest, AnUploadThatArrivesAfterALaterOneChangesNothing) {
    first.transport.Break(Upload, Fault::ArrivesLate, 1);
    first.Saved().locationServiceStatus = 1;
    first.Hub().Save({}, SaveTarget::All);
    first.Run(1);
    ASSERT_EQ(first.transport.OnTheirWay().size(), 1U);
    SaveEverywhere(first, 2);

    first.Run(first.transport.lateSeconds);
    ASSERT_TRUE(first.transport.OnTheirWay().empty());
    EXPECT_EQ(OnBackend("locationServiceStatus"), 2);

    TakeTurns(first, second);
    EXPECT_EQ(second.Saved().locationServiceStatus, 2);
}

// The first phone's files are put on the second, as a backup is, while the first saved on the
// phone alone after its upload. Each phone then goes on along a line of its own, so that the
// second's copy, ahead of the first's later upload by its counter, does not replace it.
TEST_F(TwoDevicesTest, ACopyPutOnAnotherPhoneGoesOnAlongALineOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(PutTheFirstPhonesFilesOnTheSecond());

    TakeTurns(first, second);
    EXPECT_EQ(second.Saved().locationServiceStatus, 2) << "The copy grew from the backend's.";
    for (int save = 0; save < 20; ++save) second.Hub().Save({}, SaveTarget::LocalOnly);

    TakeTurns(second, first);
    EXPECT_EQ(first.Saved().locationServiceStatus, 2);
    SaveEverywhere(first, 3);

    TakeTurns(first, second);
    EXPECT_EQ(second.Saved().locationServiceStatus, 3);
    second.Saved().tutorial2StepIndex = 7;
    second.Hub().Save({}, SaveTarget::All);
    ASSERT_TRUE(second.RunUntil([&] { return OnBackend("tutorial2StepIndex") == 7; }));
    EXPECT_EQ(OnBackend("locationServiceStatus"), 3);
}

/// Only the request for the backend's copy names this key.
constexpr const char* CopyRequest = R"("playerUnitPatrolPaths"])";

class RestoredPhoneTest : public TwoDevicesTest, public testing::WithParamInterface<bool> {};

// The first phone's files are put on a new phone, as a backup is, after the first saved on the
// phone alone since its upload, and the first is never used again. The new phone plays the copy it
// was given, whether the backend answers at its first start or not, and its saves on the phone
// alone reach the backend with its next upload.
TEST_P(RestoredPhoneTest, PlaysTheCopyItWasGivenAndKeepsWhatItSavedSince) {
    const bool isBackendAnswering = GetParam();
    ASSERT_NO_FATAL_FAILURE(PutTheFirstPhonesFilesOnTheSecond());

    if (!isBackendAnswering) second.transport.Break(CopyRequest, Fault::ServerError);
    TakeTurns(first, second);
    EXPECT_EQ(second.Saved().locationServiceStatus, 2);
    second.transport.ClearRules();
    second.Saved().locationServiceStatus = 3;
    for (int save = 0; save < 3; ++save) second.Hub().Save({}, SaveTarget::LocalOnly);

    second.Saved().tutorial2StepIndex = 7;
    second.Hub().Save({}, SaveTarget::All);
    ASSERT_TRUE(second.RunUntil([&] { return OnBackend("tutorial2StepIndex") == 7; }));
    second.Run(10);
    EXPECT_EQ(OnBackend("locationServiceStatus"), 3);
    EXPECT_EQ(second.Saved().locationServiceStatus, 3);

    server->clock.Advance(TimeSpan::FromMinutes(3));
    CatchUp(second);
    second.Play();
    EXPECT_EQ(second.Saved().locationServiceStatus, 3);
    EXPECT_EQ(second.Saved().tutorial2StepIndex, 7);
}

INSTANTIATE_TEST_SUITE_P(TwoDevicesTest, RestoredPhoneTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "BackendAnswers" : "BackendDown");
                         });

/// How the first phone goes on over its own copy, which ends in an upload that the backend refuses.
struct GoingOn {
    const char* name;
    std::function<void(TestGame&)> goOn;
};

void PrintTo(const GoingOn& going, std::ostream* out) {
    *out << going.name;
}

class RefusedUploadTest : public TwoDevicesTest, public testing::WithParamInterface<GoingOn> {};

// The backend could not be asked who played last when the first came back, so it plays on its own
// copy until its next upload, which the backend refuses: it takes up the second's then, and plays
// no further over a copy that would be thrown away, whether it is away for long, for a blink or
// not at all.
TEST_P(RefusedUploadTest, ADeviceWhoseUploadIsRefusedTakesUpTheBackendsCopy) {
    SaveEverywhere(first, 1);
    first.GetEngine().SetInBackground(true);
    first.Step(10);

    server->clock.Advance(TimeSpan::FromMinutes(3));
    CatchUp(second);
    second.Play();
    SaveEverywhere(second, 2);
    second.Kill();

    server->clock.Advance(TimeSpan::FromMinutes(3));
    CatchUp(first);
    first.transport.Break(R"(["loginSession"])", Fault::ServerError, 1);
    first.GetEngine().SetInBackground(false);
    ASSERT_TRUE(first.RunUntil([&] { return first.Hub().IsPlaySessionValid(); }));
    ASSERT_EQ(first.Saved().locationServiceStatus, 1);

    GetParam().goOn(first);
    EXPECT_EQ(OnBackend("locationServiceStatus"), 2);
    EXPECT_TRUE(first.RunUntil([&] {
        return first.Hub().IsPlaySessionValid() && first.Saved().locationServiceStatus == 2;
    }));
}

INSTANTIATE_TEST_SUITE_P(
    TwoDevicesTest, RefusedUploadTest,
    testing::Values(
        GoingOn{"AReturn", [](TestGame& device) { device.StayAway(TimeSpan::FromSeconds(10)); }},
        // Too short a time away for the return to be looked at.
        GoingOn{"ABlink", [](TestGame& device) { device.StayAway(TimeSpan::FromSeconds(0.5)); }},
        GoingOn{"ASaveWhilePlaying",
                [](TestGame& device) { device.Hub().Save({}, SaveTarget::All); }},
        // The refusal comes while the return is looked at, once its session has been checked: the
        // copy is taken up once the time check has answered, with no other return to wait for.
        GoingOn{"ARefusalDuringTheTimeCheck",
                [](TestGame& device) {
                    device.transport.Break(Upload, Fault::AnswerHeld, 1);
                    device.transport.Break("/time", Fault::AnswerHeld, 1);
                    device.StayAway(TimeSpan::FromSeconds(10));
                    ASSERT_TRUE(device.RunUntil([&] { return device.transport.HeldCount() == 2; }));
                    device.transport.ReleaseHeld();
                }}),
    [](const testing::TestParamInfo<GoingOn>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vusk::test
