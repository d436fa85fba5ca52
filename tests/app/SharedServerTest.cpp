#include <gmock/gmock.h>

#include <QCoreApplication>

#include "app/BuiltInServer.h"
#include "backend/account/BackendPlayerManager.h"
#include "core/hub/GameController.h"
#include "platform/device/sign_in/SimulatedGameServices.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTransport.h"
#include "screens/gates/GatePopups.h"
#include "state/SaveGame.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/support/TestGame.h"

namespace vusk::test {
namespace {

/// A device whose requests go over a real socket.
class NetworkedGame final : public TestGame {
public:
    NetworkedGame(std::shared_ptr<TestServer> clockOwner, const BuiltInServer& remote)
        : TestGame(std::move(clockOwner)) {
        settings = remote.GameSettings();
        rebind = [this](ServiceContainer& services) {
            services.BindInstance<HttpTransport>(network);
        };
    }
    ~NetworkedGame() override { Kill(); }

private:
    /// No game time passes while an answer travels.
    void AfterFrame() override {
        TestGame::AfterFrame();
        while (Get<HttpClient>().RequestsInFlight() > 0) {
            QCoreApplication::processEvents();
            for (const auto& deliver : GetEngine().GetInbox()->Take()) deliver();
        }
    }

    NetworkTransport network{"test"};
};

TEST(SharedServerTest, ASecondDeviceWaitsForTheFirstAndThenContinuesItsGame) {
    const auto clockOwner = std::make_shared<TestServer>();
    const TempFolder folder;
    const auto remote = BuiltInServer::Start(clockOwner->clock, {.dataFolder = folder.Path()});
    ASSERT_TRUE(remote);

    NetworkedGame first(clockOwner, **remote);
    first.Play();
    SimulatedGameServices::SignInDevice(first.files, "alex");
    first.Get<BackendPlayerManager>().SignInWithGoogleAndLinkAccount({});
    first.Saved().finishedOpsCount = 41;
    first.Hub().Save({}, SaveTarget::All);
    first.Run(1);

    NetworkedGame second(clockOwner, **remote);
    SimulatedGameServices::SignInDevice(second.files, "alex");
    second.Launch();
    second.Run(5);
    EXPECT_NE(FindInScene<PopupPreventDuplicateLogin>(), nullptr);
    EXPECT_FALSE(second.Hub().IsGameLoaded());

    first.Kill();
    second.PassTime(TimeSpan::FromMinutes(2));
    second.TapText("Try again");
    ASSERT_TRUE(second.RunUntil([&] { return second.Hub().IsPlaySessionValid(); }));
    EXPECT_EQ(second.Saved().finishedOpsCount, 41);
}

}  // namespace
}  // namespace vusk::test
