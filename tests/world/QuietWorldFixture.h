#pragma once

#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"

namespace vusk::test {

/// A played profile with a fire station and one engine, where neither a regular operation nor a
/// hotspot comes by itself.
class QuietWorldFixture : public testing::Test {
protected:
    /// Call it after any change to `data`.
    void Begin() {
        world.rebind = [this](ServiceContainer& services) {
            static_cast<GameData&>(services.Get<GameConfig>()) = data;
        };
        world.Begin();
        Saved().timeLastHotspot = VuskDateTime::UtcNow();
        world.AddUnit(world.AddBuilding(BuildingType::Firestation));
        KeepQuiet();
        world.Step(3);
    }

    void KeepQuiet() { Ops().SetNextSpawnTimeNow(0, 1e6F); }

    void SetBalancing(const std::string& key, const std::string& value) {
        for (auto& row : data.gameSettingsDatabase.dataArray)
            if (row.keyname == key) row.keyvalue = value;
    }

    /// Every request for the nearest road is answered with this place.
    void SnapEverythingTo(Vector2d coords) {
        world.transport.Answer(
            "/nearest/",
            fmt::format(
                R"({{"code":"Ok","waypoints":[{{"name":"Mill Lane","location":[{},{}]}}]}})",
                coords.y, coords.x));
    }

    /// As the spawner announces a confirmed operation.
    void AnnounceSpawn(OpSpawnType type, bool isPrio = false) {
        const auto op = std::make_shared<PlayerOperation>();
        op->isPrio = isPrio;
        Ops().OnAfterOpSpawnSuccess(op, type);
    }

    static Vector2d At(double east, double north) { return TestWorld::At(east, north); }
    SaveGame& Saved() { return world.Saved(); }
    OperationsController& Ops() { return world.Get<OperationsController>(); }
    SceneObjects& Scene() { return world.Get<SceneObjects>(); }

    GameData data = GameData::Shipped();
    TestWorld world;
    Owner listener;
};

}  // namespace vusk::test
