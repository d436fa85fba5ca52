/*
 * Takes an ice cream truck through its life in a simulated world, from spawning to leaving or
 * being removed, while the route service works, fails or answers late. Orders go to the scene
 * object, and the outcome is read from the saved record as the world's clock is stepped forward.
 * Two tests leave the driving aside and check the limit on trucks and the reward cards.
 */
#include "map/grid/GridController.h"
#include "tests/world/QuietWorldFixture.h"
#include "world/roamers/IceCreamTruckController.h"
#include "world/roamers/RoamersController.h"
#include "world/roamers/SceneRoamer.h"

namespace vusk::test {
namespace {

using enum PlayerRoamerState;

struct IceCreamTruckTest : QuietWorldFixture {
    IceCreamTruckTest() {
        // The card test depends on this number: it expects 133, 100 and 66 coins, which come to
        // 299.
        SetBalancing("iceCreamTruckCoinsMax", "301");
        Begin();
    }

    SceneRoamer& Truck() { return *Scene().AllSceneRoamers().at(0); }
    bool HasLeft() { return Saved().roamers.empty(); }

    // The record is shared, so a test can go on reading it after the truck has left the save. A
    // refused spawn adds none, and the last existing record comes back instead.
    std::shared_ptr<PlayerRoamer> SpawnTruck() {
        world.Get<IceCreamTruckController>().Spawn();
        return Saved().roamers.back();
    }
};

TEST_F(IceCreamTruckTest, EntersInTheEastVisitsTheBuildingsAndLeavesInTheWest) {
    world.AddBuilding(BuildingType::Hospital, At(300, 300));
    world.Step(3);
    // At 1, a single announced operation is enough to bring the truck, and the counter then starts
    // again at 8 or more.
    Saved().spawnsToIceCreamTruck = 1;
    AnnounceSpawn(OpSpawnType::BaseOp);
    ASSERT_EQ(Saved().roamers.size(), 1U);
    EXPECT_GE(Saved().spawnsToIceCreamTruck, 8);
    const auto truck = Saved().roamers[0];
    EXPECT_FALSE(world.Get<GridController>().IsOnDiscoveredCell(truck->coords));
    EXPECT_GT(truck->coords.y, At(600, 0).y);

    world.frameSeconds = 0.2;
    ASSERT_TRUE(world.RunUntil([&] { return truck->targetsReached == 1; }, 300));
    EXPECT_NEAR(truck->idleCountdown, 120, 0.5);
    const Vector2d firstStop = truck->coords;
    ASSERT_TRUE(world.RunUntil([&] { return truck->targetsReached == 2; }, 100));
    EXPECT_GT(MapMath::Distance(firstStop, truck->coords), 200);

    ASSERT_TRUE(world.RunUntil([&] { return HasLeft(); }, 400));
    EXPECT_LE(truck->idleCountdown, 0);
    EXPECT_LT(truck->coords.y, At(-600, 0).y);
}

TEST_F(IceCreamTruckTest, DrivesStraightAtItsSpeedWithoutARouteAndNotWhileTheGameIsClosed) {
    for (const Fault fault : {Fault::Offline, Fault::Garbage}) {
        world.transport.Break("/route/", fault);
        const auto truck = SpawnTruck();
        ASSERT_TRUE(world.RunUntil([&] { return truck->state == MoveTo; }));
        const Vector2d start = truck->coords;
        world.Run(18);
        // On a straight line the distance between the two ends is the distance driven: 500 m in 18
        // s is 27.8 m/s, or 100 km/h.
        EXPECT_NEAR(MapMath::Distance(start, truck->coords), 500, 3);

        world.Restart(TimeSpan::FromHours(8));
        world.Step();
        // Eight hours at 27.8 m/s would be some 800 km, so a truck this close to its old record
        // has not driven during the time away.
        EXPECT_LT(MapMath::Distance(Truck().Coords(), truck->coords), 100);
        // Truck() takes the first roamer, so this one has to go before the next fault is tried.
        world.Get<RoamersController>().DestroyRoamer(&Truck());
    }
}

TEST_F(IceCreamTruckTest, LeavesAfterATapAndIgnoresTheRouteItAskedForBefore) {
    // One answer is held, so the later request for the way out is not blocked.
    world.transport.Break("/route/", Fault::AnswerHeld, 1);
    const auto truck = SpawnTruck();
    world.Step(2);
    Truck().Inspect();
    EXPECT_FALSE(truck->interactable);
    ASSERT_TRUE(world.RunUntil([&] { return truck->state == MoveTo; }));
    EXPECT_EQ(truck->stateOnTargetReached, Despawn);
    const auto wayOut = truck->path;

    world.transport.ReleaseHeld();
    world.Step(5);
    EXPECT_EQ(truck->path, wayOut);
    world.frameSeconds = 0.2;
    EXPECT_TRUE(world.RunUntil([&] { return HasLeft(); }, 400));
}

TEST_F(IceCreamTruckTest, ARouteOfNoLengthIsAnArrival) {
    world.transport.Break("/route/", Fault::Offline);
    const auto truck = SpawnTruck();
    Truck().MoveTo(truck->coords, FindNextTarget);
    ASSERT_TRUE(world.RunUntil([&] { return truck->targetsReached == 1; }, 10));
    EXPECT_EQ(truck->normalizedPathProgress, 1);
}

TEST_F(IceCreamTruckTest, VanishesWhenItsWayOutIsTooLongOrWasNeverFound) {
    world.transport.Break("/route/", Fault::Offline);
    SpawnTruck()->coords = At(60'000, 0);
    Truck().Inspect();
    EXPECT_TRUE(world.RunUntil([&] { return HasLeft(); }, 10));

    const auto stranded = SpawnTruck();
    world.Run(1);
    // No exit is found for this area. The truck is removed all the same, with its state still at
    // ExitArea and one error logged.
    stranded->playArea = 5;
    Truck().Inspect();
    world.Run(1);
    EXPECT_EQ(stranded->state, ExitArea);
    EXPECT_TRUE(HasLeft());
    EXPECT_EQ(LogCapture::Count("Failed to exit roamer because coords where invalid."), 1);
}

TEST_F(IceCreamTruckTest, OneSavedOnItsWayOutIsGoneAfterARestart) {
    SpawnTruck()->state = ExitArea;
    world.Restart();
    world.Step(3);
    EXPECT_TRUE(HasLeft());
}

TEST_F(IceCreamTruckTest, AnEleventhIsRefused) {
    for (int count = 0; count < 11; ++count) SpawnTruck();
    EXPECT_EQ(Saved().roamers.size(), 10U);
    EXPECT_EQ(LogCapture::Count("Failed to find SceneRoamer after spawning."), 1);
}

TEST_F(IceCreamTruckTest, CardsSplitTheCoinsAndTheSmallestMayHoldEmeralds) {
    int withEmeralds = 0;
    std::set<std::int64_t> leftCards;
    for (int roll = 0; roll < 1000; ++roll) {
        auto cards = world.Get<IceCreamTruckController>().RollRewards().slotRewards;
        ASSERT_EQ(cards.size(), 3U);
        // Noted before sorting, because the order in which the cards are dealt varies.
        leftCards.insert(cards[0].amount);
        std::ranges::sort(cards, std::greater{}, &CurrencyWithAmount::amount);
        EXPECT_EQ(cards[0], (CurrencyWithAmount{CurrencyType::Coins, 133}));
        EXPECT_EQ(cards[1], (CurrencyWithAmount{CurrencyType::Coins, 100}));
        if (cards[2].currency == CurrencyType::EMeralds) ++withEmeralds;
    }
    // A chance of one in four gives 250 in 1000 rolls with a standard deviation of about 14, so a
    // margin of 50 is rarely missed.
    EXPECT_NEAR(withEmeralds, 250, 50);
    EXPECT_EQ(leftCards,
              (std::set<std::int64_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 66, 100, 133}));
}

}  // namespace
}  // namespace vusk::test
