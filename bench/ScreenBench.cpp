#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QQuickWindow>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/FullAreas.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/SlippyMap.h"
#include "platform/toolkit/Stage.h"
#include "tests/support/MapTiles.h"
#include "tests/support/TestWorld.h"

namespace vusk::test {
namespace {

/// Ten seconds of panning.
constexpr int FrameCount = 500;
constexpr float PanZoom = 16;
/// Where the first area's stations stand closest, so that many labels are in view.
constexpr double LookEastMeters = 1000;
constexpr double LookNorthMeters = 1000;
/// How far one frame pans, in metres, back and forth.
constexpr double PanMetersPerFrame = 4;
constexpr int PanFramesEachWay = 60;

/// Three full areas in the game's own 540 × 960 window, looked at from above the first one.
void Prepare(TestWorld& world) {
    FillFullAreas(world, 3);
    world.Get<IVuskMap>().SetZoom(PanZoom);
    world.Get<IVuskMap>().Focus(TestWorld::At(LookEastMeters, LookNorthMeters), false, false,
                                PanZoom);
    world.Run(2);
    LoadVisibleTiles(world);
}

/// One frame of panning: the map moves, the game runs a frame, and when `draw` holds the window
/// is drawn in software. Reports the mean and the 99th percentile in milliseconds.
void MeasurePan(benchmark::State& state, bool draw) {
    TestWorld world;
    Prepare(world);
    QQuickWindow& window = world.GetStage().Window();
    if (draw) window.show();

    std::vector<double> frames;
    frames.reserve(FrameCount);
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double east = PanMetersPerFrame * (frame % (2 * PanFramesEachWay) < PanFramesEachWay
                                                     ? frame % PanFramesEachWay
                                                     : PanFramesEachWay - frame % PanFramesEachWay);
        ++frame;
        const auto start = std::chrono::steady_clock::now();
        world.Get<SlippyMap>().SetCenter(TestWorld::At(LookEastMeters + east, LookNorthMeters));
        world.Step();
        if (draw) {
            QEvent request(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(&window, &request);
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        frames.push_back(seconds * 1000);
    }

    if (const char* file = std::getenv("VUSK_BENCH_FRAME"); draw && file != nullptr)
        window.grabWindow().save(QString::fromLocal8Bit(file));

    std::ranges::sort(frames);
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["max_ms"] = frames.back();
}

/// The game's and the layout's work of a frame: labels, markers and widgets, but no pixels.
void ScreenUpdate(benchmark::State& state) {
    MeasurePan(state, false);
}
BENCHMARK(ScreenUpdate)->Iterations(FrameCount)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The same with the window drawn on the software renderer.
void ScreenFrame(benchmark::State& state) {
    MeasurePan(state, true);
}
BENCHMARK(ScreenFrame)->Iterations(FrameCount)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk::test
