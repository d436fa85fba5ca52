/*
 * Binds a network transport in place of the test game's own, and after each frame handles events
 * and delivers answers until no request is in flight. A delivery may send a new request, which the
 * same loop then waits for.
 */
#pragma once

#include <QCoreApplication>

#include "platform/net/HttpClient.h"
#include "platform/net/NetworkTransport.h"
#include "tests/support/TestGame.h"

namespace vusk::test {

/// A device whose requests go over a real socket.
class NetworkedGame final : public TestGame {
public:
    NetworkedGame(std::shared_ptr<TestServer> clockOwner, const Settings& remote,
                  std::string userAgent = "test")
        : TestGame(std::move(clockOwner)), network(std::move(userAgent)) {
        settings = remote;
        rebind = [this](ServiceContainer& services) {
            services.BindInstance<HttpTransport>(network);
        };
    }
    // The engine must stop here: `network`, which its services use, is destroyed before the base
    // class's destructor runs.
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

    NetworkTransport network;
};

}  // namespace vusk::test
