/*
 * Runs emergency units through their orders in a simulated world: driving to an operation,
 * working, patrolling, moving to another area and coming home. A test gives an order, steps the
 * clock until the unit's record shows the expected state, and compares position, speed or stored
 * route on the way. Route requests can be made to fail or their answers held back, which shows how
 * units cope with late, missing or useless routes. Two parameterised suites repeat the journeys,
 * one restarting the game in different states, the other under different routing faults.
 */
#include <gtest/gtest.h>

#include "core/hub/GameController.h"
#include "map/view/IVuskMap.h"
#include "platform/engine/Owner.h"
#include "state/SaveGame.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestWorld.h"
#include "world/buildings/SceneBuilding.h"
#include "world/operations/OperationsController.h"
#include "world/operations/SceneOperation.h"
#include "world/units/PathsController.h"
#include "world/units/SceneUnit.h"
#include "world/units/UnitTools.h"

namespace vusk::test {
namespace {

using State = PlayerUnitState;

// Picks out the route requests among those the transport carries, so that a test can break them or
// look for them alone.
constexpr const char* Routing = "/route/v1/";
/// The fire engine's 60 km/h, times the global factor.
constexpr double EngineMetersPerSecond = 25;

/// A fire station with one engine, and an operation for it a good kilometre away.
class SceneUnitTest : public testing::Test {
protected:
    SceneUnitTest() {
        world.Begin();
        world.AddUnit(world.AddBuilding(BuildingType::Firestation));
        world.AddBuilding(BuildingType::Hospital, TestWorld::At(600, 500));  // Uncovers the scene.
        operationGuid = world.AddOperation(scene).playerOperation->guid;
        world.Step(5);
        // MeasureSpeed counts on this frame length, as it takes ten steps for a second.
        world.frameSeconds = 0.1;
    }

    // Looked up on each call and not kept, so that the helpers still work once a test has
    // restarted the world.
    SceneUnit& Unit() { return world.Unit(); }
    PlayerUnit& Record() { return *Unit().playerUnit; }
    SceneOperation& Operation() {
        return *world.Hub().FindSceneOperation(
            world.Get<OperationsController>().FindOperation(operationGuid));
    }
    // Refers to the list held by the controller, so a test that wants to compare it with a later
    // state has to copy it.
    const std::vector<Vector2d>& Route(PathType type = PathType::Normal) {
        return world.Get<PathsController>().Get(&Record(), type);
    }
    double MetersFrom(Vector2d place) {
        return world.Get<IVuskMap>().GetDistanceInMeters(Record().coords, place);
    }

    void Dispatch() { OperationsController::Assign(Operation(), Unit()); }
    [[nodiscard]] bool Reaches(State state, double seconds = 400) {
        return world.RunUntil([&] { return Record().state == state; }, seconds);
    }
    /// Metres along the route in a second.
    double MeasureSpeed(SceneUnit& unit) {
        // Progress runs from 0 to 1 and has to be scaled by the length: on a route of 1250 m, a
        // gain of 0.04 in two seconds is 50 m, or 25 m/s. The unit has to stay on the same route
        // for the whole measurement, or the two progress values do not belong together.
        constexpr int Seconds = 2;
        const PlayerUnit& record = *unit.playerUnit;
        const double before = record.normalizedPathProgress;
        world.Step(Seconds * 10);
        return (record.normalizedPathProgress - before) * record.pathLengthMeters / Seconds;
    }

    TestWorld world;
    // Declared after the world and therefore destroyed before it, so the subscriptions' owner
    // never outlives what it listens to.
    Owner listener;
    const Vector2d home = TestWorld::At(0, 0);
    const Vector2d scene = TestWorld::At(900, 700);
    const Vector2d flag = TestWorld::At(-300, 200);
    std::string operationGuid;
};

TEST_F(SceneUnitTest, DrivesToAnOperationWorksAndComesHome) {
    std::vector<State> states;
    int homecomings = 0;
    world.Hub().OnUnitStateChanged.Subscribe(
        &listener, [&](SceneUnit&, State state) { states.push_back(state); });
    Unit().OnUnitBackAtBuilding.Subscribe(&listener, [&] { ++homecomings; });

    Dispatch();
    ASSERT_TRUE(Reaches(State::MoveToOp));
    // A straight line has exactly two points, so more than two means that a route from the service
    // is in use.
    EXPECT_GT(Route().size(), 2U);
    EXPECT_EQ(Unit().RenderMode(), LineRenderMode::Path);
    EXPECT_NEAR(MeasureSpeed(Unit()), EngineMetersPerSecond, 0.05);
    // The position is worked out again from progress and length, which shows that the record's
    // coordinates and its progress agree.
    const Vector2d expected = SceneUnit::GetGeoPositionFromPathProgress(
        Route(), world.Get<IVuskMap>(),
        Record().normalizedPathProgress * Record().pathLengthMeters);
    EXPECT_LT(MetersFrom(expected), 0.1);

    ASSERT_TRUE(Reaches(State::Work));
    EXPECT_LT(MetersFrom(Route().back()), 0.1);
    world.Run(1);
    Unit().MoveToBuilding();
    EXPECT_TRUE(Unit().IsWorking()) << "Work that has begun is not abandoned.";

    ASSERT_TRUE(Reaches(State::IdleAtBuilding));
    // A few more frames, so that a surplus state change or a second homecoming would still be
    // noticed below.
    world.Step(3);
    // ComputePath comes twice because the way there and the way back are requested separately.
    EXPECT_EQ(states,
              (std::vector{State::ComputePath, State::MoveToOp, State::Work, State::ComputePath,
                           State::MoveAwayFromOp, State::IdleAtBuilding}));
    EXPECT_EQ(Record().coords, home);
    EXPECT_EQ(homecomings, 1);
    EXPECT_EQ(world.sound.Count("CarToGarage"), 1);
}

TEST_F(SceneUnitTest, FindsItsPlaceOnARouteWithRepeatedPoints) {
    const auto& map = world.Get<IVuskMap>();
    const Vector2d corner = TestWorld::At(0, 100);
    const Vector2d end = TestWorld::At(300, 100);
    // The doubled points make legs of no length, where working out a share of the leg would divide
    // by zero. The other two legs are 100 m and 300 m.
    const std::vector path{home, home, corner, corner, end};
    const auto missBy = [&](double meters, Vector2d expected) {
        return map.GetDistanceInMeters(SceneUnit::GetGeoPositionFromPathProgress(path, map, meters),
                                       expected);
    };
    EXPECT_NEAR(SceneUnit::GetPathWorldLengthInMeters(map, path), 400, 1);
    EXPECT_EQ(missBy(0, home), 0);
    EXPECT_LT(missBy(40, TestWorld::At(0, 40)), 1);
    // The first leg uses up 100 of the 250 m, which leaves 150 m along the second.
    EXPECT_LT(missBy(250, TestWorld::At(150, 100)), 1);
    // Beyond the end of the route the last point is the answer, unless the caller passes a
    // fallback as the fourth argument, which then wins.
    EXPECT_EQ(missBy(500, end), 0);
    EXPECT_EQ(SceneUnit::GetGeoPositionFromPathProgress(path, map, 500, flag), flag);
}

TEST_F(SceneUnitTest, AnAircraftFliesStraightAtOnce) {
    SceneUnit& plane = world.AddUnit(world.Building(), "Löschflugzeug");
    // Drops the requests noted so far, so that the last check sees just those the plane causes.
    world.transport.ForgetSent();
    OperationsController::Assign(Operation(), plane);
    EXPECT_EQ(plane.playerUnit->state, State::MoveToOp);
    EXPECT_NEAR(plane.playerUnit->pathLengthMeters, std::hypot(900, 700), 5);
    // The plane's 140 km/h times the global factor of 1.5 is 58.3 m/s.
    EXPECT_NEAR(MeasureSpeed(plane), 140 * 1.5 / 3.6, 0.1);
    EXPECT_TRUE(world.transport.Sent(Routing).empty());
}

TEST_F(SceneUnitTest, SpeedsUpUnderWayWhenAnUpgradeFinishes) {
    Dispatch();
    ASSERT_TRUE(Reaches(State::MoveToOp));
    // The upgrade takes three seconds. The first measurement covers two of them and still finds
    // the old speed; after another 1.5 seconds it has finished, and the second finds 27.5 m/s.
    world.Saved().UpgradeUnit(Unit().UnitName(), 3, 0);
    EXPECT_NEAR(MeasureSpeed(Unit()), EngineMetersPerSecond, 0.05);
    world.Run(1.5);
    EXPECT_NEAR(MeasureSpeed(Unit()), EngineMetersPerSecond * 1.1, 0.05);
}

TEST_F(SceneUnitTest, UnitsLeaveOneAfterAnother) {
    SceneUnit& second = world.AddUnit(world.Building());
    // Work is set directly, so both units can finish in the same frame without having driven
    // anywhere.
    Record().state = second.playerUnit->state = State::Work;
    Unit().FinishWork(0);
    // The argument is a place in the queue. The unit at 0 is gone after 1.3 seconds, while the one
    // at 2 leaves between 1.3 and 1.8 seconds.
    second.FinishWork(2);
    world.Run(1.3);
    EXPECT_NE(Record().state, State::WorkFinishedWait);
    EXPECT_EQ(second.playerUnit->state, State::WorkFinishedWait);
    world.Run(0.5);
    EXPECT_NE(second.playerUnit->state, State::WorkFinishedWait);
}

TEST_F(SceneUnitTest, TurnsBackWhenItsOperationIsGone) {
    Dispatch();
    ASSERT_TRUE(Reaches(State::MoveToOp));
    world.Run(5);
    Record().assignedOperationGuid = "gone";
    ASSERT_TRUE(Reaches(State::MoveAwayFromOp, 1));
    // Accepts a missing guid as well as an empty one.
    EXPECT_EQ(Record().assignedOperationGuid.value_or(""), "");
}

TEST_F(SceneUnitTest, PatrolsAtHalfSpeedAndReturnsToItAfterWork) {
    world.SendOnPatrol(Unit(), flag);
    ASSERT_TRUE(Reaches(State::Patrol));
    EXPECT_NEAR(MeasureSpeed(Unit()), EngineMetersPerSecond / 2, 0.05);
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(Reaches(State::PatrolEndReached));
        // The turn at the end may last three frames at most before the next pass begins.
        ASSERT_TRUE(Reaches(State::Patrol, 0.3));
        EXPECT_EQ(Route(), Route(PathType::Patrol));
    }

    Dispatch();
    ASSERT_TRUE(Reaches(State::Work));
    // The stored patrol outlives the operation, so the unit goes back to it and not home.
    ASSERT_TRUE(Reaches(State::Patrol));
    // The order home ends the patrol for good: both its saved entry and its stored route have to
    // go, or the unit would take it up again.
    Unit().MoveToBuilding();
    EXPECT_TRUE(world.Saved().patrols.empty());
    EXPECT_TRUE(Route(PathType::Patrol).empty());
}

TEST_F(SceneUnitTest, AnOrderAtTheEndOfAPatrolPassIsNotOverridden) {
    world.SendOnPatrol(Unit(), flag);
    ASSERT_TRUE(Reaches(State::PatrolEndReached));
    world.transport.Break(Routing, Fault::AnswerHeld);
    Dispatch();
    // Three frames are the time in which the next patrol pass would normally begin. The unit is
    // still waiting for its route then, and the new order has to survive that moment.
    world.Step(3);
    world.transport.ReleaseHeld();
    ASSERT_TRUE(Reaches(State::MoveToOp, 1));
    EXPECT_EQ(Record().stateOnTargetReached, State::Work);
}

TEST_F(SceneUnitTest, MovesToAnotherAreaInAStraightLine) {
    const Vector2d far = TestWorld::At(4000, 0);
    SceneBuilding& other = world.AddBuilding(BuildingType::Firestation, far, world.AddArea(far));
    // Arriving at a new station is not a homecoming, so this event must not fire.
    Unit().OnUnitBackAtBuilding.Subscribe(&listener, [] { ADD_FAILURE(); });
    Unit().MoveTo(other.playerBuilding.get());
    EXPECT_EQ(Route(), (std::vector{home, far}));
    EXPECT_EQ(Unit().PlayArea(), 1);
    // The move goes at 200 km/h, or 55.6 m/s, and not at the engine's own speed. The 4000 m then
    // take 72 seconds.
    EXPECT_NEAR(MeasureSpeed(Unit()), 200 / 3.6, 0.05);
    ASSERT_TRUE(Reaches(State::IdleAtBuilding));
    world.Step(2);
    EXPECT_EQ(Record().coords, far);
}

TEST_F(SceneUnitTest, ALateRouteDoesNotOverrideANewerOrder) {
    world.transport.Break(Routing, Fault::AnswerHeld, 1);
    Dispatch();
    world.Step(3);
    Unit().MoveToBuilding();
    // The unit has not left yet, so the order home is carried out within seconds, long before the
    // held answer comes.
    ASSERT_TRUE(Reaches(State::IdleAtBuilding, 5));
    world.transport.ReleaseHeld();
    world.Step(5);
    EXPECT_EQ(Record().state, State::IdleAtBuilding);
}

TEST_F(SceneUnitTest, ALatePatrolRouteIsKeptForAfterTheOperation) {
    world.transport.Break(Routing, Fault::AnswerHeld, 1);
    world.SendOnPatrol(Unit(), flag);
    world.Step(3);
    Dispatch();
    ASSERT_TRUE(Reaches(State::MoveToOp));
    world.transport.ReleaseHeld();
    world.Run(2);
    EXPECT_EQ(Record().state, State::MoveToOp);
    // The late route must be stored without touching the drive under way, and more than two points
    // show that it is the real one.
    EXPECT_GT(Route(PathType::Patrol).size(), 2U);
}

TEST_F(SceneUnitTest, ALateRouteLeavesNothingOfARemovedUnit) {
    world.SendOnPatrol(Unit(), flag);
    ASSERT_TRUE(Reaches(State::Patrol));
    world.transport.Break(Routing, Fault::AnswerHeld, 1);
    Dispatch();
    world.Step(3);
    // Routes are looked up by the record, so it is kept alive here to ask for them after the unit
    // has been destroyed.
    const auto record = Unit().playerUnit;
    world.Get<UnitTools>().DestroyUnit(&Unit());
    world.transport.ReleaseHeld();
    world.Step(5);
    for (const PathType type : {PathType::Normal, PathType::Patrol})
        EXPECT_TRUE(world.Get<PathsController>().Get(record.get(), type).empty());
}

TEST_F(SceneUnitTest, AUnitWithoutItsRecordIsNotDestroyed) {
    int removals = 0;
    // Hides the fixture's listener. It is declared after the counter, so it is gone before the
    // counter that its callback changes.
    Owner listener;
    world.Get<UnitTools>().OnAfterUnitRemoved.Subscribe(&listener, [&] { ++removals; });
    SceneUnit unrecorded(nullptr);
    world.Get<UnitTools>().DestroyUnit(&unrecorded);
    world.Get<UnitTools>().DestroyUnit(nullptr);
    EXPECT_EQ(removals, 0);
    EXPECT_EQ(world.Saved().units.size(), 1U);
    EXPECT_EQ(LogCapture::Count("Failed to destroy unit"), 2);
    LogCapture::Clear();
}

TEST_F(SceneUnitTest, ARouteOfAnUnknownKindIsNeitherStoredNorRead) {
    auto& paths = world.Get<PathsController>();
    const auto unknown = static_cast<PathType>(2);
    // A copy, since a reference would follow a wrongful change and the comparison would prove
    // nothing.
    const std::vector<Vector2d> before = Route();
    LogCapture::Clear();
    paths.Set(&Record(), unknown, {home, scene});
    EXPECT_TRUE(paths.Get(&Record(), unknown).empty());
    EXPECT_EQ(LogCapture::Errors(),
              (std::vector<std::string>{"Not implemented", "Not implemented"}));
    EXPECT_EQ(Route(), before);
    EXPECT_TRUE(Route(PathType::Patrol).empty());
}

TEST_F(SceneUnitTest, ARouteOfNoLengthEndsAtOnce) {
    SceneUnit& plane = world.AddUnit(world.Building(), "Löschflugzeug");
    // The plane is already at home, so its straight route has no length. Progress has to be
    // exactly 1 and not the result of dividing zero by zero.
    plane.MoveToBuilding();
    world.Step();
    EXPECT_EQ(plane.playerUnit->state, State::IdleAtBuilding);
    EXPECT_EQ(plane.playerUnit->normalizedPathProgress, 1);
}

TEST_F(SceneUnitTest, TheTutorialsUnitStartsCloseWaitsAndStopsShort) {
    world.Saved().isTutorial3Finished = false;
    Unit().MoveToTutorial(*Operation().playerOperation);
    world.Run(3);
    EXPECT_EQ(Record().state, State::MoveToTutorialOp);
    // The unit is placed 400 m before the end and held there: on a route of 1500 m that is a
    // progress of 0.733. Its coordinates stay at home in the meantime.
    EXPECT_NEAR((1 - Record().normalizedPathProgress) * Record().pathLengthMeters, 400, 0.01);
    EXPECT_EQ(Record().coords, home);

    Dispatch();
    ASSERT_TRUE(Reaches(State::Work));
    // Work begins about 99 m before the end of the route, not at its last point.
    EXPECT_NEAR((1 - Record().normalizedPathProgress) * Record().pathLengthMeters, 99, 2);
}

TEST_F(SceneUnitTest, CatchesUpOnTheTimeAway) {
    Dispatch();
    ASSERT_TRUE(Reaches(State::MoveToOp));
    const double length = Record().pathLengthMeters;
    const DateTime departure = Record().lastSimulationUtc;
    world.Restart(TimeSpan::FromSeconds(20));
    world.Run(2);
    // Some 20 seconds away and two in the game at 25 m/s make about 550 m, well short of the
    // operation. The time away therefore counts as driving time.
    EXPECT_NEAR(Record().normalizedPathProgress * length,
                (world.clock.UtcNow() - departure).TotalSeconds() * EngineMetersPerSecond, 1);

    // It has arrived and done the work meanwhile, and is spared the way back.
    world.Restart(TimeSpan::FromHours(8));
    // Driving the 1140 m home would take at least 45 seconds, so ten are enough only if the way
    // back is skipped.
    ASSERT_TRUE(Reaches(State::IdleAtBuilding, 10));
    EXPECT_EQ(Operation().playerOperation->state, PlayerOperationState::Finished);
}

TEST_F(SceneUnitTest, ReturnsHomeWhenItsOperationWentWhileTheRouteWasAwaited) {
    Dispatch();
    Record().assignedOperationGuid = "gone";
    world.Restart();
    // The unit was still at its station when the order lost its operation, so five seconds are
    // enough to settle.
    EXPECT_TRUE(Reaches(State::IdleAtBuilding, 5));
}

enum class Errand { Operation, Patrol, Move, Tutorial };

struct RestartCase {
    Errand errand;
    /// The states that it passes; the game is closed in the last.
    std::vector<State> before;
    // Expected in this order after the restart. The first may be the state in which the game was
    // closed.
    std::vector<State> after;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of RestartCase. It
// names a failing case by its states.
void PrintTo(const RestartCase& restart, std::ostream* out) {
    for (const State state : restart.before) *out << fmt::format("{}", state);
}

class UnitRestartTest : public SceneUnitTest, public testing::WithParamInterface<RestartCase> {
protected:
    void Order(Errand errand) {
        const Vector2d far = TestWorld::At(4000, 0);
        switch (errand) {
        case Errand::Operation: return Dispatch();
        case Errand::Patrol: return world.SendOnPatrol(Unit(), flag);
        case Errand::Tutorial: return Unit().MoveToTutorial(*Operation().playerOperation);
        case Errand::Move:
            world.AddBuilding(BuildingType::Firestation, far, world.AddArea(far));
            // The third building: the station and the hospital of the fixture come first.
            return Unit().MoveTo(world.Building(2).playerBuilding.get());
        }
    }
};

TEST_P(UnitRestartTest, CarriesOn) {
    Order(GetParam().errand);
    // Each state is awaited before the next, so the order in the list matters.
    for (const State state : GetParam().before) ASSERT_TRUE(Reaches(state));
    world.Restart();
    for (const State state : GetParam().after)
        ASSERT_TRUE(Reaches(state)) << fmt::format("{}", state);
    EXPECT_EQ(LogCapture::Errors(), std::vector<std::string>{});
}

// Work is put in front where a state occurs twice. ComputePath alone would stop at the way out,
// and IdleAtBuilding alone would be met before the unit has even left.
std::vector<RestartCase> RestartCases() {
    using enum PlayerUnitState;
    return {
        {Errand::Operation, {ComputePath}, {MoveToOp, Work, IdleAtBuilding}},
        {Errand::Operation, {MoveToOp}, {Work, IdleAtBuilding}},
        {Errand::Operation, {Work}, {MoveAwayFromOp, IdleAtBuilding}},
        {Errand::Operation, {WorkFinishedWait}, {MoveAwayFromOp, IdleAtBuilding}},
        {Errand::Operation, {Work, ComputePath}, {MoveAwayFromOp, IdleAtBuilding}},
        {Errand::Operation, {MoveAwayFromOp}, {IdleAtBuilding}},
        {Errand::Operation, {Work, IdleAtBuilding}, {IdleAtBuilding}},
        {Errand::Patrol, {ComputePath}, {Patrol, PatrolEndReached, Patrol}},
        {Errand::Patrol, {Patrol}, {PatrolEndReached, Patrol}},
        {Errand::Patrol, {PatrolEndReached}, {Patrol, PatrolEndReached, Patrol}},
        {Errand::Move, {RestationNewArea}, {RestationNewArea, IdleAtBuilding}},
        {Errand::Tutorial, {MoveToTutorialOp}, {MoveToTutorialOp}},
    };
}

INSTANTIATE_TEST_SUITE_P(EachState, UnitRestartTest, testing::ValuesIn(RestartCases()));

class RoutingDownTest : public SceneUnitTest, public testing::WithParamInterface<Fault> {};

TEST_P(RoutingDownTest, UnitsGoStraightAndStillDoTheirWork) {
    // No count is given, so the way back and the patrol below meet the same fault.
    world.transport.Break(Routing, GetParam());
    Dispatch();
    ASSERT_TRUE(Reaches(State::MoveToOp));
    EXPECT_EQ(Route(), (std::vector{home, scene}));
    ASSERT_TRUE(Reaches(State::IdleAtBuilding));
    EXPECT_EQ(Operation().playerOperation->state, PlayerOperationState::Finished);

    // A patrol without roads is parked at its flag, ready for the next call.
    world.SendOnPatrol(Unit(), flag);
    ASSERT_TRUE(Reaches(State::PatrolEndReached));
    ASSERT_TRUE(Reaches(State::Patrol));
    EXPECT_EQ(Unit().RenderMode(), LineRenderMode::StaticPatrol);
    world.Run(1);
    // The unit is in Patrol but does not move, and a second later it still stands exactly on the
    // flag.
    EXPECT_EQ(Record().coords, flag);
    EXPECT_TRUE(std::isfinite(Record().normalizedPathProgress));
}

INSTANTIATE_TEST_SUITE_P(EachFault, RoutingDownTest,
                         testing::Values(Fault::Offline, Fault::NoAnswer, Fault::ServerError,
                                         Fault::Garbage));

}  // namespace
}  // namespace vusk::test
