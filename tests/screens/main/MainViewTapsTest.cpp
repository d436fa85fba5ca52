/*
 * Exercises how the mode of the main view decides what a tap means for units, buildings,
 * operations and patrols. A test brings the view into a mode, taps the map or hands an object to
 * OnClickSceneObject, and then compares the mode, the highlights and the saved records. A patrol
 * has a provisional stage: a tap plants a flag in the scene, and the save gets a record only when
 * the start is confirmed.
 */
#include "core/audio/Clips.h"
#include "map/geo/MapMath.h"
#include "map/lines/VuskPatrolRenderer.h"
#include "tests/screens/main/MainViewFixture.h"
#include "ui/VuskSelection.h"
#include "world/operations/SceneOperation.h"
#include "world/patrols/ScenePatrol.h"

namespace vusk::test {
namespace {

class MainViewTapsTest : public MainViewFixture {
protected:
    // SetIsPatrolRouteMode is given no unit, so the selection made first has to tell it who will
    // patrol, and that selection must outlast the return to Normal.
    void BeginPatrol() {
        View().SelectUnit(&Unit());
        View().ChangeToNormal();
        View().SetIsPatrolRouteMode(true);
    }

    // Counts the flags in the scene and not the saved records, so a flag shows up here before its
    // patrol has started.
    static std::size_t FlagCount() { return FindAllInScene<ScenePatrol>().size(); }
};

TEST_F(MainViewTapsTest, OnlyARealOrForcedSwitchIsAnnounced) {
    std::vector<Mode> announced;
    Owner listener;
    View().OnViewModeChanged.Subscribe(&listener, [&](Mode mode) { announced.push_back(mode); });
    View().ChangeToNormal();
    View().OnClickSceneObject(&Building());
    View().ForceRedraw();
    TapMap(At(200, 200));
    View().OnClickSceneObject(&Unit());
    TapMap(At(200, 200));
    // The five entries come from the station, the forced redraw, the map, the engine and the map
    // again. The opening ChangeToNormal adds none, because the view was in Normal already.
    EXPECT_THAT(announced, testing::ElementsAre(Mode::BuildingCommands, Mode::BuildingCommands,
                                                Mode::Normal, Mode::UnitCommands, Mode::Normal));
}

TEST_F(MainViewTapsTest, EachModeLeavesOnlyItsTargetsSelectable) {
    SceneUnit& ambulance = AddUnit(AddBuilding(BuildingType::Hospital, At(0, 150)));
    SceneOperation& fire = AddOperation(At(120, -80));
    SceneOperation& otherFire = AddOperation(At(-120, -80));
    Step(5);
    SceneObject *engine = &Unit(0), *station = &Building(0), *hospital = &Building(1);
    const std::vector<SceneObject*> all{engine, &ambulance, station, hospital, &fire, &otherFire};
    // Filters a copy of the full list, which keeps its order, so the expected objects must be
    // named in that same order: engine, ambulance, station, hospital, then the fires.
    const auto expectSelectable = [&](const std::vector<SceneObject*>& expected) {
        auto selectable = all;
        std::erase_if(selectable, std::not_fn(&SceneObject::IsSelectable));
        EXPECT_EQ(selectable, expected) << EnumName(CurrentMode());
    };

    View().SelectUnit(&Unit(0));
    // The engine can go to its own kind of house and to both fires. The ambulance below is offered
    // neither the fires nor the station.
    expectSelectable({engine, station, &fire, &otherFire});
    View().SelectUnit(&ambulance);
    expectSelectable({&ambulance, hospital});
    View().ChangeToNormal();
    expectSelectable(all);
    View().SelectUnitForOperation(&fire, "Rüstwagen");
    // Choosing a unit for one fire takes the other fire out of reach, along with the hospital and
    // its ambulance.
    expectSelectable({engine, station, &fire});
    View().RequestSpawnUnit(Get<ShopController>().AddToInventory(*ambulance.playerUnit->Data2(),
                                                                 InventoryAddReason::Purchase, 0));
    // A purchase needs a house to stand in, so units and operations drop out.
    expectSelectable({station, hospital});
    View().ChangeViewMode(Mode::HotspotCommands);
    expectSelectable({});
}

TEST_F(MainViewTapsTest, ATapOnAStationSendsItsIdleUnitForTheChosenSlot) {
    SceneUnit& ambulance = AddUnit(AddBuilding(BuildingType::Hospital, At(0, 150)));
    SceneOperation& fire = AddOperation(At(120, -80));
    Step(5);
    View().SelectUnitForOperation(&fire, "Rüstwagen");
    // The slot is not an argument of the call above but is kept in the shared selection, and it is
    // expected back as the unit's preferredBriefingUnitIndex.
    VuskSelection::Current().selectedBriefingUnitIndex = 0;
    Wait();
    Screenshot("main-pick-unit");
    EXPECT_TRUE(Building(0).IsHighlighted());
    EXPECT_FALSE(Building(1).IsHighlighted());
    EXPECT_FALSE(ambulance.IsHighlighted());

    // The hospital has no unit that fits, so the tap on it is ignored and the choice stays open.
    View().OnClickSceneObject(&Building(1));
    Step(2);
    EXPECT_EQ(CurrentMode(), Mode::SelectUnitForOperation);

    View().OnClickSceneObject(&Building(0));
    Step(2);
    EXPECT_EQ(Unit().playerUnit->assignedOperationGuid, fire.playerOperation->guid);
    EXPECT_EQ(Unit().playerUnit->preferredBriefingUnitIndex, 0);
    EXPECT_EQ(sound.Count(Clips::StartUnitFirefighter), 1);
    EXPECT_EQ(CurrentMode(), Mode::Normal);
    EXPECT_FALSE(Building(0).IsHighlighted());
}

TEST_F(MainViewTapsTest, ASelectedUnitGoesOnlyWhereItIsStillNeeded) {
    SceneUnit& second = AddUnit(Building());
    SceneOperation& fire = AddOperation(At(120, -80));
    Step(5);
    // The first engine already covers what the fire needs, so the same two clicks with the second
    // must assign nobody.
    for (SceneUnit* unit : {&Unit(), &second}) {
        View().OnClickSceneObject(unit);
        View().OnClickSceneObject(&fire);
    }
    EXPECT_THAT(Get<OperationsController>().FindAssignedUnits(*fire.playerOperation),
                testing::ElementsAre(Unit().playerUnit));
}

TEST_F(MainViewTapsTest, ASelectedUnitMovesHouseOnlyToItsOwnKind) {
    SceneBuilding& hospital = AddBuilding(BuildingType::Hospital, At(0, 150));
    SceneBuilding& station = AddBuilding(BuildingType::Firestation, At(250, 0));
    Step(2);
    View().SelectUnit(&Unit());
    View().OnClickSceneObject(&hospital);
    // The tap on the wrong kind of house is not lost: it opens that building's commands, and the
    // engine stays at its old home.
    EXPECT_EQ(CurrentMode(), Mode::BuildingCommands);
    EXPECT_EQ(Unit().playerUnit->playerBuildingGuid, Building().playerBuilding->guid);

    // Selected anew, because the tap on the hospital has replaced the unit's mode.
    View().SelectUnit(&Unit());
    View().OnClickSceneObject(&station);
    EXPECT_EQ(CurrentMode(), Mode::Normal);
    EXPECT_EQ(Unit().playerUnit->playerBuildingGuid, station.playerBuilding->guid);
}

TEST_F(MainViewTapsTest, APatrolStartsAtTheLastFlag) {
    BeginPatrol();
    // Too far out for a patrol, so no flag is planted.
    TapMap(At(4000, 0));
    EXPECT_EQ(FlagCount(), 0);
    TapMap(At(100, 100));
    // The second tap moves the flag and does not add one, and nothing is saved before the start.
    TapMap(At(-120, 60));
    EXPECT_EQ(FlagCount(), 1);
    EXPECT_TRUE(Saved().patrols.empty());
    Screenshot("main-patrol");

    TapTerm("MainView/StartPatrol");
    Wait();
    ASSERT_EQ(Saved().patrols.size(), 1);
    const auto patrol = Saved().patrols.front();
    EXPECT_LT(MapMath::Distance(patrol->coords, At(-120, 60)), 3);
    // Still one: the provisional flag must not remain beside that of the saved patrol.
    EXPECT_EQ(FlagCount(), 1);
    EXPECT_EQ(CurrentMode(), Mode::Normal);

    View().CancelPatrolRoute();
    EXPECT_EQ(Unit().playerUnit->patrolGuid, patrol->guid) << "A saved patrol keeps its unit.";
    View().OnClickSceneObject(FindInScene<ScenePatrol>());
    EXPECT_EQ(CurrentMode(), Mode::UnitCommands);
}

TEST_F(MainViewTapsTest, AFlagThatOutlastsARedrawCanStillBeAccepted) {
    BeginPatrol();
    TapMap(At(100, 100));
    View().ForceRedraw();
    Step(2);
    TapTerm("MainView/StartPatrol");
    Wait();
    EXPECT_EQ(Saved().patrols.size(), 1);
    EXPECT_EQ(CurrentMode(), Mode::Normal);
}

TEST_F(MainViewTapsTest, TheFlagSurvivesARedrawButNotAnotherView) {
    BeginPatrol();
    // With the reply about the route held back, the redraw happens while the flag still waits for
    // its route.
    transport.Break("/route/", Fault::AnswerHeld);
    TapMap(At(100, 100));
    View().ForceRedraw();
    Step(2);
    EXPECT_EQ(FlagCount(), 1);

    View().OpenAvatar();
    Step(2);
    transport.ClearRules();
    // The reply now arrives after the view has changed, and it must bring back neither the flag
    // nor a drawn route.
    transport.ReleaseHeld();
    Wait();
    EXPECT_EQ(FlagCount(), 0);
    EXPECT_FALSE(FindInScene<VuskPatrolRenderer>());
}

}  // namespace
}  // namespace vusk::test
