/*
 * Checks how operations come into the world: by the area's own timer, on request, by retry, by
 * reroll, and in a batch at login or return. Each attempt picks a row and a position, moves the
 * position to a street through the routing service, and may still be refused because of what
 * stands there. The tests steer this by faking the routing answers and by setting saved counters
 * and times before the attempt. A lasting fake answer also applies to attempts the area makes by
 * itself, so later steps have to allow for them.
 */
#include <QQuickItem>
#include <set>

#include "map/poi/POIController.h"
#include "state/records/PlayerHotspot.h"
#include "tests/world/operations/OperationsFixture.h"

namespace vusk::test {
namespace {

using Names = std::vector<std::string>;

class OperationSpawning : public OperationsFixture {
protected:
    void SnapEverythingTo(Vector2d place, int times = TestTransport::Always) {
        HttpResponse answer;
        answer.status = 200;
        // The service gives longitude before latitude, while the vector holds latitude in x, hence
        // the swapped order.
        answer.body = fmt::format(
            R"({{"code":"Ok","waypoints":[{{"name":"Mill Lane","location":[{},{}]}}]}})", place.y,
            place.x);
        game.transport.Answer(
            "/nearest/", [answer](const HttpRequest&) { return answer; }, times);
    }

    // Ends when area 0 has no room left, so it relies on Place counting towards that area's limit.
    void FillArea() {
        while (Ops().OpsUntilLimit(0) > 0) Place(OneEngineOp);
        game.Step(4);
    }
};

TEST_F(OperationSpawning, AnAreaFillsWithVariedSolvableOperationsUpToItsLimit) {
    // Coarse frames keep the long runs affordable: the 1800 seconds below take at most about 7200
    // of them.
    game.frameSeconds = 0.25;
    game.Run(20);
    EXPECT_TRUE(RegularOps().empty());
    ASSERT_TRUE(game.RunUntil([&] { return Ops().OpsUntilLimit(0) <= 0; }, 1800));
    game.Step(4);
    const auto full = RegularOps();

    std::set<std::string> titles;
    for (const Operation& op : full) {
        titles.insert(op->Title());
        EXPECT_TRUE(OperationsController::IsAllRequiredUnits(*op, Saved().units, false));
        EXPECT_TRUE(game.Grid().IsOnDiscoveredCell(op->coords));
        // Two required vehicles give a duration of 40 and a reward of 28 coins.
        EXPECT_EQ(op->duration, 30 + 5 * op->RequiredVehiclesCount());
        EXPECT_EQ(op->coinReward, 8 + 10 * op->RequiredVehiclesCount());
        EXPECT_TRUE(op->hasEmergencyBonus);
    }
    EXPECT_GE(full.size(), 3U);
    // As many titles as operations means that none appears twice.
    EXPECT_EQ(titles.size(), full.size());

    game.Run(300);
    // At the limit nothing is added, and nothing is replaced either.
    EXPECT_EQ(RegularOps(), full);

    // The time spent at the limit does not count towards the next spawn.
    for (const Operation& op : full) Ops().DestroyOperation(OnMap(op));
    float speedUp = 0;
    // The timer needs 45 seconds at normal speed. At a speed of 1.5, for example, this waits 28
    // seconds, two short of the spawn. Had the 300 seconds at the limit counted, an operation
    // would be here already.
    game.Run(45 / Ops().GetSpawnTimerSpeed(0, speedUp) - 2);
    EXPECT_TRUE(RegularOps().empty());
    EXPECT_TRUE(game.RunUntil([&] { return !RegularOps().empty(); }, 120));
}

TEST_F(OperationSpawning, NothingSpawnsByItselfDuringTheMainTutorial) {
    Saved().isTutorial3Finished = false;
    // Makes a priority operation overdue, so the tutorial has to hold that back too. The one
    // requested below still comes, but as a plain one that is left out of the verified count.
    Saved().timeNextPrioOp = {};
    game.frameSeconds = 0.25;
    game.Run(200);
    EXPECT_TRUE(RegularOps().empty());

    const Operation op = SpawnOp();
    EXPECT_FALSE(op->isPrio || op->hasEmergencyBonus);
    EXPECT_EQ(Saved().verifiedSpawnedOpsCount, 0);
}

TEST_F(OperationSpawning, APlaceIsSnappedToItsStreetAndTakenOnlyOnce) {
    SnapEverythingTo(game.At(1, 0));
    const Operation first = Attempt();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->streetName, "Mill Lane");
    EXPECT_LT(MapMath::Distance(first->coords, game.At(1, 0)), 0.5);

    // The same street point again is refused by its own check. A point a few metres on passes that
    // one, but still lies inside the first operation.
    EXPECT_FALSE(Attempt());
    EXPECT_TRUE(LogCapture::Contains("at exact same spot as last operation."));

    SnapEverythingTo(game.At(1, 0) + Vector2d{0.00005, 0});  // Five metres on.
    EXPECT_FALSE(Attempt());
    EXPECT_TRUE(LogCapture::Contains("inside another operations."));

    // The area does not wait a whole timer for its next try.
    SnapEverythingTo(game.At(0, 1));
    EXPECT_TRUE(game.RunUntil([&] { return RegularOps().size() == 2; }, 1));
}

TEST_F(OperationSpawning, OperationsThatStandSideBySideShowEachTheirBadge) {
    constexpr double MetresPerDegree = 111320;
    const Vector2d first = game.At(1, 0);
    // Street points ever nearer to the first, as the roads of a dense quarter give them.
    for (double metres = 0; metres <= 300; metres += 15) {
        // Runs from 300 m north down to the first point in steps of 15 m. Refused attempts are
        // expected here; what counts is how near the accepted ones may stand.
        SnapEverythingTo(first + Vector2d{(300 - metres) / MetresPerDegree, 0});
        Attempt();
    }
    // Aims at the middle of that stretch, so that the badges at both ends are in view.
    game.LookAt(first + Vector2d{150 / MetresPerDegree, 0}, 16);
    game.Step(2);

    std::vector<QRectF> badges;
    for (const Operation& op : RegularOps()) {
        const QQuickItem* face = game.FindLabel(*OnMap(op));
        ASSERT_TRUE(face);
        badges.push_back(face->mapRectToScene(face->boundingRect()));
    }
    // With fewer than two badges the loops below would have no pair to compare and pass without a
    // check.
    ASSERT_GE(badges.size(), 2U);
    for (std::size_t i = 0; i < badges.size(); ++i)
        for (std::size_t j = 0; j < badges.size(); ++j)
            EXPECT_TRUE(i == j || !badges[i].contains(badges[j].center()))
                << "A badge hides the middle of another.";
}

TEST_F(OperationSpawning, WithoutRoutingAnOperationStandsWhereItFell) {
    game.transport.Break("/nearest/", Fault::Offline);
    const Operation op = SpawnOp();
    EXPECT_TRUE(op->IsFallbackLocation());
    EXPECT_TRUE(game.Grid().IsOnDiscoveredCell(op->coords));
}

TEST_F(OperationSpawning, RequirementsDecideTheRow) {
    using enum SpawnRequirement;
    // Sorted, since the order of the names within a row does not matter here.
    const auto unitsOf = [&](SpawnRequirement requirement) {
        Names units = SpawnOp(requirement)->GetData()->unitsnames;
        std::ranges::sort(units);
        return units;
    };
    EXPECT_EQ(unitsOf(FireTruckAndAmbulance), (Names{"Rettungswagen", "Rüstwagen"}));
    EXPECT_EQ(unitsOf(SingleAmbulanceInHotspot), Names{"Rettungswagen"});
    EXPECT_EQ(unitsOf(SingleFiretruckInHotspot), Names{"Rüstwagen"});
    EXPECT_EQ(SpawnOp(DoubleFiretruck)->dataId, TwoEnginesOp);

    Ops().debugSpawnIndex = 2;
    const Operation debug = SpawnOp(FromDebugIndexWithPrio);
    EXPECT_EQ(debug->dataId, "1003");
    EXPECT_TRUE(debug->isPrio);

    // An index beyond the table must give no operation.
    Ops().debugSpawnIndex = 100'000;
    EXPECT_FALSE(Attempt(FromDebugIndex));
}

TEST_F(OperationSpawning, APlaceNearTheFireStationLiesInItsCellOrAnywhereWithoutOne) {
    const auto find = [&] {
        return Ops().FindSpawnPositionForGenericOp(nullptr, 0,
                                                   SpawnRequirement::DefaultCloseToFirestation);
    };
    EXPECT_EQ(game.Grid().ToCellPosition(find()), game.Grid().ToCellPosition(station->coords));
    // Turns the station into another kind of building, so no fire station is left and any
    // discovered cell will do.
    station->buildingType = BuildingType::Hospital;
    EXPECT_TRUE(game.Grid().IsOnDiscoveredCell(find()));
}

TEST_F(OperationSpawning, APlaceInAHotspotLiesInItsRing) {
    PlayerHotspot hotspot;
    hotspot.coords = game.At(0, 0);
    // The position is drawn at random, so one draw proves little. The ring reaches from 120 to 360
    // m, with a metre of slack on both sides.
    for (int i = 0; i < 50; ++i) {
        const double distance =
            MapMath::Distance(hotspot.coords, Ops().FindSpawnPositionForGenericOp(&hotspot, 0, {}));
        EXPECT_GT(distance, 119);
        EXPECT_LT(distance, 361);
    }
}

TEST_F(OperationSpawning, AnOperationThatLandsNearAHotspotBelongsToIt) {
    const auto hotspot = std::make_shared<PlayerHotspot>();
    hotspot->data = std::make_shared<HotspotsData>(game.Get<GameConfig>().hotspots.dataArray[0]);
    hotspot->coords = game.At(0, 0);
    game.Get<SpawnController>().Create(hotspot);
    const auto spawnNorthBy = [&](double meters) {
        Saved().totalSpawnedOpsCount = 3;  // The turn of no special kind.
        SnapEverythingTo(hotspot->coords + Vector2d{meters / 111'200, 0});
        return Attempt();
    };

    // At 5 m the operation would stand on the hotspot itself and is refused. At 370 m it lies
    // beyond the spawn ring but still joins the hotspot, and at 390 m it no longer does.
    EXPECT_FALSE(spawnNorthBy(5));
    EXPECT_EQ(spawnNorthBy(370)->hotspotGuid, hotspot->guid);
    EXPECT_FALSE(spawnNorthBy(-390)->IsHotspotOp()) << "Far enough from the last one too.";
}

TEST_F(OperationSpawning, ThePriorityTimerMakesOnePriorityOperationAndMovesOn) {
    Saved().timeNextPrioOp = {};
    // Asking for a plain operation must leave the due timer untouched, because the next spawn
    // still has to be the priority one.
    EXPECT_FALSE(SpawnOp(SpawnRequirement::IsNotPrio)->isPrio);

    const Operation prio = SpawnOp();
    EXPECT_TRUE(prio->isPrio);
    EXPECT_FALSE(prio->hasEmergencyBonus);
    EXPECT_EQ(prio->coinReward, 5 * Ops().ComputeCoinsReward(*prio->GetData(), 0));
    EXPECT_NEAR(prio->despawnTimeLeft, 120, 1);
    // Kept to show that an explicitly requested priority call does not move the timer on.
    const DateTime next = Saved().timeNextPrioOp;
    EXPECT_NEAR((next - VuskDateTime::UtcNow()).TotalSeconds(), 600, 1);

    EXPECT_FALSE(SpawnOp()->isPrio);
    EXPECT_TRUE(SpawnOp(SpawnRequirement::IsPrioCall)->isPrio);
    EXPECT_EQ(Saved().timeNextPrioOp, next);
}

TEST_F(OperationSpawning, TicketsComeAtTheirCountAndAddUp) {
    EXPECT_GT(Saved().bonusTicketRandomOpCount, 1);
    EXPECT_GT(Saved().bonusTicketT3OpCount, Saved().bonusTicketT2OpCount);
    // Both counts now fall on the second spawn, which must add the tickets up instead of letting
    // one replace the other. The random ticket may be a T2 as well, so at least one T2 is expected
    // within a total of two.
    Saved().bonusTicketRandomOpCount = Saved().bonusTicketT2OpCount = 2;

    EXPECT_TRUE(SpawnOp()->bonusTicketsReward.empty());
    const CurrencyAmounts tickets = SpawnOp()->bonusTicketsReward;
    std::int64_t total = 0;
    for (const auto& [currency, amount] : tickets) total += amount;
    EXPECT_EQ(total, 2);
    EXPECT_GE(tickets.ValueOr(CurrencyType::T2), 1);
    // The next random ticket moves past the third spawn, so that one must come without any.
    EXPECT_GT(Saved().bonusTicketRandomOpCount, 3);
    EXPECT_TRUE(SpawnOp()->bonusTicketsReward.empty());
}

TEST_F(OperationSpawning, ARetryOutlastsRefusalsAndSpawnsExactlyOne) {
    // The first answer makes an operation that is removed for being off the grid, and the repeated
    // spot is refused after that. Once the three answers are used up, a retry can succeed.
    SnapEverythingTo(game.At(30, 30), 3);  // Off the grid, and then the same spot again.
    std::vector<Operation> confirmed;
    std::vector<Operation> requested;  // A refusal also wakes the area's own timer.
    Ops().OnAfterOpSpawnSuccess.Subscribe(&listener, [&](const Operation& op, OpSpawnType type) {
        if (type != OpSpawnType::BaseOp) requested.push_back(op);
    });
    Ops().SpawnRegularOpWithRetry([&](const Operation& op) { confirmed.push_back(op); });
    game.Run(5);

    EXPECT_TRUE(LogCapture::Contains("DespawnOpNotOnGrid"));
    ASSERT_EQ(confirmed.size(), 1U);
    // The removed operation must show up in neither list, and the lasting one once in both.
    EXPECT_EQ(requested, confirmed);
}

TEST_F(OperationSpawning, ARerollIsPaidForAndReplacesTheOperation) {
    const Operation old = SpawnOp();
    Inventory& inventory = Saved().inventory;
    // A reroll costs 3, as the drop from 5 to 2 below shows, so 2 is not enough and the old
    // operation stays.
    inventory.SetVirtualCurrency(CurrencyType::EMeralds, 2);
    Ops().RerollOp(OnMap(old));
    game.Run(1);
    EXPECT_EQ(RegularOps(), std::vector{old});

    inventory.SetVirtualCurrency(CurrencyType::EMeralds, 5);
    Ops().RerollOp(OnMap(old));
    EXPECT_EQ(inventory.GetCurrencyAmount(CurrencyType::EMeralds), 2);
    // The price is taken at once, but the old operation stays until the reroll has gone through,
    // so the area is not left empty meanwhile.
    EXPECT_TRUE(Ops().ExistsOp(old->guid));
    ASSERT_TRUE(game.RunUntil([&] { return !Ops().ExistsOp(old->guid); }, 5));
    ASSERT_EQ(RegularOps().size(), 1U);
    EXPECT_TRUE(RegularOps()[0]->isAnalyzed);
}

TEST_F(OperationSpawning, AReturningPlayerFindsThreeOperationsInEachArea) {
    const auto farStation = game.Build(1, 20, 0, BuildingType::Firestation);
    for (int i = 0; i < 3; ++i) AddUnit(Engine, *farStation);
    game.transport.Break("/nearest/", Fault::Offline);  // The town ends before the second area.
    SpawnOp();
    // A priority operation is due as well, yet the batch for a returning player must not contain
    // one.
    Saved().timeNextPrioOp = {};

    game.Hub().EvaluateAppResume(AppResumeReason::ResumeFromBackground,
                                 VuskDateTime::UtcNow().AddMinutes(-21));
    game.Run(8);

    // One operation was there before the player left, and it must not come on top of the three.
    for (const int area : {0, 1})
        EXPECT_EQ(std::ranges::count(RegularOps(), area, &PlayerOperation::playArea), 3);
    for (const Operation& op : RegularOps()) {
        EXPECT_FALSE(op->isPrio);
        // With one vehicle this is 18 coins in the first area and 90 in the second, which pays
        // five times as much.
        EXPECT_EQ(op->coinReward,
                  (8 + 10 * op->RequiredVehiclesCount()) * (op->playArea == 1 ? 5 : 1));
    }
}

TEST_F(OperationSpawning, AFullAreaGetsNoLoginOperationsUnlessAPriorityOneIsDue) {
    FillArea();
    const std::size_t full = RegularOps().size();
    Ops().RequestLoginOperations();
    game.Run(2);
    EXPECT_EQ(RegularOps().size(), full);

    // A due priority operation opens the full area to the whole batch, so three are added beyond
    // the limit and not just one.
    Saved().timeNextPrioOp = {};
    Ops().RequestLoginOperations();
    game.Run(2);
    EXPECT_EQ(RegularOps().size(), full + 3);
}

}  // namespace
}  // namespace vusk::test
