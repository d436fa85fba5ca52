/*
 * Base fixture for tests of labels and border markers: it starts a world, clears the screen and
 * adds a fire station with one engine as building 0 and unit 0. The helpers build a player record,
 * hand it to the SpawnController and return the scene object that came of it. Records stay shared
 * with the scene, so a test can change a field of the record later and watch the label follow.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "map/view/IVuskMap.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Stage.h"
#include "platform/toolkit/Widget.h"
#include "state/SaveGame.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/gifts/SceneGift.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/operations/SceneOperation.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"
#include "world/spawning/SpawnController.h"
#include "world/units/SceneUnit.h"

namespace vusk::test {

/// A played town with a fire station and its engine, seen from above its centre with no screen in
/// the way.
class LabelWorld : public testing::Test, public TestWorld {
protected:
    using TestWorld::Run;

    void SetUp() override {
        Begin();
        // These layers would otherwise lie over the map and take the taps meant for labels. A test
        // that needs the counters has to show Views again.
        for (const Layer layer : {Layer::Views, Layer::Overlays, Layer::Loading, Layer::Popups})
            SetCulled(GetStage().GetLayer(layer), true);
        Run(4);  // The camera flies in.
        AddUnit(AddBuilding(BuildingType::Firestation));
        LookAt(At(0, 0));
    }

    void LookAt(Vector2d coords, float zoom = 16) {
        Get<IVuskMap>().SetZoom(zoom);
        Get<IVuskMap>().Focus(coords, false, false, zoom);
        // Gives labels and markers a few frames to follow the camera.
        Step(4);
    }

    template <class Kind>
    static Kind& LabelOf(const SceneObject& sceneObject) {
        // The object must have a label already. One of another kind throws std::bad_cast, which
        // fails the test.
        return dynamic_cast<Kind&>(*sceneObject.Label());
    }

    /// Of any row of the table; it stays whatever the player owns.
    SceneOperation& AddOperationOf(std::string dataId, Vector2d coords, float prioSeconds = 0) {
        const auto operation = std::make_shared<PlayerOperation>();
        operation->dataId = std::move(dataId);
        operation->coords = coords;
        operation->duration = 600;
        operation->isTutorialOp = true;
        operation->spawnTimeUtc = operation->lastSimulationUtc = VuskDateTime::UtcNow();
        operation->isPrio = prioSeconds > 0;
        // With 0 seconds the operation has no priority and despawnTimeLeft keeps its default.
        if (operation->isPrio) operation->despawnTimeLeft = prioSeconds;
        Get<SpawnController>().Create(operation);
        // Relies on Create() adding the new object at the end of the list before it returns.
        return *Get<SceneObjects>().AllSceneOperations().back();
    }

    SceneGift& AddGift(Vector2d coords) {
        const auto gift = std::make_shared<PlayerGift>();
        gift->coords = coords;
        gift->spawnTimeUtc = VuskDateTime::UtcNow();
        Get<SpawnController>().CreateGift(gift);
        return *Get<SceneObjects>().AllSceneGifts().back();
    }

    SceneRoamer& AddRoamer(Vector2d coords) {
        const auto roamer = std::make_shared<PlayerRoamer>();
        roamer->coords = coords;
        roamer->targetsReached = 1;
        // Shown as "02:05": the fraction is dropped, and 125 seconds are 2 minutes and 5 seconds.
        roamer->idleCountdown = 125.9F;
        Get<SpawnController>().Create(roamer);
        return *Get<SceneObjects>().AllSceneRoamers().back();
    }

    /// Holds the unit in that state, without a route.
    static void Pose(SceneUnit& unit, Vector2d coords,
                     PlayerUnitState state = PlayerUnitState::PauseForTutorial) {
        // Writes straight to the record, so the label shows the change only after the next step.
        unit.playerUnit->coords = coords;
        unit.playerUnit->state = state;
    }
};

}  // namespace vusk::test
