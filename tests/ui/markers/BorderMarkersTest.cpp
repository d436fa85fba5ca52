/*
 * Checks the markers at the screen's edge that point to objects out of view: where they sit, which
 * objects get one and what a tap does. Shown() lets enough time pass for the markers to be brought
 * up to date, so tests change the world first and then call it. Markers are reused between
 * objects, so their addresses are compared on purpose.
 */
#include "tests/ui/labels/LabelWorld.h"
#include "ui/markers/BorderMarkers.h"

namespace vusk::test {
namespace {

class BorderMarkersTest : public LabelWorld {
protected:
    /// After the next check.
    std::vector<AbstractBorderMarker*> Shown() {
        Run(0.25);
        return FindAllInScene<AbstractBorderMarker>();
    }
};

TEST_F(BorderMarkersTest, AMarkerSitsAtTheEdgeBeyondWhichItsObjectLies) {
    struct Case {
        Vector2d coords;
        CardinalDirection direction;
        std::optional<double> x, y;
    };
    SceneGift& gift = AddGift(At(0, 0));
    EXPECT_TRUE(Shown().empty());

    // Centres sit 75 inside the edge of a canvas of 1080 by 1920: 1080 - 75 = 1005 and 1920 - 75 =
    // 1845. Where the other coordinate is left empty, it is compared with itself and so passes.
    for (const Case& expected : {
             Case{At(-3000, 0), CardinalDirection::West, 75, {}},
             Case{At(3000, 0), CardinalDirection::East, 1005, {}},
             Case{At(0, 5000), CardinalDirection::North, {}, 75},
             Case{At(0, -1600), CardinalDirection::South, {}, 1845},
             // Behind the camera.
             Case{At(-30000, -20000), CardinalDirection::West, 75, 1845},
         }) {
        SCOPED_TRACE(fmt::format("{}", expected.coords));
        gift.playerGift->coords = expected.coords;
        const auto markers = Shown();
        // Stops the test here if there is no marker, because the first one is read below.
        ASSERT_EQ(markers.size(), 1U);
        const QPointF centre = CanvasCentreOf(*markers[0]);
        EXPECT_EQ(markers[0]->Direction(), expected.direction);
        EXPECT_NEAR(centre.x(), expected.x.value_or(centre.x()), 0.01);
        EXPECT_NEAR(centre.y(), expected.y.value_or(centre.y()), 0.01);
    }

    Get<SceneObjects>().RemoveFromScene(gift);
    Run(0.3);
    // Hidden markers are searched too: with its object gone, the marker must not exist any more.
    EXPECT_FALSE(FindInScene<AbstractBorderMarker>(Inactive::Include));
}

TEST_F(BorderMarkersTest, OnlyAnOpenPriorityOperationIsMarkedAndATapLeadsThere) {
    // Lies out of view as well but has no priority, so only the second operation counts.
    AddOperationOf("1001", At(-3000, 0));
    const SceneOperation& prio = AddOperationOf("1001", At(3000, 0), 100);
    ASSERT_EQ(Shown().size(), 1U);

    Hub().SetBuildingSpawnMode(true, BuildingType::Hospital);
    EXPECT_TRUE(Shown().empty());
    Hub().SetBuildingSpawnMode(false);
    // The tap moves the camera to the operation, and once that is in view its marker has to go.
    Tap(Shown().at(0));
    Run(2);
    EXPECT_TRUE(FindLabel(prio));
    EXPECT_TRUE(Shown().empty());

    prio.playerOperation->state = PlayerOperationState::Finished;
    // Looks away again, so the operation is out of view and only its finished state keeps the
    // marker from coming back.
    LookAt(At(0, 0));
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BorderMarkersTest, HighlightedUnitsOnTheRoadShareTheirMarkers) {
    Pose(AddUnit(Building()), At(3000, 0));
    Pose(Unit(0), At(-3000, 0));
    EXPECT_TRUE(Shown().empty());

    Unit(0).SetIsHighlighted(true);
    const auto first = Shown();
    ASSERT_EQ(first.size(), 1U);
    Unit(0).SetIsHighlighted(false);
    EXPECT_TRUE(Shown().empty());

    Unit(1).SetIsHighlighted(true);
    // The same marker item serves the second unit, though the first one lay to the west. Its
    // direction must therefore be set anew.
    EXPECT_EQ(Shown(), first);
    EXPECT_EQ(first[0]->Direction(), CardinalDirection::East);
    Get<SceneObjects>().RemoveFromScene(Unit(1));
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace vusk::test
