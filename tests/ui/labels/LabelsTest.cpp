/*
 * Checks labels on the map one behaviour at a time: taps and drags, fades, pulses, the sharing of
 * faces, the order of drawing, and what the label of a given kind tells. A label is the lasting
 * object behind a scene object, while its face is the item drawn for it and exists only while
 * needed. Tests therefore ask FindLabel() for what is on the screen and LabelOf() for the state
 * behind it. Many change a player record directly and then let frames or seconds pass, so the
 * order of change, wait and check matters.
 */
#include "map/poi/POIController.h"
#include "map/poi/ScenePOI.h"
#include "map/view/MapStyleController.h"
#include "platform/toolkit/Fingers.h"
#include "platform/toolkit/Stage.h"
#include "screens/main/MainViewMode.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/labels/LabelWorld.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/HotspotLabel.h"
#include "ui/labels/LabelCanvas.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/OperationLabel.h"
#include "ui/labels/OperationLabelDissolve.h"
#include "ui/labels/POILabel.h"
#include "ui/labels/RoamerLabel.h"
#include "ui/labels/UnitLabel.h"
#include "ui/labels/faces/LabelFace.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"

namespace vusk::test {
namespace {

// Its row in the table asks for two units, which the counts below rely on.
constexpr const char* TwoEnginesOp = "1002";

class LabelsTest : public LabelWorld {
protected:
    /// Counts the label's taps, in place of its map object.
    void CountTaps(const SceneObject& sceneObject) {
        // The map object's own handler has to go first, or a tap would also select the building.
        sceneObject.Label()->OnClick.Clear();
        sceneObject.Label()->OnClick.Subscribe(&listener, [this] { ++taps; });
    }

    Owner listener;
    int taps = 0;
};

TEST_F(LabelsTest, ATapClicksAndADragPansTheMapWithTheLabelUnderTheFinger) {
    CountTaps(Building());
    Tap(FindLabel(Building()));
    EXPECT_EQ(taps, 1);

    const QPointF from = CanvasCentreOf(*FindLabel(Building()));
    const QPointF to = from + QPointF(200, 300);
    Drag(from, to);
    // The label must end within 3 units of where the finger let go, which shows that the map
    // followed the finger. The release adds no click.
    EXPECT_LT(QLineF(CanvasCentreOf(*FindLabel(Building())), to).length(), 3);
    EXPECT_EQ(taps, 1);

    Building().Label()->OnPointerClick(1, 0);  // A second finger.
    // The second argument is how far the finger has moved. The limit itself still counts as a tap,
    // one more makes it a drag.
    Building().Label()->OnPointerClick(0, Fingers::DragThreshold + 1);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(LogCapture::Contains("Click not registered due to drag: "));
    Building().Label()->OnPointerClick(0, Fingers::DragThreshold);
    EXPECT_EQ(taps, 2);
}

TEST_F(LabelsTest, TapsStopAndResumeOnlyWhenAFadeHasEnded) {
    const auto canTap = [this] { return CanTap(*FindLabel(Building())); };
    Building().SetIsSelectable(false);
    Run(0.3);
    // The fade ends between 0.3 and 0.4 seconds. Until then taps behave as before it, in both
    // directions: here they still work, and further down they are still refused.
    EXPECT_TRUE(canTap());
    Run(0.1);
    EXPECT_FALSE(canTap());
    // Not selectable means faint, not gone.
    EXPECT_EQ(FindLabel(Building())->opacity(), 0.25);

    Building().SetIsSelectable(true);
    Run(0.3);
    EXPECT_FALSE(canTap());
    Run(0.1);
    EXPECT_TRUE(canTap());

    Building().SetTransparent(false, false);
    // Called before any time has passed, so it has to win over the fade just started. After it the
    // label has no face at all.
    Building().SetTransparent(true, true);
    Run(1);
    EXPECT_FALSE(FindLabel(Building()));
}

TEST_F(LabelsTest, APulseIsNotRestartedAndEndsAtOnce) {
    Building().SetIsHighlighted(true);
    Run(0.12);
    // Asked again in the middle of the pulse. A restart would put the scale back to its beginning,
    // but it stays near 1.25.
    Building().SetIsHighlighted(true);
    EXPECT_NEAR(FindLabel(Building())->scale(), 1.25, 0.01);
    // No time runs between this and the check, so the scale must jump back to 1 instead of easing.
    Building().SetIsHighlighted(false);
    EXPECT_FLOAT_EQ(FindLabel(Building())->scale(), 1);
}

TEST_F(LabelsTest, OnlyLabelsOnTheScreenHaveFacesAndTheseAreReused) {
    const SceneBuilding& far = AddBuilding(BuildingType::Hospital, At(5000, 0));
    Step(2);
    // Two buildings stand by now, yet no face exists. The one below is there as soon as
    // FindLabel() is asked, so this check has to come before the first such call.
    EXPECT_TRUE(FindAllInScene<LabelFace>(Inactive::Include).empty()) << "the window is hidden";

    const QQuickItem* face = FindLabel(Building());
    ASSERT_TRUE(face);
    EXPECT_FALSE(FindLabel(far));
    LookAt(far.Coords());
    // The very same item now serves the other building. A pointer to a face thus says nothing
    // about which object it shows once the camera has moved.
    EXPECT_EQ(FindLabel(far), face);
    EXPECT_FALSE(FindLabel(Building()));

    FindInScene<LabelSpawnRoots>()->SetActive(false);
    EXPECT_FALSE(FindLabel(far));
}

TEST_F(LabelsTest, UnitsAreOnTopOnlyWhileOneIsBeingChosen) {
    SceneOperation& operation = AddOperationOf(TwoEnginesOp, At(0, 0));
    // Operation, unit and fire station share one spot, so a tap can reach only the topmost label.
    // That is how isOnTop tells the order.
    Pose(Unit(), At(0, 0));
    Step(4);
    const auto isOnTop = [this](const SceneObject& object) { return CanTap(*FindLabel(object)); };
    auto& roots = *FindInScene<LabelSpawnRoots>();

    EXPECT_TRUE(isOnTop(operation));
    LabelFactory::SetToForeground(Building(), true);
    EXPECT_TRUE(isOnTop(Building()));
    LabelFactory::SetToForeground(Building(), false);
    EXPECT_TRUE(isOnTop(operation));
    // Choosing a unit for an operation lifts the units above it; the normal mode puts the
    // operation back on top. Both take effect without a step.
    roots.Sort(MainViewMode::SelectUnitForOperation);
    EXPECT_TRUE(isOnTop(Unit()));
    roots.Sort(MainViewMode::Normal);
    EXPECT_TRUE(isOnTop(operation));
}

TEST_F(LabelsTest, AnOperationShowsAnIconForEachUnitAtWorkAndADotForTheRest) {
    const SceneOperation& operation = AddOperationOf(TwoEnginesOp, At(100, 0));
    AddUnit(Building());
    Step(4);
    const auto& label = LabelOf<OperationLabel>(operation);
    EXPECT_FALSE(label.ShowsDots());
    EXPECT_EQ(label.GetMarker(), OperationLabel::Marker::NotAnalyzed);

    // A unit belongs to an operation through the guid in its own record, not through a list in the
    // operation.
    for (const int unit : {0, 1})
        Unit(unit).playerUnit->assignedOperationGuid = operation.playerOperation->guid;
    Unit(0).playerUnit->state = PlayerUnitState::Work;
    Unit(1).playerUnit->state = PlayerUnitState::MoveToOp;
    // A snapshot: it has to be asked for again after a state changes. The engine on its way is
    // assigned, so areAllAssigned holds, but it still counts as missing until it works.
    auto units = label.FindRequiredUnits();
    EXPECT_EQ(units.working.size(), 1U);
    EXPECT_EQ(units.missing.size(), 1U);
    EXPECT_TRUE(units.areAllAssigned);

    // A unit that has finished and waits still keeps its icon.
    Unit(1).playerUnit->state = PlayerUnitState::WorkFinishedWait;
    units = label.FindRequiredUnits();
    EXPECT_EQ(units.working.size(), 2U);
    EXPECT_TRUE(units.missing.empty());
}

TEST_F(LabelsTest, APriorityOperationAlternatesMarkerAndCountdownAndCrumblesWhenMissed) {
    const SceneOperation& operation = AddOperationOf(TwoEnginesOp, At(100, 0), 58);
    operation.playerOperation->isAnalyzed = true;
    Step(4);
    const auto& label = LabelOf<OperationLabel>(operation);
    // Set by hand to land in a chosen phase instead of waiting for it: at 57 the countdown shows
    // and the marker is gone, at 55 it is the other way round.
    operation.playerOperation->despawnTimeLeft = 57;
    EXPECT_TRUE(Sees("57s"));
    EXPECT_EQ(label.GetMarker(), OperationLabel::Marker::None);
    operation.playerOperation->despawnTimeLeft = 55;
    EXPECT_FALSE(Sees("55s"));
    EXPECT_EQ(label.GetMarker(), OperationLabel::Marker::Prio);

    // AddOperationOf() marks operations as part of the tutorial, which keeps them from expiring.
    // Without this line the operation would never be missed.
    operation.playerOperation->isTutorialOp = false;
    operation.playerOperation->despawnTimeLeft = 0.1F;
    ASSERT_TRUE(RunUntil([] { return FindInScene<OperationLabelDissolve>(); }, 2));
    Run(3.1);
    EXPECT_FALSE(FindInScene<OperationLabelDissolve>());
}

TEST_F(LabelsTest, ABuildingTellsOfRoomOrAReadyUnitAndFlashesWhenBuilt) {
    SceneBuilding& site = AddBuilding(BuildingType::Hospital, At(150, 0));
    // Four seconds ahead puts the building under construction; the run of 4.5 seconds below then
    // passes the end.
    site.playerBuilding->purchaseTimeFinishUtc = VuskDateTime::UtcNow().AddSeconds(4);
    Step(2);
    const auto& station = LabelOf<BuildingLabel>(Building());
    const auto& hospital = LabelOf<BuildingLabel>(site);
    // The whole set is compared, so this also demands that the other badges are off.
    EXPECT_EQ(station.GetBadges(), (BuildingLabel::Badges{.idleUnit = true}));
    EXPECT_FALSE(station.BuildFinishedProgress());
    EXPECT_TRUE(hospital.GetConstruction());

    Run(4.5);
    EXPECT_FALSE(hospital.GetConstruction());
    // Holds a value only while the flash lasts, which is over three seconds later.
    EXPECT_TRUE(hospital.BuildFinishedProgress());
    EXPECT_EQ(hospital.GetBadges(), (BuildingLabel::Badges{.capacity = true}));
    Run(3);
    EXPECT_FALSE(hospital.BuildFinishedProgress());

    SendOnPatrol(Unit(), At(200, 200));
    // With its only engine away the station has no idle unit, and it reports no free room either,
    // since the engine still takes its place.
    EXPECT_TRUE(RunUntil([&] { return station.GetBadges() == BuildingLabel::Badges{}; }));
}

TEST_F(LabelsTest, AUnitIsSeenOnlyOnTheRoad) {
    EXPECT_FALSE(FindLabel(Unit()));
    Pose(Unit(), At(100, 0));
    Step();
    EXPECT_TRUE(FindLabel(Unit()));

    // From here on the states are set by hand in the calls below.
    Unit().SetBehaviourEnabled(false);
    const auto scaleAfter = [this](PlayerUnitState state, double seconds) {
        Unit().playerUnit->state = state;
        Run(seconds);
        return LabelOf<UnitLabel>(Unit()).AnimationLocalScale();
    };
    // The calls build on each other. At work the label shrinks: after 0.16 seconds it is near half
    // size, and after 0.36 in total it is at 0. It stays there while the unit waits and grows back
    // to 1 once it drives off.
    EXPECT_NEAR(scaleAfter(PlayerUnitState::Work, 0.16), 0.5, 0.07);
    EXPECT_EQ(scaleAfter(PlayerUnitState::Work, 0.2), 0);
    EXPECT_EQ(scaleAfter(PlayerUnitState::WorkFinishedWait, 0.2), 0);
    EXPECT_EQ(scaleAfter(PlayerUnitState::MoveAwayFromOp, 0.36), 1);
}

TEST_F(LabelsTest, TheTruckCountsDownUntilItIsVisited) {
    const SceneRoamer& truck = AddRoamer(At(100, 0));
    Step(2);
    EXPECT_TRUE(Sees("02:05"));
    truck.playerRoamer->interactable = false;
    EXPECT_FALSE(Sees("02:05"));
    // Time that has run out stays at zero, and minutes run past 59 without turning into hours:
    // 6000 / 60 = 100.
    EXPECT_EQ(RoamerLabel::SecondsToCountdownText(-3), "00:00");
    EXPECT_EQ(RoamerLabel::SecondsToCountdownText(6000), "100:00");
}

TEST_F(LabelsTest, APlaceShowsItsNameAsPlainTextAndIsHiddenOnTheSatelliteMap) {
    ScenePOI* place = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Looks for a place whose label is in view and uncovered; if several are, the last one is
        // taken.
        for (ScenePOI* candidate : Get<SceneObjects>().AllScenePOIs())
            if (FindLabel(*candidate) && CanTap(*FindLabel(*candidate))) place = candidate;
        return place;
    }));
    // Qt text items may read tags as formatting. The name is data, so the tags must appear as they
    // are.
    place->playerPOI->name = "<b>Mill</b>";
    place->SetIsSelected(true);
    EXPECT_TRUE(Sees("<b>Mill</b>"));

    Get<MapStyleController>().SetMapStyle(MapStyle::Sattelite);
    EXPECT_FALSE(FindLabel(*place));
    Get<MapStyleController>().SetMapStyle(MapStyle::Dark);
    EXPECT_TRUE(FindLabel(*place));
}

TEST_F(LabelsTest, APlacesNameLiesUnderWhatThePlayerActsOn) {
    ScenePOI* place = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        for (ScenePOI* candidate : Get<SceneObjects>().AllScenePOIs())
            if (FindLabel(*candidate) && CanTap(*FindLabel(*candidate))) place = candidate;
        return place;
    }));
    place->playerPOI->name = "Arnaldo Gama";
    place->SetIsSelected(true);
    ASSERT_TRUE(Sees("Arnaldo Gama"));
    // A call just above the place, whose dots of the units it needs meet the name.
    const Vector2d above{place->playerPOI->coords.x + 0.0003, place->playerPOI->coords.y};
    const SceneOperation& operation = AddOperationOf(TwoEnginesOp, above);
    Step(4);
    const LabelCanvas& canvas = FindInScene<LabelFactory>()->DrawCanvas();
    const auto isUnder = [&](const SceneObject& above) {
        // A smaller depth is drawn earlier and so lies underneath.
        return canvas.DepthOf(LabelOf<POILabel>(*place)) <
               canvas.DepthOf(LabelOf<AbstractVuskLabel>(above));
    };
    auto& roots = *FindInScene<LabelSpawnRoots>();
    // The first round checks the order in which labels were added, the second whether it survives
    // changing the mode and back.
    for (const bool isSorted : {false, true}) {
        EXPECT_TRUE(isUnder(operation)) << "sorted: " << isSorted;
        EXPECT_TRUE(isUnder(Building())) << "sorted: " << isSorted;
        roots.Sort(MainViewMode::SelectUnitForOperation);
        roots.Sort(MainViewMode::Normal);
    }
}

TEST_F(LabelsTest, AnOperationNeedingMoreUnitsThanSlotsShowsThoseThatFit) {
    for (OperationsData& row : Get<GameConfig>().operations.dataArray)
        if (row.id == TwoEnginesOp)
            row.unitsnames.resize(OperationLabel::MostUnitSlots + 3, row.unitsnames.front());
    const SceneOperation& operation = AddOperationOf(TwoEnginesOp, At(100, 0));
    operation.playerOperation->isAnalyzed = true;
    Step(4);
    EXPECT_TRUE(LogCapture::Contains("needs 15 units, but its label shows only 12"));
    EXPECT_EQ(LabelOf<OperationLabel>(operation).FindRequiredUnits().missing.size(),
              OperationLabel::MostUnitSlots);
    EXPECT_TRUE(FindLabel(operation));
}

TEST_F(LabelsTest, AHotspotShowsItsShareOfOperationsAndIsNotCalledOnceGone) {
    const auto record = std::make_shared<PlayerHotspot>();
    record->data = std::make_shared<HotspotsData>(Get<GameConfig>().hotspots.dataArray[0]);
    record->coords = At(100, 0);
    record->finishedOpsCount = 25;
    Get<SpawnController>().Create(record);
    Step(2);
    SceneHotspot& hotspot = *Get<SceneObjects>().AllSceneHotspots().back();
    // 25 finished operations over the most that a hotspot can have; the cast keeps the division
    // from being one of integers.
    EXPECT_FLOAT_EQ(LabelOf<HotspotLabel>(hotspot).Progress(),
                    25.0F / static_cast<float>(Get<OperationsController>().MaxOpsPerHotspot()));

    Get<HotspotsController>().DestroyHotspot(&hotspot, false);
    Step(2);
    // The event outlives the hotspot. A listener left behind would be called with its label gone,
    // so it is checked for and then the event is raised anyway.
    EXPECT_FALSE(Get<OperationsController>().OnHotspotOpFinished.HasListeners());
    Get<OperationsController>().OnHotspotOpFinished();
    Step(1);
}

}  // namespace
}  // namespace vusk::test
