/*
 * Tests the operations that the tutorial places itself: the first one at the start location, and
 * those made from a request with its own duration, camera focus and error callback. A requested
 * operation that ends up off the grid is destroyed and tried again, until one stays or the tries
 * run out. Tests force that by snapping each place to a far point.
 */
#include "map/view/AbstractMapController.h"
#include "tests/world/QuietWorldFixture.h"
#include "world/operations/TutorialOperationsController.h"

namespace vusk::test {
namespace {

struct TutorialOperationsTest : QuietWorldFixture {
    TutorialOperationsTest() {
        Begin();
        // These lines follow Begin because they change the state that it has set up, back to a
        // tutorial without an operation.
        Saved().isTutorial3Finished = false;
        Saved().tutorialOp = nullptr;
    }

    TutorialOperationsController& Tutorial() { return world.Get<TutorialOperationsController>(); }
    double MetersFromViewTo(Vector2d coords) {
        return MapMath::Distance(FindInScene<AbstractMapController>()->GetPosition(), coords);
    }

    int errors = 0;
    TutorialOpRequest request{.spawnRequirement = SpawnRequirement::DoubleFiretruck,
                              .opDuration = 7,
                              .focusCamera = true,
                              .focusDelay = 1,
                              .onError = [this] { ++errors; }};
};

TEST_F(TutorialOperationsTest, TheFirstOperationComesOnceHoweverOftenItIsAskedFor) {
    int done = 0;
    const auto ask = [&] { Tutorial().SpawnTutorialOpAtStartLocation([&] { ++done; }); };
    ask();
    // The second call comes before the world has run, the third after the operation exists. Each
    // gets its callback, but there is still just one operation.
    ask();
    world.Run(3);
    ask();
    EXPECT_EQ(done, 3);
    ASSERT_EQ(Saved().operations, std::vector{Saved().tutorialOp});

    const PlayerOperation& op = *Saved().tutorialOp;
    EXPECT_EQ(op.Title(), "Parked vehicle on fire");
    EXPECT_TRUE(op.isTutorialOp);
    EXPECT_GT(op.coinReward, 0);
    // The operation lies 0.0017 below the view in the first coordinate, so adding that must lead
    // back to the view.
    EXPECT_LT(MetersFromViewTo(op.coords + Vector2d{0.0017, 0}), 2);
}

TEST_F(TutorialOperationsTest, WithoutItsRowThereIsNoFirstOperation) {
    // The first operation is looked up by its title, so with each row renamed there is none to
    // place.
    for (auto& row : world.Get<GameConfig>().operations.dataArray) row.title = "Cat in a tree";
    Tutorial().SpawnTutorialOpAtStartLocation({});
    world.Run(1);
    EXPECT_TRUE(Saved().operations.empty());
}

TEST_F(TutorialOperationsTest, OneThatLandsOffTheGridIsReplaced) {
    // The request needs two fire engines, and the town starts with one.
    world.AddUnit(world.Building());
    SnapEverythingTo(At(5000, 0));
    Tutorial().SpawnTutorialOp(request);
    EXPECT_TRUE(Tutorial().IsSpawningTutorialOp());
    ASSERT_TRUE(world.RunUntil([] { return LogCapture::Contains("Trying again."); }));
    // Once the rules are gone places are no longer snapped away, so the next try stays on the
    // grid. A retry that succeeds must not call onError.
    world.transport.ClearRules();
    world.Run(5);

    ASSERT_EQ(Saved().operations.size(), 1U);
    const PlayerOperation& op = *Saved().operations[0];
    EXPECT_EQ(op.GetData()->unitsnames, (std::vector<std::string>(2, "Rüstwagen")));
    EXPECT_EQ(op.duration, 7);
    EXPECT_LT(MetersFromViewTo(op.coords), 2);
    EXPECT_FALSE(Tutorial().IsSpawningTutorialOp());
    EXPECT_EQ(errors, 0);
}

TEST_F(TutorialOperationsTest, GivesUpAfterElevenTries) {
    world.AddUnit(world.Building());
    SnapEverythingTo(At(5000, 0));
    Tutorial().SpawnTutorialOp(request);
    world.Run(20);
    // The error is reported once at the end and not for each of the eleven tries.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(LogCapture::Count("Tutorial op had to be destroyed."), 11);
    EXPECT_TRUE(Saved().operations.empty());
}

}  // namespace
}  // namespace vusk::test
