/*
 * Tests the one operation at a time that calls for a unit the player does not own yet: which
 * service and unit it picks, what it pays, how it is rerolled, and when it moves or goes. Tests
 * change tables and saved state, start the world with Begin and wait in Current until an operation
 * is confirmed. After a reroll or a payout, Current also waits for the replacement, so anything to
 * be compared must be read before.
 */
#include "map/grid/GridController.h"
#include "tests/world/QuietWorldFixture.h"
#include "world/buildings/BuildingTools.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/operations/ProgressionOpsController.h"
#include "world/units/UnitTools.h"

namespace vusk::test {
namespace {

using enum BuildingType;

struct ProgressionOpsTest : QuietWorldFixture {
    ProgressionOpsController& Prog() { return world.Get<ProgressionOpsController>(); }
    std::int64_t Emeralds() { return Saved().inventory.GetCurrencyAmount(CurrencyType::EMeralds); }
    const UnitsData& UnitType(const char* name) {
        return *world.Get<GameConfig>().FindUnitData(name);
    }

    /// Waits until there is a confirmed one.
    std::shared_ptr<PlayerOperation> Current() {
        const auto isConfirmed = [this] {
            // An operation exists before it is confirmed, but its reward is still zero then.
            // Waiting for the coins keeps tests from reading one that may yet be dropped.
            return Prog().HasProgressionOp() &&
                   Prog().CurrentProgressionOp()->playerOperation->coinReward > 0;
        };
        if (world.RunUntil(isConfirmed)) return Prog().CurrentProgressionOp()->playerOperation;
        ADD_FAILURE() << "No progression operation came.";
        return std::make_shared<PlayerOperation>();
    }

    /// An operation that needs the player's engine and that unit.
    PlayerOperation OperationFor(const char* unitName) {
        PlayerOperation op;
        // The units of a row must match this pair as a whole. If several rows do, the last one
        // wins, and if none does, dataId stays empty.
        for (const OperationsData& row : world.Get<GameConfig>().operations)
            if (OperationCandidates::AreSameUnits(row.unitsnames, {"Rüstwagen", unitName}))
                op.dataId = row.id;
        return op;
    }
};

TEST_F(ProgressionOpsTest, TheFirstCallsForAPatrolCarAndStaysTheOnlyOne) {
    Begin();
    const auto op = Current();
    EXPECT_EQ(Prog().CurrentProgressionOpUnitData()->unitname, "Streifenwagen");
    // One is the engine that the player has, the other the patrol car still to be bought.
    EXPECT_EQ(op->RequiredVehiclesCount(), 2);
    EXPECT_TRUE(Saved().isValidInitialProgOp);

    // After a restart and a day away the saved operation must be taken up again, with the same
    // guid and without a second spawn in the log.
    world.Restart(TimeSpan::FromDays(1));
    world.Run(10);
    EXPECT_EQ(Current()->guid, op->guid);
    EXPECT_EQ(LogCapture::Count("Spawn new progression Op"), 1);
}

TEST_F(ProgressionOpsTest, TheLeastDevelopedServiceComesFirst) {
    SetBalancing("maxBuildingsPerArea", "3");
    Begin();
    // Setting the flag by hand puts the game past its initial operation, so that the order follows
    // from the buildings.
    Saved().isValidInitialProgOp = true;
    EXPECT_EQ(Prog().FindBuildingPriority(nullptr).back(), Firestation);
    // The service of the operation passed in moves back. Here the hospital comes third of four,
    // just ahead of the fire station, which is the only one already built.
    EXPECT_EQ(Prog().FindBuildingPriority(OperationFor("Rettungswagen").GetData())[2], Hospital);

    // The area is now full, so the police are out.
    world.SetLevel(world.AddBuilding(Hospital, At(300, 0)), 1);
    world.AddBuilding(Workshop, At(-300, 0));
    EXPECT_EQ(Prog().FindBuildingPriority(nullptr), (std::vector{Workshop, Firestation, Hospital}));
}

TEST_F(ProgressionOpsTest, CallsOnlyForUnitsWithinReach) {
    Begin();
    const auto calledFor = [this](BuildingType type) {
        // Several rows can call for the same unit. The set drops the repeats and sorts the ids, so
        // they can be compared with a fixed list.
        std::set<std::string> ids;
        for (const OperationsData* row : Prog().FindCandidateRows(type))
            ids.insert(Prog().FindProgressionUnit(row)->id);
        return std::vector(ids.begin(), ids.end());
    };
    using Ids = std::vector<std::string>;
    EXPECT_EQ(calledFor(Hospital), Ids{"101"});
    // Level 1 unlocks nothing beyond level 0, level 2 adds 203, and by level 7 there is 204 too.
    for (const auto& [level, ids] : {std::pair{0, Ids{"202"}},
                                     {1, Ids{"202"}},
                                     {2, Ids{"202", "203"}},
                                     {7, Ids{"202", "203", "204"}}}) {
        world.SetLevel(world.Building(), level);
        EXPECT_EQ(calledFor(Firestation), ids) << level;
    }
}

TEST_F(ProgressionOpsTest, PaysBackAShareOfWhatTheUnitCosts) {
    // The reward is 5 percent of the costs, rounded up to tens, plus 20. With a new building that
    // is 5 percent of 45,020, or 2,251, which becomes 2,260. The unit alone gives 250, and with an
    // upgrade of 10,000 it gives 750.
    for (auto& row : data.buildingCostsV2.dataArray) row.coins = 40'020;
    for (auto& row : data.buildingUpgradesV2.dataArray) row.coins = 10'000;
    for (auto& row : data.unitCostsV2.dataArray) row.coins = 5'000;
    Begin();
    const struct {
        const char* unit;
        int stationLevel;
        std::int64_t coins, t1;
    } cases[] = {{"Streifenwagen", 0, 2'260 + 20, 1},  // With a new building.
                 {"Löschfahrzeug", 0, 250 + 20, 1},
                 {"Löschfahrzeug", 1, 750 + 20, 2},  // With the upgrade that unlocks it.
                 {"Löschfahrzeug", 3, 250 + 20, 0}};
    for (const auto& expected : cases) {
        world.SetLevel(world.Building(), expected.stationLevel);
        PlayerOperation op = OperationFor(expected.unit);
        Prog().ComputeReward(op);
        EXPECT_EQ(op.coinReward, expected.coins);
        EXPECT_EQ(op.bonusTicketsReward.ValueOr(CurrencyType::T1), expected.t1);
    }
}

TEST_F(ProgressionOpsTest, RerollsCostMoreEachTimeUntilOneIsSolved) {
    Begin();
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 20);
    // The three rerolls cost 9 of the 20 emeralds. The 11 left do not cover the next price of 12,
    // so the fourth attempt below changes nothing.
    for (const int price : {0, 3, 6}) {
        const auto old = Current();
        const UnitsData* oldUnit = Prog().CurrentProgressionOpUnitData();
        const std::int64_t before = Emeralds();
        Prog().RerollCurrentOp();
        EXPECT_EQ(Emeralds(), before - price);

        const auto replacement = Current();
        EXPECT_FALSE(Ops().ExistsOp(old->guid));
        // The replacement takes over the old place but must call for a different unit.
        EXPECT_LT(MapMath::Distance(old->coords, replacement->coords), 2);
        EXPECT_NE(Prog().CurrentProgressionOpUnitData(), oldUnit);
    }

    const auto kept = Current();
    Prog().RerollCurrentOp();  // 12 is too dear.
    EXPECT_EQ(Current(), kept);

    Prog().CurrentProgressionOp()->CollectReward();
    EXPECT_NE(Current(), kept);
    // Collecting the reward resets the price, so the next reroll is free again.
    EXPECT_EQ(Prog().NextRerollEMCost(), 0);
}

TEST_F(ProgressionOpsTest, ASolvableOneIsRerolledOnlyOnConfirmationAndWhileIdle) {
    Begin();
    const auto op = Current();
    // With a police unit the player can solve the operation, and from then on a reroll asks first.
    world.AddUnit(world.AddBuilding(Policestation, At(0, 300)));
    Saved().inventory.SetVirtualCurrency(CurrencyType::EMeralds, 20);
    // With one reroll counted, the next has a price, so a swap made by mistake would show in the
    // emeralds.
    Saved().progOpRerollCounter = 1;
    const auto answer = [&](const char* term, PlayerOperationState stateMeanwhile) {
        op->state = PlayerOperationState::Idle;
        Prog().RerollCurrentOp();
        world.Run(1);
        // The state changes while the question is open, as if a team had finished meanwhile. It
        // has to be checked again when the answer comes.
        op->state = stateMeanwhile;
        world.TapTerm(term);
        world.Run(1);
    };

    // The two refusals come first, so the same operation, emeralds and counter can be checked
    // after both. Only the last answer replaces the operation.
    answer("Common/Keep", PlayerOperationState::Idle);
    answer("Common/Swap", PlayerOperationState::Finished);
    EXPECT_EQ(Current(), op);
    EXPECT_EQ(Emeralds(), 20);
    EXPECT_EQ(Prog().RerollCounter(), 1);

    answer("Common/Swap", PlayerOperationState::Idle);
    EXPECT_NE(Current(), op);
    EXPECT_EQ(Prog().RerollCounter(), 2);
}

TEST_F(ProgressionOpsTest, MovesWhenItsGroundIsLostOrGoesWhenThatFails) {
    Begin();
    const auto op = Current();
    SceneBuilding& outpost = world.AddBuilding(Hospital, At(920, 0));
    world.Step(3);
    // This place belongs to the outpost's ground, so destroying the outpost leaves the operation
    // on undiscovered land. It must move and stay the same operation.
    op->coords = At(1400, 0);
    world.Get<BuildingTools>().DestroyBuilding(&outpost);
    world.Run(1);
    EXPECT_EQ(Current(), op);
    EXPECT_TRUE(world.Get<GridController>().IsOnDiscoveredCell(op->coords));

    op->coords = At(1400, 0);
    // Now each new place that the operation is offered lies far off the grid. It cannot be moved,
    // so it has to go.
    SnapEverythingTo(At(5000, 0));
    world.Hub().InvokeChangeStartLocation();
    world.Run(1);
    EXPECT_FALSE(Ops().ExistsOp(op->guid));
}

TEST_F(ProgressionOpsTest, NoneComesOnceThePlayerHasEveryUnit) {
    Begin();
    for (const UnitsData& unit : data.units) world.AddUnit(world.Building(), unit.unitname);
    // One may have come before all the units were there. It is removed, and the log is cleared, so
    // that only the ten seconds below count.
    if (SceneOperation* early = Prog().CurrentProgressionOp()) Prog().DestroyOperation(early);
    LogCapture::Clear();
    world.Run(10);
    EXPECT_FALSE(Prog().HasProgressionOp());
    EXPECT_FALSE(LogCapture::Contains("prog op"));
}

}  // namespace
}  // namespace vusk::test
