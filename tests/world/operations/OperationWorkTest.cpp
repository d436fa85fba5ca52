/*
 * Follows operations from their start through the work of their team to the payout or their
 * removal, along with the bonuses and phone calls that go with them. Some tests spawn operations
 * the regular way and let the units drive. Most put them on the map with Place, step the game a
 * few times and then use PutToWork, whose idle time stands for seconds already waited on site. The
 * next step turns that time into progress, so results can be checked against the 40 seconds and 40
 * coins that Place sets.
 */
#include "core/audio/Clips.h"
#include "tests/world/operations/OperationsFixture.h"
#include "world/bonuses/EmergencyBonusController.h"
#include "world/bonuses/PrioCallController.h"
#include "world/units/UnitTools.h"

namespace vusk::test {
namespace {

using enum PlayerOperationState;

class OperationLife : public OperationsFixture {
protected:
    std::int64_t Coins() { return Saved().inventory.GetCurrencyAmount(CurrencyType::Coins); }
};

TEST_F(OperationLife, UnitsDriveThereWorkAndTheRewardIsPaidOnce) {
    const Operation op = SpawnOp(SpawnRequirement::DoubleFiretruck);
    game.frameSeconds = 0.2;
    OperationsController::Assign(*OnMap(op), engine1);
    // One engine is at work while the operation needs two, so five more seconds must not start it.
    ASSERT_TRUE(game.RunUntil([&] { return !Ops().FindAssignedWorkingUnits(*op).empty(); }, 600));
    game.Run(5);
    EXPECT_EQ(op->state, Idle);

    OperationsController::Assign(*OnMap(op), engine2);
    ASSERT_TRUE(game.RunUntil([&] { return op->state == Working; }, 600));
    game.Run(20);
    // Half is done after 20 seconds, so the whole takes about 40, and the other half fits into the
    // 21 seconds allowed below.
    EXPECT_NEAR(op->normalizedProgress, 0.5, 0.03);
    ASSERT_TRUE(game.RunUntil([&] { return op->state == Finished; }, 21));
    EXPECT_EQ(Saved().finishedOpsCount, 1);
    EXPECT_EQ(game.sound.Count(Clips::SolvedMission), 1);

    // The sum is taken before collecting, because the operation is gone afterwards. The second
    // CollectReward must not add to it.
    const std::int64_t expected = Coins() + OnMap(op)->GetTotalRewards()[CurrencyType::Coins];
    OnMap(op)->CollectReward();
    OnMap(op)->CollectReward();
    EXPECT_FALSE(Ops().ExistsOp(op->guid));
    EXPECT_GE(Saved().highscoreUpdateCoins, op->coinReward);
    EXPECT_TRUE(game.RunUntil(
        [&] { return engine2.playerUnit->state == PlayerUnitState::IdleAtBuilding; }, 600));
    EXPECT_EQ(Coins(), expected);
}

TEST_F(OperationLife, TheTimeThatTheWholeTeamHasWaitedCountsAsWork) {
    const Operation op = Place(TwoEnginesOp);
    game.Step(4);
    PutToWork(engine1, op, 100);
    // The team is complete only since the later arrival, so 45 seconds count and not 100. They
    // exceed the 40 needed, and progress is not capped: 45 / 40 = 1.125.
    PutToWork(engine2, op, 45);
    double idleAtStart = 0;
    Ops().OnOpWorkStarted.Subscribe(&listener, [&] { idleAtStart = engine1.playerUnit->idleTime; });
    game.Step();

    EXPECT_EQ(op->state, Finished);
    EXPECT_NEAR(op->normalizedProgress, 45.0 / 40, 0.01);
    // What the work did not need stays as idle time: 45 - 40 = 5 seconds, even for the engine that
    // had waited 100.
    EXPECT_NEAR(idleAtStart, 5, 0.1);
}

TEST_F(OperationLife, WorkGoesOnWhileAwayAndStopsWithoutATeam) {
    const Operation op = Place(OneEngineOp);
    game.Step(4);
    PutToWork(engine1, op);
    game.Step();
    // The 20 seconds away make up half of the 40, so a moment more of play takes the progress past
    // 0.5.
    game.StayAway(TimeSpan::FromSeconds(20));
    ASSERT_TRUE(game.RunUntil([&] { return op->normalizedProgress > 0.5; }, 5));

    OperationsController::Unassign(engine1);
    game.Step();
    EXPECT_EQ(op->state, Idle);
    // Taking the unit off only pauses the work. The progress is kept, unlike when the unit is
    // destroyed.
    EXPECT_GT(op->normalizedProgress, 0.5);
}

TEST_F(OperationLife, AnOperationCountsForItsHotspotWhileThatExists) {
    const auto hotspot = std::make_shared<PlayerHotspot>();
    hotspot->data = std::make_shared<HotspotsData>(game.Get<GameConfig>().hotspots.dataArray[0]);
    hotspot->coords = game.At(0, 1);
    game.Get<SpawnController>().Create(hotspot);
    const Operation inside = Place(OneEngineOp);
    const Operation orphan = Place(OneEngineOp, -1);
    inside->hotspotGuid = hotspot->guid;
    // No hotspot has this guid. The operation must still finish, but it adds to no count and
    // announces nothing.
    orphan->hotspotGuid = "gone";
    int announced = 0;
    Ops().OnHotspotOpFinished.Subscribe(&listener, [&] { ++announced; });
    game.Step(4);
    // Sixty seconds of waiting are more than the 40 needed, so both operations finish within one
    // step.
    PutToWork(engine1, inside, 60);
    PutToWork(engine2, orphan, 60);
    game.Step();

    EXPECT_EQ(orphan->state, Finished);
    EXPECT_EQ(hotspot->finishedOpsCount, 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(OperationLife, OnlyAUnitOfTheRightKindAndAreaCanSolveIt) {
    const Operation op = Place(OneEngineOp);
    const auto canSolve = [&](const SceneUnit& unit, bool includeFinished = false) {
        return Ops().CanSolveOperation(unit.playerUnit.get(), op.get(), includeFinished);
    };
    EXPECT_TRUE(canSolve(engine1));
    EXPECT_FALSE(canSolve(ambulance));
    // This is an engine as well, but its home is in another area than the operation.
    EXPECT_FALSE(canSolve(AddUnit(Engine, *game.Build(1, 20, 0))));
    // A tutorial operation accepts a unit of the wrong kind, but the flag does not lift the rule
    // on finished ones: those count only if the caller asks for them.
    op->isTutorialOp = true;
    EXPECT_TRUE(canSolve(ambulance));
    op->state = Finished;
    EXPECT_FALSE(canSolve(engine1));
    EXPECT_TRUE(canSolve(engine1, true));
}

TEST_F(OperationLife, OperationsAreFoundAfterTheListHasChanged) {
    const Operation first = Place(OneEngineOp);
    const Operation second = Place(OneEngineOp);
    EXPECT_TRUE(Ops().ExistsOp(first->guid));
    int announced = 0;
    Ops().OnDestroyOperation.Subscribe(&listener, [&] { ++announced; });
    Ops().DestroyOperation(OnMap(first));
    // The second call finds the operation already gone and must not announce it again. The lookup
    // of the second operation then shows that finding by guid still works once an earlier entry
    // has left the list.
    Ops().DestroyOperation(OnMap(first));

    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(Ops().ExistsOp(first->guid));
    EXPECT_EQ(Ops().FindOperation(second->guid), second.get());
    EXPECT_FALSE(Ops().ExistsOp(""));
}

TEST_F(OperationLife, AMapObjectRemovesWhatCannotBePlayed) {
    const Operation unknown = Place("no such row");
    const Operation offGrid = Place(OneEngineOp, 30, 30);
    const Operation needsPolice = Place("1004");
    const Operation offGridButServed = Place(TwoEnginesOp, 30, 31);
    // A unit at work keeps its operation on the map although it lies off the grid and one engine
    // is too few for it. The other three are removed, and their success callback must not run.
    PutToWork(engine1, offGridButServed);
    for (const Operation& op : {unknown, offGrid, needsPolice})
        op->onSpawnSuccess = [](const Operation&) { ADD_FAILURE() << "Confirmed."; };
    game.Step(5);

    EXPECT_EQ(RegularOps(), std::vector{offGridButServed});
}

TEST_F(OperationLife, TheRewardAddsUpAllBonuses) {
    const Operation op = Place(OneEngineOp);
    op->emergencyBonusCoins = 12;
    op->bonusTicketsReward = {{CurrencyType::T1, 1}, {CurrencyType::T2, 0}};
    op->prioBonus = CurrencyWithAmount{CurrencyType::Coins, 10};
    // The coins add up to 40 + 12 + 10 = 62. A currency with an amount of zero does not appear in
    // the result at all.
    EXPECT_EQ(OnMap(op)->GetTotalRewards(),
              (CurrencyAmounts{{CurrencyType::Coins, 62}, {CurrencyType::T1, 1}}));
}

TEST_F(OperationLife, RemovingAUnitStopsItsWorkButKeepsAnEarnedReward) {
    // With this third engine, one is left after two are destroyed. That is enough for the
    // operations with one engine but not for tooLarge, which has to go.
    AddUnit(Engine, *station);
    const Operation working = Place(OneEngineOp);
    const Operation finished = Place(OneEngineOp, -1);
    const Operation tooLarge = Place(TwoEnginesOp, 0, 1);
    game.Step(4);
    PutToWork(engine1, working, 10);
    PutToWork(engine2, finished, 60);
    game.Step();
    // The assignment is set again by hand, so that destroying the unit meets an operation that is
    // already finished and must keep its state.
    engine2.playerUnit->assignedOperationGuid = finished->guid;

    for (SceneUnit* unit : {&engine1, &engine2}) game.Get<UnitTools>().DestroyUnit(unit);

    EXPECT_EQ(working->state, Idle);
    // The ten seconds of work are lost, because the unit was destroyed and not just taken off.
    EXPECT_EQ(working->normalizedProgress, 0);
    EXPECT_EQ(finished->state, Finished);
    EXPECT_EQ(RegularOps(), (std::vector{working, finished}));
    // A new operation soon fills the place of the one that was removed.
    EXPECT_TRUE(game.RunUntil([&] { return RegularOps().size() == 3; }, 5));
}

TEST_F(OperationLife, RemovingAUnitWithoutAHomeLeavesTheOtherOperationsAlone) {
    const Operation working = Place(OneEngineOp);
    const Operation tooLarge = Place(TwoEnginesOp, 0, 1);
    game.Step(4);
    PutToWork(engine1, working, 10);
    game.Step();
    // Without a home building the area of the unit is unknown, so nothing there can be checked
    // again. Its work still stops, but tooLarge stays although only one engine is left.
    engine1.playerUnit->playerBuildingGuid = "gone";

    game.Get<UnitTools>().DestroyUnit(&engine1);
    game.Step(5);

    EXPECT_EQ(LogCapture::Count("A removed unit has no home"), 1);
    EXPECT_EQ(working->state, Idle);
    EXPECT_EQ(RegularOps(), (std::vector{working, tooLarge}));
}

TEST_F(OperationLife, WhatLiesOnLostLandPaysIfFinishedAndGoes) {
    const auto outpost = game.Build(0, 8, 0);
    const Operation kept = Place(OneEngineOp);
    const Operation idle = Place(TwoEnginesOp, 8, 1);
    // It lies by the outpost and is finished but not collected, so losing the land pays its 40
    // coins. The idle one beside it goes without pay and releases its engine.
    Place(OneEngineOp, 9, 0)->state = Finished;
    game.Step(4);
    PutToWork(engine1, idle);
    const std::int64_t before = Coins();

    game.Remove(outpost);
    game.Run(2);

    EXPECT_EQ(RegularOps(), std::vector{kept});
    EXPECT_NE(engine1.playerUnit->state, PlayerUnitState::Work);
    EXPECT_TRUE(game.RunUntil([&] { return Coins() == before + 40; }));
}

TEST_F(OperationLife, APriorityOperationWarnsThreeTimesAndVanishesUnlessWorkedOn) {
    Ops().debugSpawnIndex = 0;
    const Operation ignored = SpawnOp(SpawnRequirement::FromDebugIndexWithPrio);
    const Operation served = SpawnOp(SpawnRequirement::FromDebugIndexWithPrio);
    // The work must outlast the whole test, so that the operation stays because it is being worked
    // on and not because it has finished.
    served->duration = 1000;
    PutToWork(engine1, served);
    int despawned = 0;
    Ops().OnPrioOpDespawned.Subscribe(&listener, [&] { ++despawned; });
    game.frameSeconds = 0.2;

    // An ignored one lasts about two minutes: it is still there after 118 seconds and gone after
    // 122. All three warning sounds come from it, none from the one being served.
    game.Run(118);
    EXPECT_TRUE(OnMap(ignored));
    game.Run(4);
    EXPECT_FALSE(OnMap(ignored));
    EXPECT_TRUE(OnMap(served));
    EXPECT_EQ(despawned, 1);
    EXPECT_EQ(game.sound.Count(Clips::PrioMissionBeforeEnd), 3);
}

TEST_F(OperationLife, TheEmergencyBonusFallsWhileIdleAndFreezesWithTheWork) {
    auto& tiers = game.Get<GameConfig>().emergencyBonusTiers.dataArray;
    // Each tier gives an index, a share of the reward and its seconds, and the last tier comes
    // first. From 45 coins that makes 45 for 3 seconds, 23 for 6 (22.5 rounded up), 12 for 6
    // (11.25 rounded up), and nothing after 15 seconds.
    tiers = {{0, 0.25F, 6}, {1, 0.5F, 6}, {2, 1, 3}};
    const Operation waiting = Place(OneEngineOp);
    const Operation served = Place(OneEngineOp, -1);
    for (const Operation& op : {waiting, served}) {
        op->hasEmergencyBonus = true;
        op->coinReward = 45;
    }
    std::vector<Operation> timedOut;
    Ops().OnEmergencyBonusTimeUp.Subscribe(&listener,
                                           [&](const Operation& op) { timedOut.push_back(op); });

    game.Run(2);
    EXPECT_EQ(waiting->emergencyBonusCoins, 45);
    game.Run(4);
    EXPECT_EQ(waiting->emergencyBonusCoins, 23);
    // Work begins at about 6 seconds, in the middle tier, so this bonus stays at 23 while the
    // other one runs out.
    PutToWork(engine1, served);
    game.Run(4);
    EXPECT_EQ(waiting->emergencyBonusCoins, 12);
    game.Run(7);
    EXPECT_EQ(waiting->emergencyBonusCoins, 0);
    EXPECT_EQ(served->emergencyBonusCoins, 23);
    EXPECT_EQ(timedOut, std::vector{waiting});

    // With no tiers at all the bonus counts as over and its share is zero.
    tiers.clear();
    EXPECT_TRUE(game.Get<EmergencyBonusController>().IsRewardTimeUp(PlayerOperation{}));
    EXPECT_EQ(game.Get<EmergencyBonusController>().GetRewardModifier(PlayerOperation{}), 0);
}

TEST_F(OperationLife, ThePhoneRingsAfterItsCooldownAndEitherAnswerSpawnsAnOperation) {
    auto& phone = game.Get<PrioCallController>();
    std::vector<bool> announced;
    phone.OnPrioCallAvailable.Subscribe(&listener, [&](bool rings) { announced.push_back(rings); });
    const auto waitForCall = [&] {
        // This leaves about 4 of the 20 minutes' seconds to wait: one step later the phone is
        // still silent, and within 5 seconds it rings.
        Saved().prioCallCooldownTime += 20 * 60 - 4;
        game.Step();
        EXPECT_FALSE(phone.HasActivePrioCall());
        EXPECT_TRUE(game.RunUntil([&] { return phone.HasActivePrioCall(); }, 5));
    };

    waitForCall();
    // A call lasts 300 seconds, so it is almost over here and ends unanswered within the next 1.5
    // seconds. Listeners hear true when it starts and false when it ends.
    Saved().prioCallDespawnTime = 299;
    EXPECT_NEAR(phone.CallDespawnProgress(), 1, 0.01);
    game.Run(1.5);
    EXPECT_EQ(announced, (std::vector{true, false}));

    waitForCall();
    phone.MakePrioCall();
    game.Run(1);
    waitForCall();
    // This drops the date a day ahead that the fixture has set. The regular answer must still
    // bring an operation without priority.
    Saved().timeNextPrioOp = {};
    phone.MakeRegularCall();
    game.Run(1);

    ASSERT_EQ(RegularOps().size(), 2U);
    EXPECT_TRUE(RegularOps()[0]->isPrio);
    EXPECT_FALSE(RegularOps()[1]->isPrio);
    EXPECT_FALSE(phone.HasActivePrioCall());
}

}  // namespace
}  // namespace vusk::test
