#pragma once

#include <QSize>
#include <memory>

#include "platform/base/Settings.h"
#include "platform/device/location/FixedLocationService.h"
#include "tests/support/ScreenDriver.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSoundDevice.h"
#include "tests/support/TestTransport.h"

namespace vusk {
class Game;
class GameController;
class SaveGame;
class Stage;
}  // namespace vusk

namespace vusk::test {

/// One device with the whole game on it: a manual clock, a seed, a temporary profile and an
/// in-process line to a local server. Set it up through its members, then `Launch`.
class TestGame : public ScreenDriver {
public:
    /// Pass another game's `server` for a second device.
    explicit TestGame(std::shared_ptr<TestServer> server = std::make_shared<TestServer>());
    ~TestGame() override;

    /// Builds the game; no frame has run yet. A game that is running is killed first.
    void Launch();
    /// Ends the process without warning: nothing more is saved.
    void Kill();
    /// Launches, and runs until the play session is valid and the saved world is on the map.
    /// Fails the test when that does not happen.
    void Play();
    /// Runs on until the loading screen and its hint have gone, so that the map can be seen and
    /// tapped.
    void WaitForMap();
    /// Whether a fade, a loading screen or the loading hint lies over the map.
    bool IsMapCovered();
    /// Goes to the background, lets the answers arrive and the time pass, and comes back.
    void StayAway(TimeSpan span);

    GameController& Hub();
    /// The loaded save game.
    SaveGame& Saved();
    /// This device's player on the backend, who is made if need be.
    std::string PlayerId();

    Engine& GetEngine() override;
    /// Time passes for the server too.
    void PassTime(TimeSpan span) override;

    std::shared_ptr<TestServer> server;
    TestDevice device;
    TestFiles files;
    TestTransport transport;
    TestSoundDevice sound;
    /// In the middle of the server's map, until the test moves it.
    FixedLocationService location;
    Settings settings;
    std::uint64_t seed = 1;
    QSize windowSize{540, 960};
    /// Off, the tutorials are not loaded, and a new player's welcome and tracking popups are taken
    /// away as they open.
    bool hasTutorials = false;
    /// Replaces services at each launch.
    std::function<void(ServiceContainer&)> rebind;

protected:
    void AfterFrame() override;

private:
    std::uint64_t launchCount = 0;
    std::unique_ptr<Game> game;
};

}  // namespace vusk::test
