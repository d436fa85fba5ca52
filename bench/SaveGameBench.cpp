/*
 * Times saving and loading the largest game, and parsing a JSON object with many keys. LargestGame
 * fills a save manager with random records and saves once in its constructor, so that the load and
 * the raw write find files on the device. SaveLargest and SaveRawBytes write the same game, so the
 * gap between them is what the manager spends beyond the bare file writes. The games are built
 * before the timed loops.
 */
#include <benchmark/benchmark.h>

#include "core/time/VuskDateTime.h"
#include "platform/base/Math.h"
#include "platform/engine/Random.h"
#include "platform/net/JsonMapping.h"
#include "state/SaveGame.h"
#include "state/saving/LocalSaveGameManager.h"
#include "state/saving/SaveGameVersionController.h"
#include "tests/support/TestEngine.h"

namespace vusk::test {
namespace {

// As much as three areas of 16 buildings and 104 operations hold. With eight units to a building
// that makes 384 units.
constexpr int BuildingCount = 48;
constexpr int UnitsPerBuilding = 8;
constexpr int OperationCount = 312;
/// Every unit is on its way, and every fourth has a patrol as well.
constexpr int PointsPerRoute = 100;
// Of a building's eight units, numbers 0 and 4 get a patrol, which makes 96 patrols beside 384
// routes, or 48,000 points in all.
constexpr int UnitsPerPatrol = 4;

// Rounding limits the length of each coordinate in the saved text, and so the size of the files.
Vector2d RandomPlace() {
    return {Math::Round(Random::Range(52.4, 52.6), 6), Math::Round(Random::Range(13.2, 13.6), 6)};
}

std::vector<Vector2d> RandomRoute() {
    std::vector<Vector2d> route(PointsPerRoute);
    std::ranges::generate(route, RandomPlace);
    return route;
}

// Record can be a type that has a guid and coords. The returned reference stays valid while the
// list grows, since growing moves the shared pointers and not the records.
template <class Record>
Record& AddRecord(std::vector<std::shared_ptr<Record>>& list) {
    Record& record = *list.emplace_back(std::make_shared<Record>());
    record.guid = Random::NewGuid();
    record.coords = RandomPlace();
    return record;
}

/// A device that holds the largest game that the rules allow.
struct LargestGame {
    LargestGame() {
        engine.Services().Bind<SaveGameVersionController>();
        VuskDateTime::SetIsSystemTimeValid(true);
        manager.SetSaveGame(SaveGame::Factory::Create(), nullptr);
        for (int i = 0; i < BuildingCount; ++i) AddBuilding();
        for (int i = 0; i < OperationCount; ++i) AddOperation();
        manager.Save({}, SaveTarget::LocalOnly);
    }

    void AddBuilding() {
        SaveGame& saveGame = *manager.GetSaveGame();
        PlayerBuilding& building = AddRecord(saveGame.buildings);
        building.streetName = "Lindenstraße";
        saveGame.UpgradeBuilding(building, 600);
        for (int i = 0; i < UnitsPerBuilding; ++i) {
            PlayerUnit& unit = AddRecord(saveGame.units);
            unit.dataId = "101";
            unit.playerBuildingGuid = building.guid;
            // A new guid matches none of the operations in the save; it only fills the field.
            unit.assignedOperationGuid = Random::NewGuid();
            unit.normalizedPathProgress = Random::Range(0.0, 1.0);
            unit.lastSimulationUtc = StartOfTests().AddSeconds(Random::Range(0.0, 60.0));
            manager.GetPaths()->paths.paths[unit.guid] = RandomRoute();
            if (i % UnitsPerPatrol == 0)
                manager.GetPaths()->patrols.paths[unit.guid] = RandomRoute();
        }
    }

    void AddOperation() {
        PlayerOperation& operation = AddRecord(manager.GetSaveGame()->operations);
        operation.dataId = "17";
        operation.streetName = "Lindenstraße";
        operation.bonusTicketsReward[CurrencyType::T1] = 1;
        operation.normalizedProgress = Random::Range(0.0, 1.0);
        operation.lastSimulationUtc = StartOfTests().AddSeconds(Random::Range(0.0, 60.0));
    }

    // Declared before the manager, so that the engine exists before the manager is built and until
    // it is gone.
    TestEngine engine;
    LocalSaveGameManager manager;
};

// The callback keeps a reference to the state, so it must not be called after the benchmark has
// returned. A failure turns the run into an error.
ISaveGameManager::Callback Check(benchmark::State& state) {
    return [&state](bool success) {
        if (!success) state.SkipWithError("the manager reported failure");
    };
}

void SaveLargest(benchmark::State& state) {
    LargestGame game;
    for ([[maybe_unused]] auto iteration : state)
        game.manager.Save(Check(state), SaveTarget::LocalOnly);
}

// Every iteration reads the files that the constructor saved, into a manager that already holds
// the game.
void LoadLargest(benchmark::State& state) {
    LargestGame game;
    for ([[maybe_unused]] auto iteration : state) game.manager.Load(Check(state));
}

/// What `SaveLargest` spends on the disk alone.
void SaveRawBytes(benchmark::State& state) {
    LargestGame game;
    std::vector<std::pair<std::string_view, std::string>> files;
    for (const auto name : {LocalSaveGameManager::SaveGameFile, LocalSaveGameManager::PathsFile,
                            LocalSaveGameManager::PatrolsFile}) {
        // Reads back what the constructor saved. The texts are kept in memory, so that the timed
        // loop does nothing but write them.
        files.emplace_back(name, *game.engine.files.Read(name));
        state.counters["bytes"] += static_cast<double>(files.back().second.size());
    }
    for ([[maybe_unused]] auto iteration : state)
        for (const auto& [name, text] : files)
            if (!game.engine.files.Write(name, text)) state.SkipWithError("a write failed");
}

/// An object of that many keys, as a request from outside may hold, read in time in proportion to
/// them.
void ParseManyKeys(benchmark::State& state) {
    std::string text = "{";
    for (std::int64_t key = 0; key < state.range(0); ++key)
        fmt::format_to(std::back_inserter(text), R"("key{}":{},)", key, key);
    // Each key leaves a comma behind it, and the last comma becomes the closing brace. This needs
    // at least one key, or the opening brace would be overwritten.
    text.back() = '}';
    for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(ParseJson(text));
    state.SetComplexityN(state.range(0));
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(SaveLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveRawBytes)->Unit(benchmark::kMillisecond);
// Runs with 1,000, 10,000, 100,000 and 1,000,000 keys. The linear fit is prescribed, not found, so
// its reported error shows how well the times follow it.
BENCHMARK(ParseManyKeys)
    ->RangeMultiplier(10)
    ->Range(1'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

}  // namespace vusk::test
