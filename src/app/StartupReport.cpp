/*
 * Prints how long a start takes to reach its milestones, counted from when the report is made. The
 * first picture comes from the window's signal; the others come from a timer that polls the game's
 * services until the map can be used, and then stops.
 */
#include "app/StartupReport.h"

#include <QQuickWindow>

#include "core/hub/GameController.h"
#include "core/scenes/FadeCanvas.h"
#include "core/scenes/LoadingScreen.h"
#include "core/scenes/MultiSceneController.h"
#include "platform/engine/Engine.h"
#include "ui/views/CanvasLoadingHint.h"
#include "world/spawning/SpawnController.h"

namespace vusk {
namespace {

using namespace std::chrono_literals;

constexpr auto CheckInterval = 10ms;

void Report(std::string_view milestone, const QElapsedTimer& since) {
    fmt::print("vusk: {} after {} ms\n", milestone, since.elapsed());
    // Output to a pipe is buffered, and whoever times the start from outside would see the line
    // late.
    std::fflush(stdout);
}

}  // namespace

bool StartupReport::IsWanted() {
    return qEnvironmentVariableIsSet("VUSK_STARTUP_REPORT");
}

StartupReport::StartupReport(Engine& engine, QQuickWindow& window) : engine(engine) {
    sinceStart.start();
    connect(&window, &QQuickWindow::frameSwapped, this, [this, &window] {
        Report("first picture", sinceStart);
        // The signal comes with every frame, so the first one ends the connection.
        disconnect(&window, &QQuickWindow::frameSwapped, this, nullptr);
    });
    checks.callOnTimeout(this, &StartupReport::CheckMap);
    checks.start(CheckInterval);
}

void StartupReport::CheckMap() {
    auto& hub = engine.Services().Get<GameController>();
    MultiSceneController* boot = hub.GetMultiSceneController();
    const bool isValid = hub.IsPlaySessionValid();
    // The exchange answers the old value while setting the flag, so repeated checks print the
    // milestone once.
    if (isValid && !std::exchange(isSessionReported, true)) Report("session valid", sinceStart);
    const bool isSpawned = engine.Services().Get<SpawnController>().IsLoginSpawnsFinished();
    if (isSpawned && !std::exchange(isWorldReported, true)) Report("world spawned", sinceStart);
    // The scene controller may not exist yet; the next check looks again.
    if (!boot || !isValid || !isSpawned) return;
    const auto* hint = FindInScene<CanvasLoadingHint>();
    if ((boot->GetFadeCanvas() && boot->GetFadeCanvas()->IsActive()) ||
        std::ranges::any_of(boot->LoadingScreens(), &LoadingScreen::IsActive) ||
        (hint && hint->IsActive()))
        return;
    checks.stop();
    Report("map usable", sinceStart);
}

}  // namespace vusk
