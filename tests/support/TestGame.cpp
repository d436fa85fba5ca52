#include "tests/support/TestGame.h"

#include "core/startup/Game.h"

namespace vusk::test {

TestGame::TestGame(std::shared_ptr<TestServer> shared)
    : server(std::move(shared)),
      transport([this](const HttpRequest& request) { return (*server)->Handle(request); }) {
    clock.SetUtcNow(server->clock.UtcNow());
    settings.Merge((*server)->GameSettings());
}

TestGame::~TestGame() = default;

void TestGame::Launch() {
    Kill();
    // Each launch draws differently, or a restarted game would repeat its GUIDs.
    const std::uint64_t launchSeed = seed + (launchCount++ << 32U);
    game = std::make_unique<Game>(GameEnvironment{
        .clock = clock,
        .device = device,
        .files = files,
        .transport = transport,
        .sound = sound,
        .settings = settings,
        .seed = launchSeed,
        .windowSize = windowSize,
        .bindDevice = rebind,
    });
}

void TestGame::Kill() {
    game.reset();
}

Engine& TestGame::GetEngine() {
    game->GetEngine().MakeCurrent();
    return game->GetEngine();
}

void TestGame::PassTime(TimeSpan span) {
    clock.Advance(span);
    server->clock.Advance(span);
}

}  // namespace vusk::test
