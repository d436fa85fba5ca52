/*
 * Plays one account on two devices against one server: the second is stopped by a popup while the
 * first plays, and takes over its progress once the first is gone.
 */
#include <gmock/gmock.h>

#include "app/BuiltInServer.h"
#include "backend/account/BackendPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/device/sign_in/SimulatedGameServices.h"
#include "screens/gates/GatePopups.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/NetworkedGame.h"

namespace vusk::test {
namespace {

TEST(SharedServerTest, ASecondDeviceWaitsForTheFirstAndThenContinuesItsGame) {
    const auto clockOwner = std::make_shared<TestServer>();
    const TempFolder folder;
    const auto remote = BuiltInServer::Start(clockOwner->clock, {.dataFolder = folder.Path()});
    ASSERT_TRUE(remote);

    NetworkedGame first(clockOwner, (*remote)->GameSettings());
    first.Play();
    SimulatedGameServices::SignInDevice(first.files, "alex");
    first.Get<BackendPlayerManager>().SignInWithGoogleAndLinkAccount({});
    // A number that a new game would not show, so finding it on the second device proves that the
    // first one's save was loaded.
    first.Saved().finishedOpsCount = 41;
    first.Hub().Save({}, SaveTarget::All);
    first.Run(1);

    NetworkedGame second(clockOwner, (*remote)->GameSettings());
    SimulatedGameServices::SignInDevice(second.files, "alex");
    second.Launch();
    second.Run(5);
    EXPECT_NE(FindInScene<PopupPreventDuplicateLogin>(), nullptr);
    EXPECT_FALSE(second.Hub().IsGameLoaded());

    first.Kill();
    // The first device was killed without signing off, so time has to pass before the server lets
    // another one in.
    second.PassTime(TimeSpan::FromMinutes(2));
    second.TapText("Try again");
    ASSERT_TRUE(second.RunUntil([&] { return second.Hub().IsPlaySessionValid(); }));
    EXPECT_EQ(second.Saved().finishedOpsCount, 41);
}

}  // namespace
}  // namespace vusk::test
