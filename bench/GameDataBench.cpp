/*
 * Times one call of GameData::Shipped per iteration, with DoNotOptimize keeping the unused result
 * from being discarded.
 */
#include <benchmark/benchmark.h>

#include "foundation/config/GameData.h"

namespace vusk {
namespace {

void LoadGameData(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameData::Shipped());
}
BENCHMARK(LoadGameData)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vusk
