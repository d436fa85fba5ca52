#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QQuickWindow>
#include <fstream>

#include "platform/toolkit/Stage.h"
#include "state/SaveGame.h"
#include "tests/play/TestPlayer.h"

namespace vusk::test {
namespace {

constexpr int Hours = 8;
/// The test player looks at the game every five seconds; the window is drawn after each look.
constexpr double SecondsBetweenDrawings = 5;
constexpr double BytesPerMegabyte = 1024.0 * 1024.0;

double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           BytesPerMegabyte;
}

/// What the program has asked of the allocator and not given back.
double AllocatedMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / BytesPerMegabyte;
}

/// Eight hours of a whole game on the manual clock, played by the test player and drawn in
/// software as it plays. Reports the resident and the allocated memory after each hour; a leak
/// shows as figures that keep rising once the player has bought what it can.
void MemoryOverEightHours(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        TestWorld game;
        TestPlayer player(game);
        QQuickWindow& window = game.GetStage().Window();
        window.show();
        const auto draw = [&window] {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &request);
        };
        draw();
        state.counters["start_MB"] = ResidentMegabytes();
        fmt::print(stderr, "{:>5} {:>12} {:>13} {:>9} {:>6} {:>10}\n", "hour", "resident MB",
                   "allocated MB", "buildings", "units", "operations");
        for (int hour = 1; hour <= Hours; ++hour) {
            for (double seconds = 0; seconds < 3600; seconds += SecondsBetweenDrawings) {
                player.Play(TimeSpan::FromSeconds(SecondsBetweenDrawings));
                draw();
                // The test line keeps what it carried for a test to look at; that is no part of the
                // game's memory.
                game.transport.ForgetSent();
            }
            const double resident = ResidentMegabytes();
            const double allocated = AllocatedMegabytes();
            state.counters[fmt::format("h{}_MB", hour)] = resident;
            fmt::print(stderr, "{:>5} {:>12.1f} {:>13.1f} {:>9} {:>6} {:>10}\n", hour, resident,
                       allocated, game.Saved().buildings.size(), game.Saved().units.size(),
                       game.Saved().operations.size());
        }
    }
}
BENCHMARK(MemoryOverEightHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace vusk::test
