/*
 * Fills one town with labels and border markers of many kinds, counts the kinds that are shown and
 * takes screenshots on three map styles and from afar. Three helpers place the objects: those near
 * the centre get labels, while those thousands of units away are there for their markers. The test
 * must call them in its order, because it later picks buildings and units by the index that they
 * got on creation. It runs once for each window size.
 */
#include "map/poi/ScenePOI.h"
#include "map/view/MapStyleController.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/labels/LabelWorld.h"
#include "ui/labels/BuildingLabel.h"
#include "ui/labels/LabelFactory.h"
#include "ui/labels/faces/LabelFace.h"
#include "ui/markers/AbstractBorderMarker.h"

namespace vusk::test {
namespace {

/// Every kind of label and marker at once, kept as "build/screenshots/labels-*.png".
class BusyAreaTest : public LabelWorld, public testing::WithParamInterface<QSize> {
protected:
    // Set in the constructor because SetUp(), which starts the world, runs right after it.
    BusyAreaTest() { windowSize = GetParam(); }

    void AddBuildingsAndUnits() {
        const SceneBuilding& hospital = AddBuilding(BuildingType::Hospital, At(-260, 330));
        AddBuilding(BuildingType::Policestation, At(250, -290));
        PlayerBuilding& site = *AddBuilding(BuildingType::Workshop, At(-210, -140)).playerBuilding;
        site.purchaseTimeFinishUtc = site.purchaseTimeStartUtc.AddDays(3);
        // Kept in step with the two times: three days give 259200 seconds.
        site.purchaseDuration =
            (site.purchaseTimeFinishUtc - site.purchaseTimeStartUtc).TotalSeconds();
        AddBuilding(BuildingType::Policestation, At(-4000, -100));
        Pose(AddUnit(hospital), At(-90, 150));
        // Buildings count from zero with the fire station of SetUp(), so 2 is the police station
        // at (250, -290).
        Pose(AddUnit(Building(2)), At(100, -160));
        Pose(AddUnit(hospital), At(100, -9000));

        const auto preview = std::make_shared<PlayerBuilding>();
        preview->buildingType = BuildingType::OperationsCenter;
        BuildingLabel* label = FindInScene<LabelFactory>()->Create(preview);
        label->SetStaticCoords(At(-190, -380));
        label->SetIsSpawnPreview(true);
    }

    void AddOperations() {
        const auto& rows = Get<GameConfig>().operations.dataArray;
        // The operation with the most units, for the fullest label; on a tie the first row wins.
        const auto& largest = *std::ranges::max_element(
            rows, {}, [](const auto& row) { return row.unitsnames.size(); });
        const auto of = [&](OperationCategory category) {
            // Takes the first row of the category. The table must have one, since the result of
            // the search is dereferenced unchecked.
            return std::ranges::find(rows, category, &OperationsData::operationcategory)->id;
        };
        AddOperationOf(of(OperationCategory::Police), At(-300, 90));
        AddOperationOf(of(OperationCategory::Rescue), At(60, 330), 89.9F);
        AddOperationOf(largest.id, At(300, 330), 50).playerOperation->isAnalyzed = true;
        AddOperationOf(of(OperationCategory::Fire), At(20, -290)).playerOperation->state =
            PlayerOperationState::Finished;
        // Out of view and with time left to make it a priority, as only such an operation gets a
        // border marker.
        AddOperationOf(of(OperationCategory::Fire), At(4000, 600), 100);

        PlayerOperation& urgent =
            *AddOperationOf(of(OperationCategory::Tech), At(-90, 550)).playerOperation;
        urgent.isAnalyzed = urgent.hasEmergencyBonus = true;
        urgent.coinReward = urgent.emergencyBonusCoins = 100;
        urgent.emergencyBonusTime = 40;

        PlayerOperation& running = *AddOperationOf("1002", At(250, 70)).playerOperation;
        running.state = PlayerOperationState::Working;
        running.normalizedProgress = 0.6;
        // Two engines, matched to the operation by its guid and posed at its place in the Work
        // state, so that its label finds them at work.
        for (int i = 0; i < 2; ++i) {
            SceneUnit& engine = AddUnit(Building());
            Pose(engine, running.coords, PlayerUnitState::Work);
            engine.playerUnit->assignedOperationGuid = running.guid;
        }
    }

    void AddEvents() {
        // One hotspot still open and one finished, both with the same count of operations.
        for (const bool isFinished : {false, true}) {
            const auto hotspot = std::make_shared<PlayerHotspot>();
            hotspot->data = std::make_shared<HotspotsData>(Get<GameConfig>().hotspots.dataArray[0]);
            hotspot->coords = isFinished ? At(-330, 800) : At(250, 650);
            hotspot->finishedOpsCount = 20;
            hotspot->isFinished = isFinished;
            Get<SpawnController>().Create(hotspot);
        }
        const auto patrol = std::make_shared<PlayerPatrol>();
        patrol->coords = At(260, -130);
        patrol->buildingType = BuildingType::Policestation;
        Get<SpawnController>().Create(patrol);
        AddGift(At(-380, 470));
        AddGift(At(-4000, 2000));
        AddRoamer(At(130, -440));
        AddRoamer(At(300, 9000));
    }
};

template <class Base>
std::set<std::string> KindsShown() {
    std::set<std::string> kinds;
    // Goes by the class name in the meta-object, so several items of one class count once, and a
    // subclass counts as its own kind only if it has a meta-object of its own.
    for (const Base* item : FindAllInScene<Base>()) kinds.insert(item->metaObject()->className());
    return kinds;
}

TEST_P(BusyAreaTest, ShowsEveryKindOnEveryMapStyle) {
    // Places turn up some time after the start. Without them the loop below would find nothing to
    // select and one kind of label would be absent.
    ASSERT_TRUE(RunUntil([this] { return !Get<SceneObjects>().AllScenePOIs().empty(); }));
    AddBuildingsAndUnits();
    AddOperations();
    AddEvents();
    Step(3);
    // Building 4 is the police station at (-4000, -100) and unit 3 the one at (100, -9000). Units
    // out of view are marked only while highlighted. Unit 1 is in view and shows a selected label
    // instead.
    Building(4).SetIsHighlighted(true);
    Unit(3).SetIsHighlighted(true);
    Unit(1).SetIsSelected(true);
    Run(0.7);
    for (ScenePOI* place : Get<SceneObjects>().AllScenePOIs()) {
        // A place may have no label in view or be covered by another one; the first that can be
        // tapped is selected, and only that one.
        if (!FindLabel(*place) || !CanTap(*FindLabel(*place))) continue;
        place->SetIsSelected(true);
        break;
    }
    // The eight are building, unit, operation, hotspot, patrol, gift, roamer and place. The five
    // with an object far outside the view are building, unit, operation, gift and roamer.
    EXPECT_EQ(KindsShown<LabelFace>().size(), 8U);
    EXPECT_EQ(KindsShown<AbstractBorderMarker>().size(), 5U);

    // Default comes last, so the shot from afar below is taken in that style.
    for (const MapStyle style : {MapStyle::Sattelite, MapStyle::Dark, MapStyle::Default}) {
        Get<MapStyleController>().SetMapStyle(style);
        Screenshot(fmt::format("labels-{}-{}", windowSize.width(), style));
    }
    LookAt(At(0, 0), 14);
    Run(0.3);
    Screenshot(fmt::format("labels-{}-far", windowSize.width()));
    for (const char* fault : {"Cannot create a template", "Missing sprite", "No picture"})
        EXPECT_FALSE(LogCapture::Contains(fault)) << fault;
}

// The width names both the test and its screenshots, so two sizes of equal width would clash.
INSTANTIATE_TEST_SUITE_P(Phones, BusyAreaTest, testing::Values(QSize(450, 800), QSize(1080, 2340)),
                         [](const auto& size) { return std::to_string(size.param.width()); });

}  // namespace
}  // namespace vusk::test
