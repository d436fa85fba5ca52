/*
 * Times the stepping of a populated test world, once as filled and once with the operations forced
 * into work. Each benchmark builds its own world before the timed loop, so setup stays out of the
 * result, and then hands it to a shared measuring function.
 */
#include <benchmark/benchmark.h>

#include "bench/FullAreas.h"
#include "core/time/VuskDateTime.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"
#include "world/operations/SceneOperation.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {
namespace {

/// Sixty seconds of play, in which few units arrive.
constexpr int FrameCount = 3000;
// Far longer than the sixty seconds played, so work should not run out mid-run.
constexpr double LongWorkSeconds = 1000;

void MeasureFrames(benchmark::State& state, TestWorld& world) {
    for (auto _ : state) world.Step();

    // Read after the loop, so the counters describe the last frame and cost no measured time.
    const SaveGame& saved = world.Saved();
    state.counters["operations"] = static_cast<double>(saved.operations.size());
    state.counters["working"] = static_cast<double>(std::ranges::count(
        saved.operations, PlayerOperationState::Working, &PlayerOperation::state));
    state.counters["movingUnits"] = static_cast<double>(
        std::ranges::count(saved.units, PlayerUnitState::MoveToOp, &PlayerUnit::state));
}

/// One frame of the whole game with that many full areas. Nothing is drawn.
void SimulationFrame(benchmark::State& state) {
    TestWorld world;
    FillFullAreas(world, state.range(0));
    MeasureFrames(state, world);
}
// The world changes as it steps, so a fixed iteration count makes runs cover the same stretch of
// play.
BENCHMARK(SimulationFrame)->Arg(1)->Arg(3)->Iterations(FrameCount)->Unit(benchmark::kMillisecond);

/// The same with every operation being worked on.
void SimulationFrameAtWork(benchmark::State& state) {
    TestWorld world;
    FillFullAreas(world, state.range(0));
    const SaveGame& saved = world.Saved();
    for (std::size_t i = 0; i < saved.operations.size(); ++i) {
        PlayerOperation& op = *saved.operations[i];
        op.state = PlayerOperationState::Working;
        op.duration = LongWorkSeconds;
        op.lastSimulationUtc = VuskDateTime::UtcNow();
        // Pairs unit i with operation i, which needs at least as many units as operations.
        saved.units[i]->state = PlayerUnitState::Work;
        saved.units[i]->assignedOperationGuid = op.guid;
    }
    MeasureFrames(state, world);
}
BENCHMARK(SimulationFrameAtWork)->Arg(3)->Iterations(FrameCount)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk::test
