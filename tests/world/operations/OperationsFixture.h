/*
 * Sets up a small game for tests of operations and gives them shortcuts past the slow parts.
 * Operations reach the map either through the spawner, with SpawnOp and Attempt, or directly
 * through Place. PutToWork likewise replaces assigning a unit and driving there. A test usually
 * places an operation, steps the game so that it is confirmed, and only then puts units to work
 * and steps again.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "state/SaveGame.h"
#include "tests/support/GridGame.h"
#include "tests/support/LogCapture.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {

/// One area with a fire station, two fire engines and an ambulance. No priority operation is due.
class OperationsFixture : public testing::Test {
protected:
    using Operation = std::shared_ptr<PlayerOperation>;

    // Ids in the shipped tables.
    static constexpr const char* Ambulance = "101";
    static constexpr const char* Engine = "201";
    static constexpr const char* OneEngineOp = "1001";
    static constexpr const char* TwoEnginesOp = "1002";

    OperationsFixture() {
        // A day ahead is later than a test runs, so no priority operation mixes with those that a
        // test counts.
        Saved().timeNextPrioOp = VuskDateTime::UtcNow().AddDays(1);
        Saved().totalSpawnedOpsCount = 1;  // The next four are not at a point of interest.
        game.Step(5);
    }

    OperationsController& Ops() { return game.Get<OperationsController>(); }
    SaveGame& Saved() { return game.Saved(); }
    std::vector<Operation> RegularOps() { return Ops().FindAllOperations(false); }
    // The result is null once the operation has left the map, and tests use it to check just that.
    SceneOperation* OnMap(const Operation& op) { return game.Hub().FindSceneOperation(op.get()); }

    SceneUnit& AddUnit(const char* dataId, const PlayerBuilding& home) {
        const auto unit = std::make_shared<PlayerUnit>();
        unit->dataId = dataId;
        unit->coords = home.coords;
        unit->playerBuildingGuid = home.guid;
        game.Get<SpawnController>().Create(unit);
        // The unit just created is the last in the list, so nothing else may be created in
        // between.
        return *game.Get<SceneObjects>().AllSceneUnits().back();
    }

    /// Puts an operation of 40 seconds and 40 coins on the map, past the spawner.
    Operation Place(const char* dataId, int east = 1, int north = 0) {
        const auto op = std::make_shared<PlayerOperation>();
        op->dataId = dataId;
        op->coords = game.At(east, north);
        op->duration = 40;
        op->coinReward = 40;
        op->spawnTimeUtc = VuskDateTime::UtcNow();
        game.Get<SpawnController>().Create(op);
        return op;
    }

    /// Makes attempts until one is registered, and lets it be confirmed.
    Operation SpawnOp(SpawnRequirement requirement = SpawnRequirement::Default) {
        // An attempt can yield nothing, or an operation that is removed again during the steps
        // after it, so both are checked before it counts.
        for (int tries = 0; tries < 10; ++tries)
            if (const Operation op = Attempt(requirement); op && OnMap(op)) return op;
        ADD_FAILURE() << "Nothing spawned.";
        // An empty operation instead of null lets the test go on to report its failure without a
        // crash.
        return std::make_shared<PlayerOperation>();
    }

    Operation Attempt(SpawnRequirement requirement = SpawnRequirement::Default) {
        std::optional<Operation> answer;
        Ops().SpawnNewOperation([&](const Operation& op) { answer = op; }, requirement);
        EXPECT_TRUE(game.RunUntil([&] { return answer.has_value(); }));
        game.Step(4);
        return answer.value_or(nullptr);
    }

    /// As if the unit had arrived `idleTime` seconds ago.
    static void PutToWork(SceneUnit& unit, const Operation& op, double idleTime = 0) {
        unit.playerUnit->assignedOperationGuid = op->guid;
        unit.playerUnit->coords = op->coords;
        unit.playerUnit->state = PlayerUnitState::Work;
        unit.playerUnit->idleTime = idleTime;
        // The last simulation is set to now, so that the next step adds no time beyond idleTime.
        unit.playerUnit->lastSimulationUtc = VuskDateTime::UtcNow();
    }

    // Members are built in the order of their declaration: the station needs the game, and the
    // units need both. All of them exist before the constructor body runs its steps.
    GridGame game;
    Owner listener;
    std::shared_ptr<PlayerBuilding> station = game.Build(0, 0, 0, BuildingType::Firestation);
    SceneUnit& engine1 = AddUnit(Engine, *station);
    SceneUnit& engine2 = AddUnit(Engine, *station);
    SceneUnit& ambulance = AddUnit(Ambulance, *station);
};

}  // namespace vusk::test
