#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "map/areas/PlayAreasController.h"
#include "screens/panels/operation/OperationBriefingUnit.h"
#include "state/records/PlayerRoamer.h"
#include "tests/screens/MapScreenFixture.h"
#include "tests/support/GuideLayout.h"
#include "tutorial/AreasTutorialController.h"
#include "tutorial/HotspotTutorialController.h"
#include "tutorial/UISnapTarget.h"
#include "tutorial/overlay/TutorialOverlay.h"
#include "tutorial/overlay/TutorialPointers.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/roamers/SceneRoamer.h"
#include "world/spawning/SceneObjects.h"

namespace vusk {
namespace {

/// The tutorials that a player meets on the map after the first one, played with the finger.
class FeatureTutorialsTest : public MapScreenFixture,
                             public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        Localization::SetCurrentLanguage(GetParam());
        suffix = GetParam() == "German" ? "-de" : "";
        // Calls come when the test places them, so that none lies over the station.
        game.Get<OperationsController>().SetNextSpawnTimeNow(0, 1e6F);
        game.Saved().isOptionalRegistrationHintShown = true;
    }
    void TearDown() override { game.Kill(); }

    void Press(std::string_view objectName) {
        QQuickItem* item = game.FindItem(objectName);
        ASSERT_TRUE(item) << objectName;
        game.Tap(item);
        game.Run(1);
    }

    /// A tap where the tutorial's arrow points, as a player follows it.
    void TapThePointer() {
        QQuickItem* pointer = game.FindItem("tutorialPointer");
        ASSERT_TRUE(pointer && pointer->isVisible());
        game.Tap(CanvasCentreOf(*pointer));
        game.Run(1.5);
    }

    /// A tap on the station's own picture, which another label beside it may not cover.
    void OpenStation() {
        QQuickItem* face = game.FindLabel(*station);
        ASSERT_TRUE(face);
        ASSERT_TRUE(game.TapUncovered(*face)) << "Nothing of the station can be tapped.";
        game.Run(1.5);
    }

    /// The station's engine works a call; its reward, collected, leaves the price of a new area.
    void CollectARewardThatPaysForAnArea() {
        const Costs price = game.Get<PlayAreasController>().GetNewPlayAreaCost();
        game.Saved().inventory.CollectVirtualCurrency(CurrencyType::Coins, price.Coins());
        const Operation call = Place(OneEngineOp);
        TapOnMap(*game.Hub().FindSceneOperation(call.get()));
        game.Tap(Shown<OperationBriefingUnit>().at(0));
        game.Run(1.5);
        OpenStation();
        ASSERT_TRUE(
            game.RunUntil([&] { return call->state == PlayerOperationState::Finished; }, 180));
        game.Run(1);
        EXPECT_FALSE(AreasTutorialController::Instance()->IsTutorialRunning());
        TapOnMap(*game.Hub().FindSceneOperation(call.get()));
        game.TapTerm("Common/Collect");
    }

    /// From the manager's button to the last word, as a player follows the arrows.
    void FollowTheAreasTutorial() {
        using enum AreasTutorialTask;
        const auto& tutorial = *AreasTutorialController::Instance();
        for (const auto task : {_1_OpenAreasManager, _1_ClickButtonPurchaseArea}) {
            Expect(tutorial, task);
            ExpectGuideNamesItsTarget(game, EnumName(task) + suffix);
            TapThePointer();
        }
        for (const auto task :
             {_1_OutroInstructions1, _1_OutroInstructions2, _1_OutroInstructions3}) {
            Expect(tutorial, task);
            Press("tutorialContinue");
        }
        EXPECT_FALSE(tutorial.IsTutorialRunning());
        EXPECT_TRUE(game.Saved().isAreasTutorialFinished);
    }

    template <class Controller, class Task>
    void Expect(const Controller& tutorial, Task task) {
        ASSERT_TRUE(game.RunUntil([&] { return tutorial.IsActive(task); }, 20)) << EnumName(task);
        game.Run(1);
        EXPECT_FALSE(game.Sees("Tutorial_")) << EnumName(task);
        game.Screenshot(tutorial.TutorialName() + EnumName(task) + suffix);
        ExpectGuideLeavesItsTargetClear(game, EnumName(task) + suffix);
    }

    /// The guide's words when the vehicle whose patrol button started it is on a call.
    bool SaysTheVehicleIsBusy() {
        return game.Sees(GetParam() == "German" ? "Dieses Fahrzeug ist gerade im Einsatz"
                                                : "That vehicle is on a call");
    }

    /// The arrow stands on no control but its target: one that it stood on would read as the one
    /// to tap, such as the next truck or the button below.
    void ExpectArrowOnNoOtherControl(std::string_view where) {
        SCOPED_TRACE(std::string(where));
        const QQuickItem* arrow = game.FindItem("tutorialArrow");
        auto* pointer = qobject_cast<UISnapTo*>(game.FindItem("tutorialPointer"));
        const UISnapTarget* target = pointer ? UISnapTarget::Get(pointer->targetId) : nullptr;
        ASSERT_TRUE(arrow && target);
        const QQuickItem* marked = target->size().isEmpty() ? target->parentItem() : target;
        const QRectF reach = CanvasRectOf(*arrow, arrow->boundingRect());
        for (const QQuickItem* item : game.DrawnItems()) {
            const bool isControl = item->inherits("vusk::Pressable") ||
                                   item->inherits("vusk::ComponentWithPressState");
            if (!isControl || item->isAncestorOf(marked) || marked->isAncestorOf(item)) continue;
            const QRectF control = CanvasRectOf(*item, item->boundingRect());
            // Larger ones are backdrops that catch the taps around the controls.
            if (control.width() * control.height() > 0.2 * 1080 * 1920) continue;
            const QRectF covered = reach.intersected(control);
            EXPECT_LT(covered.width() * covered.height(), 0.1 * reach.width() * reach.height())
                << "The arrow stands on " << item->objectName().toStdString() << " "
                << item->metaObject()->className();
        }
    }

    std::string suffix;
};

TEST_P(FeatureTutorialsTest, TheHotspotTutorialSendsTheFirstPatrolToItsHotspot) {
    using enum HotspotTutorialTask;
    game.Saved().isHotspotTutorialFinished = false;
    auto& tutorial = *HotspotTutorialController::Instance();
    // A second engine stands beside the one that the guide sends.
    game.SetLevel(*station, 1);
    game.AddUnit(*station);

    // The patrol button of an idle engine starts it.
    OpenStation();
    Press("lot0");
    game.TapTerm("Panels/Patrol");
    game.Run(1);
    ASSERT_TRUE(game.RunUntil([&] { return tutorial.IsTutorialRunning(); }, 5));

    Expect(tutorial, _1_ClickHotspotInMap);
    ASSERT_EQ(game.Saved().hotspots.size(), 1U);
    ASSERT_EQ(game.Get<SceneObjects>().AllSceneHotspots().size(), 1U);
    TapOnMap(*game.Get<SceneObjects>().AllSceneHotspots().front());

    Expect(tutorial, _1_CloseHotspotPopup);
    TapThePointer();
    Expect(tutorial, _2_OpenFirestationCommands);
    EXPECT_FALSE(SaysTheVehicleIsBusy());
    OpenStation();
    Expect(tutorial, _2_ClickFiretruckForPatrol);
    ExpectArrowOnNoOtherControl("the first of two engines" + suffix);
    TapThePointer();
    Expect(tutorial, _2_SelectPatrolMode);
    ExpectGuideNamesItsTarget(game, "the patrol button" + suffix);
    TapThePointer();
    // The flag goes beside the hotspot's label, which would take the tap for itself.
    Expect(tutorial, _2_SetPatrolPoint);
    game.Tap(CanvasCentreOf(*game.FindItem("tutorialPointer")) + QPointF(0, 120));
    game.Run(1.5);
    game.Screenshot("HotspotTutorial-flag" + suffix);
    Expect(tutorial, _2_FinalizePatrol);
    ExpectGuideNamesItsTarget(game, "the patrol's start" + suffix);
    TapThePointer();
    Expect(tutorial, _2_AfterFinalizePatrol);
    EXPECT_TRUE(game.Hub().FindPatrol(*engine->playerUnit));
    Press("tutorialContinue");
    EXPECT_FALSE(tutorial.IsTutorialRunning());
    EXPECT_TRUE(game.Saved().isHotspotTutorialFinished);
}

TEST_P(FeatureTutorialsTest, APatrolAskedOfACarOnItsWayToACallSaysWhyTheGuideTakesAnEngine) {
    using enum HotspotTutorialTask;
    game.Saved().isHotspotTutorialFinished = false;
    auto& tutorial = *HotspotTutorialController::Instance();
    SceneBuilding& police =
        game.AddBuilding(BuildingType::Policestation, test::TestWorld::At(-300, 0));
    SceneUnit& car = game.AddUnit(police, "Streifenwagen");
    game.Run(1);
    const Operation call = Place("1004");
    ASSERT_TRUE(game.Hub().FindSceneOperation(call.get()));
    TapOnMap(*game.Hub().FindSceneOperation(call.get()));
    game.Tap(Shown<OperationBriefingUnit>().at(0));
    game.Run(1.5);
    TapOnMap(police);
    ASSERT_EQ(car.playerUnit->state, PlayerUnitState::MoveToOp);

    TapOnMap(police);
    Press("lot0");
    game.TapTerm("Panels/Patrol");
    game.Run(1);
    ASSERT_TRUE(game.RunUntil([&] { return tutorial.IsTutorialRunning(); }, 5));
    Expect(tutorial, _1_ClickHotspotInMap);
    TapOnMap(*game.Get<SceneObjects>().AllSceneHotspots().front());
    Expect(tutorial, _1_CloseHotspotPopup);
    TapThePointer();
    Expect(tutorial, _2_OpenFirestationCommands);
    EXPECT_TRUE(SaysTheVehicleIsBusy());
    EXPECT_EQ(car.playerUnit->assignedOperationGuid, call->guid) << "still on its way";
    // The ice-cream truck, which the guide does not let be tapped, waits at the station.
    const auto truck = std::make_shared<PlayerRoamer>();
    truck->coords = station->playerBuilding->coords;
    truck->targetsReached = 1;
    truck->idleCountdown = 100;
    game.Get<SpawnController>().Create(truck);
    game.Run(1);
    ASSERT_TRUE(game.FindLabel(*game.Hub().FindSceneRoamer(truck.get())));
    game.Tap(CanvasCentreOf(*game.FindLabel(*station)));
    game.Run(1.5);
    Expect(tutorial, _2_ClickFiretruckForPatrol);
    EXPECT_FALSE(SaysTheVehicleIsBusy());
}

TEST_P(FeatureTutorialsTest, TheAreasTutorialFollowsTheFirstRewardThatPaysForAnArea) {
    game.Saved().isAreasTutorialFinished = false;
    CollectARewardThatPaysForAnArea();
    FollowTheAreasTutorial();
}

// A second area bought before a reward ever paid for one, with emeralds for the rest, leaves the
// guide for the third; with every area there is, nothing is left to show.
TEST_P(FeatureTutorialsTest, TheAreasTutorialWaitsForTheNextAreaThatARewardPaysFor) {
    const auto& tutorial = *AreasTutorialController::Instance();
    const int maxAreas = game.Get<GameConfig>().MaxPlayAreas();
    ASSERT_GE(maxAreas, 3) << "No area is left to buy after the second.";
    for (int areas = 2; areas <= maxAreas; ++areas) {
        game.Saved().isAreasTutorialFinished = false;
        const Vector2d place = test::TestWorld::At(4000 * (areas - 1), 0);
        game.AddBuilding(BuildingType::Hospital, place, game.AddArea(place));
        game.Run(1);
        ASSERT_EQ(game.Get<PlayAreasController>().MergedPlayAreasCount(), areas);

        CollectARewardThatPaysForAnArea();
        if (areas < maxAreas) {
            FollowTheAreasTutorial();
            game.Hub().GetMainView()->OpenMainView();
            game.Run(1);
        } else {
            game.Run(3);
            EXPECT_FALSE(tutorial.IsTutorialRunning());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, FeatureTutorialsTest,
                         testing::Values("English", "German"));

}  // namespace
}  // namespace vusk
