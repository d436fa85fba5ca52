/*
 * Assembles the whole game around test doubles and drives it from launch to a playable map. The
 * clock, files, device and server belong to the fixture and not to the game, so they outlast a
 * kill and the next launch finds them as they were. `Launch` only builds the game; `Play` also
 * runs frames until the session is ready.
 */
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "core/scenes/FadeCanvas.h"
#include "core/scenes/LoadingScreen.h"
#include "core/scenes/MultiSceneController.h"
#include "core/startup/Game.h"
#include "platform/device/consent/SimulatedConsent.h"
#include "platform/toolkit/SceneManager.h"
#include "screens/gates/PopupTrackingTransparency.h"
#include "screens/gates/PopupWelcomeToVusk.h"
#include "server/backend/BackendAdmin.h"
#include "ui/popups/PopupHelper.h"
#include "ui/views/CanvasLoadingHint.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {

// `server` is declared before the other members and so is ready when `location` asks it for the
// map's centre.
TestGame::TestGame(std::shared_ptr<TestServer> shared)
    : server(std::move(shared)),
      transport([this](const HttpRequest& request) { return (*server)->Handle(request); }),
      location((*server)->MapCentre()) {
    // A second device may join a server whose time has already moved on, so it starts from the
    // server's time.
    clock.SetUtcNow(server->clock.UtcNow());
    transport.UseClock(clock);
    // Otherwise the consent sheet would cover every test's screen.
    SimulatedConsent::StoreChoice(files, true);
    settings.Merge((*server)->GameSettings());
}

// Defined here, where Game is a complete type; the header only declares it, and unique_ptr needs
// the whole type to delete it.
TestGame::~TestGame() = default;

void TestGame::Launch() {
    // Assigning the new game alone would build it while the old one still lived, both on the same
    // files and transport.
    Kill();
    // Each launch draws differently, or a restarted game would repeat its GUIDs.
    const std::uint64_t launchSeed = seed + (launchCount++ << 32U);
    game = std::make_unique<Game>(GameEnvironment{
        .clock = clock,
        .device = device,
        .files = files,
        .transport = transport,
        .sound = sound,
        .location = location,
        .settings = settings,
        .seed = launchSeed,
        .windowSize = windowSize,
        .bindDevice = rebind,
    });
    if (!hasTutorials) Get<SceneManager>().Define({"Tutorials", [](Scene& /*scene*/) {}});
}

void TestGame::AfterFrame() {
    ScreenDriver::AfterFrame();
    if (hasTutorials) return;
    for (VuskPopup* popup : Get<PopupHelper>().AllShownPopups())
        if (qobject_cast<PopupWelcomeToVusk*>(popup) ||
            qobject_cast<PopupTrackingTransparency*>(popup))
            popup->Destroy();
}

void TestGame::Kill() {
    game.reset();
}

void TestGame::Play() {
    Launch();
    const bool isPlaying = RunUntil([this] {
        return Hub().IsPlaySessionValid() && Get<SpawnController>().IsLoginSpawnsFinished();
    });
    ASSERT_TRUE(isPlaying) << "The game did not start.";
}

void TestGame::WaitForMap() {
    ASSERT_TRUE(RunUntil([&] { return !IsMapCovered(); })) << "The map stays covered.";
}

bool TestGame::IsMapCovered() {
    MultiSceneController& boot = *Hub().GetMultiSceneController();
    const auto* hint = FindInScene<CanvasLoadingHint>();
    return boot.GetFadeCanvas()->IsActive() ||
           std::ranges::any_of(boot.LoadingScreens(), &LoadingScreen::IsActive) ||
           (hint && hint->IsActive());
}

void TestGame::StayAway(TimeSpan span) {
    constexpr int FramesForAnswers = 10;
    GetEngine().SetInBackground(true);
    // These frames run before the clock jumps, so that requests sent on leaving can still be
    // answered at the old time.
    Step(FramesForAnswers);
    PassTime(span);
    GetEngine().SetInBackground(false);
}

GameController& TestGame::Hub() {
    return Get<GameController>();
}

SaveGame& TestGame::Saved() {
    return *Hub().GetSaveGame();
}

std::string TestGame::PlayerId() {
    return (*server)->Admin().PlayerOfDevice(device.identifier);
}

Engine& TestGame::GetEngine() {
    // Needs a launched game, as `game` is null before `Launch` and after `Kill`. Each access makes
    // this engine current, so that two devices can take turns in one test.
    game->GetEngine().MakeCurrent();
    return game->GetEngine();
}

void TestGame::PassTime(TimeSpan span) {
    // Both clocks move by the same span before the transport is asked for late answers. With a
    // shared server, the other device's clock stays where it was.
    clock.Advance(span);
    server->clock.Advance(span);
    transport.DeliverLate();
}

}  // namespace vusk::test
