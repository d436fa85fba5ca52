#include "backend/rewards/BackendReward.h"
#include "backend/rewards/BackendVirtualCurrencies.h"
#include "backend/rewards/IRewardsController.h"
#include "core/time/VuskDateTime.h"
#include "foundation/config/GameConfig.h"
#include "map/grid/GridController.h"
#include "platform/net/BackendClient.h"
#include "progression/mastery/ChallengeMaker.h"
#include "progression/mastery/IMasteryService.h"
#include "progression/profile/PlayerStatsController.h"
#include "services/notifications/INotificationService.h"
#include "state/economy/Costs.h"
#include "state/economy/PlayFabInventoryManager.h"
#include "state/records/PlayerOperation.h"
#include "state/records/PlayerUnit.h"
#include "state/saving/ISaveGameManager.h"
#include "tests/progression/mastery/MasteryGame.h"
#include "tests/support/TestCaller.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/hotspots/HotspotsController.h"
#include "world/operations/OperationsController.h"
#include "world/units/UnitUpgradeTools.h"

namespace vusk::test {
namespace {

using testing::HasSubstr;

class MasteryControllerTest : public testing::Test, public MasteryGame, public Owner {
protected:
    /// Puts that task into the first daily slot, on the device only.
    ChallengeRef Assign(std::string id) {
        return Saved().dailyChallenges.at(0) = std::make_shared<PlayerChallenge>(
                   PlayerChallenge{.dataId = std::move(id),
                                   .buildingType = BuildingType::Firestation,
                                   .unitName = "Rüstwagen"});
    }

    void AnswerWith(const char* function, Json result) {
        transport.Answer(function,
                         DumpJson(Json{{"Data", ToJson(api::ExecuteFunctionRequest::Answer{
                                                    .functionResult = std::move(result)})}}));
    }
};

TEST_F(MasteryControllerTest, EachEventCountsItsTask) {
    BeginWithUnit();
    auto& stats = Get<PlayerStatsController>();
    auto& operations = Get<OperationsController>();
    const PlayerUnit& truck = *Saved().units.front();
    AddOperation(At(200, 0));
    const auto operation = Saved().operations.back();
    const auto finish = [&] { operations.OnOperationFinished(operation); };
    const auto startAfter = [&](double seconds) {
        operation->spawnTimeUtc = VuskDateTime::UtcNow().AddSeconds(-seconds);
        operations.OnOpWorkStarted(operation);
    };

    // A day of the login calendar counts once the backend has paid it.
    const auto answer = [&](BackendRewardType type, bool isGranted) {
        Get<IRewardsController>().OnRewardAnswered({.rewardType = type}, isGranted);
    };

    const std::vector<std::tuple<std::string, std::function<void()>, int>> cases{
        {"EarnXCoins0", [&] { Get<IRewardsController>().OnCollectOpCoins(42); }, 42},
        {"EarnXRewardsInUnderYSeconds0", [&] { stats.OnCollectOpReward(); }, 0},
        {"EarnXRewardsInUnderYSeconds0", [&] { stats.OnCollectOpReward(); }, 2},
        {"ResolveXOps1", finish, 1},
        {"ResolveXOpsWithBuildingY0", finish, 1},
        {"ResolveXOpsWithUnitY0", finish, 1},
        {"OperateXUnitsOfBuildingY0", finish, 1},
        {"OperateXUnitsOfBuildingY0",
         [&] {
             Slot(0)->buildingType = BuildingType::Hospital;
             finish();
         },
         0},
        {"ResolveXHotspots0", [&] { Get<HotspotsController>().OnHotspotSolved(); }, 1},
        {"StartXOpsWithinYSecondsOfAppearance0", [&] { startAfter(119); }, 1},
        {"StartXOpsWithinYSecondsOfAppearance0", [&] { startAfter(120); }, 0},
        {"RelocateXBuildings0", [&] { stats.OnAfterRelocateBuilding(); }, 1},
        {"UpgradeAnyUnit0", [&] { Get<UnitUpgradeTools>().OnBeforeUpgradeUnit(*truck.Data2()); },
         1},
        {"UpgradeAnyBuilding0", [&] { Get<BuildingUpgradeTools>().OnBuildingUpgrade(); }, 1},
        {"DriveXDistance0", [&] { stats.OnIncrementDistance(2500.5, false, truck); }, 2500},
        {"DriveXDistanceWithBuildingYUnits0",
         [&] { stats.OnIncrementDistance(1499.5, false, truck); }, 1500},
        {"PurchaseXNewUnits0", [&] { stats.OnPurchaseUnit(); }, 1},
        {"CollectLoginBonus0", [&] { answer(BackendRewardType::DailyLoginBonus2, true); }, 1},
        {"CollectLoginBonus0", [&] { answer(BackendRewardType::DailyLoginBonus2, false); }, 0},
        {"CollectLoginBonus0", [&] { answer(BackendRewardType::DailyLoginCompensation, true); }, 0},
        {"RenameAnyUnit0", [&] { stats.OnAfterUnitNameChanged(); }, 1},
        {"ExpandPlayAreaByXCells0",
         [&] {
             Slot(0)->gridSize =
                 static_cast<int>(Get<GridController>().FindDiscoveredPlayAreaCells().size()) - 3;
             Get<GridController>().OnAfterBuildGrid();
             Get<GridController>().OnAfterBuildGrid();
         },
         3},
        {"ResolveXOps99", finish, 0},
    };
    for (const auto& [id, happen, expected] : cases) {
        const auto challenge = Assign(id);
        happen();
        EXPECT_EQ(challenge->value, expected) << id;
    }
    EXPECT_FALSE(Mastery().IsCompleted(*Slot(0)));
}

TEST_F(MasteryControllerTest, APatrolCountsOnceForEachUnitTask) {
    BeginWithUnit();
    const auto patrol = Assign("HaveXUnitsOnPatrol0");
    const auto noneParked = Slot(1);
    *noneParked = {.dataId = "HaveXTimesNoParkedUnits1"};
    int solved = 0;
    Mastery().OnChallengeSolved.Subscribe(
        this, [&](const ChallengeRef& challenge) { solved += challenge == patrol; });
    SendOnPatrol(Unit(), At(300, 300));
    TestWorld::Run(5);
    EXPECT_EQ(patrol->value, 1);
    EXPECT_EQ(noneParked->value, 1);
    EXPECT_EQ(solved, 1);
}

TEST_F(MasteryControllerTest, RotationsEndAtLocalMidnightAndOnMonday) {
    clock.SetUtcOffset(TimeSpan::FromHours(2));
    BeginWithUnit();
    const DateTime today = VuskDateTime::UtcNow().AddHours(2).Date();
    EXPECT_EQ(Mastery().GetResetTimeUtc(Daily), today.AddHours(22));
    const DateTime weekEnd = Mastery().GetResetTimeUtc(Weekly).AddHours(2);
    EXPECT_EQ(weekEnd.DayOfWeek(), 1);
    EXPECT_EQ(weekEnd, weekEnd.Date());
    EXPECT_LE(weekEnd, today.AddDays(7));
    EXPECT_EQ(Slot(0)->Data()->masteryterm, MasteryTerm::Short);
    EXPECT_EQ(Slot(1, Weekly)->Data()->masteryterm, MasteryTerm::Mid);
}

TEST_F(MasteryControllerTest, ARetriedRotationStillReportsWhatWasCompleted) {
    BeginWithUnit();
    Complete(Slot(1));
    const auto points = Slot(1)->Data()->rewardcptotal;
    transport.Break("CreateChallengeRotationFunction", Fault::Offline);
    StayAway(TimeSpan::FromDays(1));
    Settle();
    EXPECT_EQ(Mastery().VaultPoints(), 0);

    transport.ClearRules();
    transport.ForgetSent();
    StayAway(TimeSpan::FromMinutes(2));
    Settle();
    EXPECT_THAT(transport.Sent("CreateChallengeRotationFunction").at(0).body,
                HasSubstr("False;True;False"));
    EXPECT_EQ(Mastery().VaultPoints(), points);
}

// A new rotation puts the points of the old one's completed challenges into the vault. One whose
// answer is lost in a game that then ends, and that comes back after the next midnight, goes again
// with its id and is answered as the first: the vault holds the points once.
TEST_F(MasteryControllerTest, ARotationWhoseAnswerIsLostFillsTheVaultOnce) {
    BeginWithUnit();
    Complete(Slot(1));
    const int points = Slot(1)->Data()->rewardcptotal;
    ASSERT_GT(points, 0);
    Hub().Save({}, SaveTarget::LocalOnly);
    const int before = server->Admin().Balance(PlayerId(), "CP");

    transport.Break("False;True;False", Fault::AnswerLost, 1);
    PassTime(Mastery().GetResetTimeUtc(Daily) - VuskDateTime::UtcNow() + TimeSpan::FromMinutes(1));
    ASSERT_TRUE(RunUntil([this] { return !transport.Sent("False;True;False").empty(); }));
    Step();
    Kill();
    PassTime(TimeSpan::FromDays(1));
    Play();
    TestWorld::Run(15);
    ASSERT_TRUE(Saved().sentRequests.empty());

    Get<IMasteryService>().ExecuteClaimChallengeVault({});
    TestWorld::Run(5);
    EXPECT_EQ(server->Admin().Balance(PlayerId(), "CP"), before + points);
    EXPECT_EQ(Balance(CurrencyType::CP), before + points);
    EXPECT_EQ(Mastery().VaultPoints(), 0);
}

TEST_F(MasteryControllerTest, AnEarlyRotationGetsTheRunningOneBack) {
    BeginWithUnit();
    const auto ids = Ids();
    const DateTime expiry = Mastery().GetResetTimeUtc(Daily);
    Saved().dailyChallengeResetTimeUtc = {};
    Settle();
    EXPECT_EQ(Ids(), ids);
    EXPECT_EQ(Mastery().GetResetTimeUtc(Daily), expiry);
}

TEST_F(MasteryControllerTest, AnAnswerResetsChangedSlotsAndSparesUnusableOnes) {
    BeginWithUnit();
    Assign("EarnXCoins0")->value = 99;
    const auto before = Ids();
    const DateTime expiry = VuskDateTime::UtcNow().AddHours(5);
    const MasteryChallengesDTO rotation{
        {"ExpandPlayAreaByXCells0", "Unknown"}, {false, true}, {2, 0}, expiry};
    AnswerWith("ClaimChallengeFunction", {{"success", true}, {"challenges", ToJson(rotation)}});
    Mastery().ClaimReward(Slot(1));
    Settle();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"ExpandPlayAreaByXCells0", before[1], before[2]}));
    EXPECT_EQ(Slot(0)->value, 0);
    EXPECT_GT(Slot(0)->gridSize, 0);
    EXPECT_EQ(Slot(0)->rerollCounter, 2);
    EXPECT_FALSE(Slot(1)->isClaimed);
    EXPECT_EQ(Mastery().GetResetTimeUtc(Daily), expiry);
}

TEST_F(MasteryControllerTest, ARowOfTheOtherCategoryIsClaimedFromItsList) {
    BeginWithUnit();
    Mastery().ClaimReward(Assign("ResolveXHotspots0"));
    Settle();
    EXPECT_THAT(transport.Sent("ClaimChallengeFunction").at(0).body, HasSubstr("\"isDaily\":true"));
}

// A refused swap changed nothing, so the slot takes its challenge back. One without an answer may
// have swapped: the new challenge stays while the swap goes again with its id.
TEST_F(MasteryControllerTest, ARefusedRerollPutsTheChallengeBackAndAnUnansweredOneGoesAgain) {
    BeginWithUnit();
    for (const bool isRefused : {true, false}) {
        SCOPED_TRACE(isRefused ? "refused" : "unanswered");
        const auto challenge = Slot(2);
        transport.ForgetSent();
        if (isRefused)
            AnswerWith("ChangeChallengeFunction", {{"success", false}, {"error", "Not enough"}});
        else transport.Break("ChangeChallengeFunction", Fault::ServerError);
        Mastery().Reroll(challenge);
        EXPECT_NE(Slot(2), challenge);
        TestWorld::Run(12);
        const auto sent = transport.Sent("ChangeChallengeFunction");
        ASSERT_FALSE(sent.empty());
        if (isRefused) {
            EXPECT_EQ(Slot(2), challenge);
            EXPECT_EQ(sent.size(), 1U);
        } else {
            EXPECT_NE(Slot(2)->dataId, challenge->dataId);
            EXPECT_EQ(sent.size(), 3U) << "at once, and every 5 seconds";
            for (const HttpRequest& again : sent)
                EXPECT_EQ(ReadMember<std::string>(*ParseJson(again.body), "RequestId"),
                          ReadMember<std::string>(*ParseJson(sent.front().body), "RequestId"));
            EXPECT_EQ(Saved().sentRequests.size(), 1U);
        }
        transport.ClearRules();
        TestWorld::Run(6);
        EXPECT_TRUE(Saved().sentRequests.empty());
    }
}

// A swap that the backend carries out while its answer is lost, or the game ends before it: the
// device shows the backend's challenge, also after a restart, and the emeralds it took.
class LostSwapTest : public MasteryControllerTest, public testing::WithParamInterface<bool> {
protected:
    /// Swaps the third slot; the backend carries it out and its answer is lost, or held while the
    /// game ends and starts again.
    void SwapWithTheAnswerLost() {
        const bool endsTheGame = GetParam();
        transport.Break("ChangeChallengeFunction",
                        endsTheGame ? Fault::AnswerHeld : Fault::AnswerLost, 1);
        Mastery().Reroll(Slot(2));
        Settle();
        if (endsTheGame) {
            transport.DropHeld();
            Kill();
            Play();
        }
        TestWorld::Run(10);
    }
};

TEST_P(LostSwapTest, LeavesTheDeviceWithTheBackendsChallenge) {
    BeginWithUnit();
    Grant(CurrencyType::EMeralds, 100);
    Mastery().Reroll(Slot(2));
    Settle();
    const auto emeralds = [&] { return server->Admin().Balance(PlayerId(), "EM"); };
    const int before = emeralds();
    const std::string old = Slot(2)->dataId;

    SwapWithTheAnswerLost();
    EXPECT_EQ(emeralds(), before - 5) << "the second swap of a slot costs five";
    EXPECT_EQ(Balance(CurrencyType::EMeralds), emeralds());
    EXPECT_NE(Slot(2)->dataId, old);
    EXPECT_EQ(Slot(2)->rerollCounter, 2);
    EXPECT_TRUE(Saved().rotationsToReload.empty());

    // What the device shows is what the backend holds: completed and claimed, it pays.
    Restart();
    Settle();
    EXPECT_NE(Slot(2)->dataId, old);
    const auto points = Mastery().ChallengePoints();
    Complete(Slot(2));
    Mastery().ClaimReward(Slot(2));
    Settle();
    EXPECT_TRUE(Slot(2)->isClaimed);
    EXPECT_GT(Mastery().ChallengePoints(), points);
}

// A player who has sold every unit still swaps. The first reload after the lost answer finds no
// connection, so it is the later ones, or the one at the next start, that bring the backend's
// challenge.
TEST_P(LostSwapTest, IsReloadedForAPlayerWithoutUnits) {
    BeginWithUnit();
    Saved().units.clear();
    const std::string old = Slot(2)->dataId;

    transport.Break("CreateChallengeRotationFunction", Fault::Offline, 1);
    SwapWithTheAnswerLost();
    const MasteryChallengesDTO rotation = BackendRotation(Daily);
    ASSERT_EQ(rotation.challengeIds.size(), 3U);
    EXPECT_NE(rotation.challengeIds[2], old) << "the backend swapped";
    EXPECT_EQ(Ids(Daily), rotation.challengeIds);
    EXPECT_TRUE(Saved().rotationsToReload.empty());
}

// A player without units makes no new rotation, so the one that ran out while a reload was owed
// stays: it must be the backend's, whose challenges the next rotation's completions are told of.
TEST_F(MasteryControllerTest, ALostSwapIsReloadedAfterItsRotationRanOut) {
    BeginWithUnit();
    Saved().units.clear();
    const std::string old = Slot(2)->dataId;
    transport.Break("CreateChallengeRotationFunction", Fault::Offline, 1);
    transport.Break("ChangeChallengeFunction", Fault::AnswerLost, 1);
    Mastery().Reroll(Slot(2));
    Settle();
    Kill();
    PassTime(TimeSpan::FromDays(1));
    Play();
    TestWorld::Run(10);

    const MasteryChallengesDTO rotation = BackendRotation(Daily);
    ASSERT_EQ(rotation.challengeIds.size(), 3U);
    EXPECT_NE(rotation.challengeIds[2], old) << "the backend swapped";
    EXPECT_LT(rotation.expirationUtc, VuskDateTime::UtcNow()) << "the rotation ran out";
    EXPECT_EQ(Ids(Daily), rotation.challengeIds);
    EXPECT_EQ(Mastery().GetResetTimeUtc(Daily), rotation.expirationUtc);
    EXPECT_TRUE(Saved().rotationsToReload.empty());
}

// Each swap's and claim's answer carries the whole rotation as the backend held it then. One that a
// later change's answer overtook brings a rotation without that change.
TEST_F(MasteryControllerTest, AnAnswerThatALaterOneOvertookLeavesTheBackendsRotation) {
    BeginWithUnit();
    Grant(CurrencyType::EMeralds, 100);
    Complete(Slot(0));
    for (const bool isClaimOvertaken : {false, true}) {
        SCOPED_TRACE(isClaimOvertaken ? "a claim overtaken by a swap"
                                      : "a swap overtaken by a claim");
        transport.Break(isClaimOvertaken ? "ClaimChallengeFunction" : "ChangeChallengeFunction",
                        Fault::AnswerHeld, 1);
        if (isClaimOvertaken) {
            Mastery().ClaimReward(Slot(0));
            Step(2);
            Mastery().Reroll(Slot(2));
        } else {
            Mastery().Reroll(Slot(2));
            Step(2);
            Complete(Slot(1));
            Mastery().ClaimReward(Slot(1));
        }
        Settle();
        transport.ReleaseHeld();
        TestWorld::Run(10);
        const MasteryChallengesDTO rotation = BackendRotation(Daily);
        EXPECT_EQ(Ids(Daily), rotation.challengeIds);
        std::vector<bool> claimed;
        for (const ChallengeRef& challenge : Mastery().GetChallenges(Daily))
            claimed.push_back(challenge->isClaimed);
        EXPECT_EQ(claimed, rotation.isClaimed);
        EXPECT_TRUE(Saved().rotationsToReload.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(, LostSwapTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "GameEnds" : "AnswerLost";
                         });

// The phone's clock set past the rotation's end does not end the rotation for the game, so a swap
// whose answer is lost then is still followed by the backend's rotation.
TEST_F(MasteryControllerTest, ALostSwapIsReloadedWhileThePhonesClockIsAhead) {
    BeginWithUnit();
    const std::string old = Slot(2)->dataId;
    transport.Break("ChangeChallengeFunction", Fault::AnswerHeld, 1);
    Mastery().Reroll(Slot(2));
    Step(2);
    // Before the answer, which never comes, the game finds the phone's clock set ahead, and keeps
    // its own time.
    clock.SetUtcNow(clock.UtcNow() + TimeSpan::FromDays(3));
    VuskDateTime::SetIsSystemTimeValid(false);
    ASSERT_TRUE(VuskDateTime::IsInitialized());
    transport.DropHeld();
    TestWorld::Run(BackendClient::TimeoutSeconds + 5);

    const MasteryChallengesDTO rotation = BackendRotation(Daily);
    ASSERT_EQ(rotation.challengeIds.size(), 3U);
    EXPECT_NE(rotation.challengeIds[2], old) << "the backend swapped";
    EXPECT_EQ(Slot(2)->dataId, rotation.challengeIds[2]);
    EXPECT_EQ(Slot(2)->rerollCounter, 1);
    EXPECT_TRUE(Saved().rotationsToReload.empty());
}

// A file of an older game, whose swap got no answer, owes a reload of the rotation instead of the
// swap's id: the reload brings the backend's rotation, however the device's differs, and is owed no
// more.
TEST_F(MasteryControllerTest, AReloadThatAnOlderFileOwesBringsTheBackendsRotation) {
    BeginWithUnit();
    const MasteryChallengesDTO held = BackendRotation(Daily);
    ASSERT_EQ(held.challengeIds.size(), 3U);
    for (const bool isOwed : {false, true}) {
        SCOPED_TRACE(isOwed ? "owed" : "not owed");
        *Slot(2) = *ChallengeMaker(Saved()).CreatePlayerChallenge(
            *Get<GameConfig>().FindTaskData(Slot(0)->dataId));
        ASSERT_NE(Slot(2)->dataId, held.challengeIds[2]);
        if (isOwed) Saved().rotationsToReload = {Daily};
        Hub().Save({}, SaveTarget::LocalOnly);
        Kill();
        Play();
        TestWorld::Run(5);
        EXPECT_EQ(Slot(2)->dataId == held.challengeIds[2], isOwed);
        EXPECT_TRUE(Saved().rotationsToReload.empty());
        EXPECT_TRUE(Saved().sentRequests.empty());
    }
}

// While the game refuses to save, here before it trusts the phone's clock, nothing could keep the
// record that a swap or a claim owes a reload: a game that ended before the answer, and whose
// reload found no connection, would go on with a rotation that the backend no longer holds. So
// neither goes until the game can save.
TEST_F(MasteryControllerTest, NoSwapOrClaimGoesWhileTheGameCannotSave) {
    BeginWithUnit();
    Complete(Slot(1));
    Hub().Save({}, SaveTarget::LocalOnly);
    VuskDateTime::SetIsSystemTimeValid(false);
    ASSERT_FALSE(Hub().CanSave());
    transport.Break("ChangeChallengeFunction", Fault::AnswerLost, 1);
    transport.Break("ClaimChallengeFunction", Fault::AnswerLost, 1);
    transport.Break("CreateChallengeRotationFunction", Fault::Offline);
    transport.ForgetSent();
    Mastery().Reroll(Slot(2));
    Mastery().ClaimReward(Slot(1));
    Settle();
    EXPECT_TRUE(transport.Sent("ChangeChallengeFunction").empty());
    EXPECT_TRUE(transport.Sent("ClaimChallengeFunction").empty());
    EXPECT_TRUE(Saved().rotationsToReload.empty());

    VuskDateTime::SetIsSystemTimeValid(true);
    Kill();
    transport.ClearRules();
    Play();
    TestWorld::Run(10);
    const MasteryChallengesDTO rotation = BackendRotation(Daily);
    EXPECT_EQ(Ids(Daily), rotation.challengeIds);
    EXPECT_FALSE(Slot(1)->isClaimed);
    EXPECT_EQ(rotation.isClaimed, std::vector<bool>(3, false));
}

// The player swaps and claims while the game cannot save, here while it checks its clock after an
// ad: both wait, and go once it can, as a spend does, rather than being dropped.
TEST_F(MasteryControllerTest, ASwapAndAClaimMadeWhileTheGameCannotSaveGoOnceItCan) {
    BeginWithUnit();
    Grant(CurrencyType::EMeralds, 100);
    Mastery().Reroll(Slot(2));
    Complete(Slot(1));
    Settle();
    const auto emeralds = [&] { return server->Admin().Balance(PlayerId(), "EM"); };
    const int emeraldsBefore = emeralds();
    const auto points = Mastery().ChallengePoints();
    const std::string old = Slot(2)->dataId;

    VuskDateTime::SetIsSystemTimeValid(false);
    transport.ForgetSent();
    Mastery().Reroll(Slot(2));
    Mastery().ClaimReward(Slot(1));
    Settle();
    ASSERT_TRUE(transport.Sent("ChangeChallengeFunction").empty());
    ASSERT_TRUE(transport.Sent("ClaimChallengeFunction").empty());

    VuskDateTime::SetIsSystemTimeValid(true);
    TestWorld::Run(10);
    EXPECT_EQ(transport.Sent("ChangeChallengeFunction").size(), 1U);
    EXPECT_EQ(transport.Sent("ClaimChallengeFunction").size(), 1U);
    const MasteryChallengesDTO rotation = BackendRotation(Daily);
    ASSERT_EQ(rotation.challengeIds.size(), 3U);
    EXPECT_NE(rotation.challengeIds[2], old) << "the backend swapped";
    EXPECT_EQ(Ids(Daily), rotation.challengeIds);
    EXPECT_TRUE(rotation.isClaimed[1]);
    EXPECT_TRUE(Slot(1)->isClaimed);
    EXPECT_EQ(emeralds(), emeraldsBefore - 5) << "the second swap of a slot costs five";
    EXPECT_EQ(Balance(CurrencyType::EMeralds), emeralds());
    EXPECT_GT(Mastery().ChallengePoints(), points);
    EXPECT_TRUE(Saved().rotationsToReload.empty());
}

// A swap's emeralds are taken on the backend, outside the queue of spends. A balance that was asked
// for before the swap and comes after it must not make a failed spend of as many emeralds pass for
// one that the backend has taken.
TEST_F(MasteryControllerTest, ASwapsEmeraldsAreNotMistakenForASpend) {
    BeginWithUnit();
    const auto emeraldsOnTheBackend = [&] { return server->Admin().Balance(PlayerId(), "EM"); };
    Grant(CurrencyType::EMeralds, 10 - emeraldsOnTheBackend());
    Mastery().Reroll(Slot(2));
    Settle();
    ASSERT_EQ(emeraldsOnTheBackend(), 10) << "The first swap is free";

    transport.Break("GetUserInventory", Fault::AnswerHeld, 1);
    Get<PlayFabInventoryManager>().LoadInventory(Hub().GetSaveGame());
    Step(2);
    Mastery().Reroll(Slot(2));
    Settle();
    ASSERT_EQ(emeraldsOnTheBackend(), 5);
    transport.ReleaseHeld();
    Step(2);

    transport.Break("SubtractVirtualCurrency", Fault::ServerError, 1);
    Hub().Consume(Costs{{CurrencyType::EMeralds, 5}});
    TestWorld::Run(30);
    EXPECT_EQ(emeraldsOnTheBackend(), 0);
    EXPECT_EQ(Get<BackendVirtualCurrencies>().GetPending(CurrencyType::EMeralds), 0);
}

TEST_F(MasteryControllerTest, ClaimsWhoseAnswersWereLostArePaidOnce) {
    BeginWithUnit();
    transport.Break("ClaimChallengeFunction", Fault::AnswerLost, 1);
    transport.Break("ClaimMilestoneFunction", Fault::AnswerLost, 1);
    const auto coins = Balance(CurrencyType::Coins);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Mastery().ClaimReward(Slot(0));
        Mastery().ClaimMilestone(0);
        Mastery().ClaimMilestone(1);
        Settle();
    }
    // Those without an answer go again, one at a time, 5 seconds after each lost answer; the
    // device reads the balances that the repeats answer with once nothing overlaps.
    TestWorld::Run(20);
    EXPECT_TRUE(Slot(0)->isClaimed);
    EXPECT_EQ(Mastery().ChallengePoints(), 10);
    EXPECT_EQ(Saved().masterySet.claimedMilestones, std::vector{0});
    EXPECT_EQ(Balance(CurrencyType::Coins), coins + 200);
}

// The backend carries out each of these and the answer is lost, or the game ends before it comes:
// the device must still show the backend's balances, without another claim or swap to bring them.
class MasteryLostChangeTest : public MasteryControllerTest,
                              public testing::WithParamInterface<bool> {};

TEST_P(MasteryLostChangeTest, EachChangeWhoseAnswerIsLostStillReachesTheDevice) {
    const bool endsTheGame = GetParam();
    BeginWithUnit();
    Grant(CurrencyType::EMeralds, 100);
    Grant(CurrencyType::CP, 100);
    Mastery().Reroll(Slot(2));
    Settle();
    Complete(Slot(0));
    Hub().Save({}, SaveTarget::All);
    Settle();
    const auto onTheBackend = [&](const char* code) {
        return server->Admin().Balance(PlayerId(), code);
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"ChangeChallengeFunction", [&] { Mastery().Reroll(Slot(2)); }},
        {"ClaimChallengeFunction", [&] { Mastery().ClaimReward(Slot(0)); }},
        {"ClaimMilestoneFunction", [&] { Mastery().ClaimMilestone(0); }},
        {"ClaimChallengeVaultFunction",
         [&] {
             server->Admin().SetReadOnlyData(PlayerId(), MasterySetDTO::DataKey,
                                             R"({"vaultValue":30})");
             Get<IMasteryService>().ExecuteClaimChallengeVault({});
         }},
    };
    for (const auto& [function, act] : cases) {
        SCOPED_TRACE(function);
        const auto before = std::tuple(onTheBackend("EM"), onTheBackend("CP"), onTheBackend("CO"));
        transport.Break(function, endsTheGame ? Fault::AnswerHeld : Fault::AnswerLost, 1);
        act();
        Settle();
        if (endsTheGame) {
            transport.DropHeld();
            Kill();
            Play();
        }
        // The change goes again with its id 5 seconds after the lost answer, or at the start, and
        // the balances that its repeat answers with are read once nothing overlaps.
        TestWorld::Run(10);
        ASSERT_NE(before, std::tuple(onTheBackend("EM"), onTheBackend("CP"), onTheBackend("CO")))
            << "The backend changed nothing";
        EXPECT_EQ(Balance(CurrencyType::EMeralds), onTheBackend("EM"));
        EXPECT_EQ(Balance(CurrencyType::CP), onTheBackend("CP"));
        EXPECT_EQ(Balance(CurrencyType::Coins), onTheBackend("CO"));
    }
}

INSTANTIATE_TEST_SUITE_P(, MasteryLostChangeTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "GameEnds" : "AnswerLost";
                         });

// The claim of a set's last milestone ends the set. Sent again, it must not claim the same
// milestone of the next set, which the points would unlock as well.
class MasteryLastMilestoneTest : public MasteryControllerTest,
                                 public testing::WithParamInterface<bool> {
protected:
    /// Claims every milestone of the first set; the last one's answer meets the fault.
    void ClaimTheFirstSet(Fault fault) {
        BeginWithUnit();
        Grant(CurrencyType::CP, 20000);
        coinsBefore = CoinsOnTheBackend();
        for (int index = 0; index < 9; ++index) Mastery().ClaimMilestone(index);
        Settle();
        ASSERT_EQ(Saved().masterySet.claimedMilestones.size(), 9U);
        transport.Break("ClaimMilestoneFunction", fault, 1);
        Mastery().ClaimMilestone(9);
        Settle();
    }

    std::int64_t CoinsOnTheBackend() { return server->Admin().Balance(PlayerId(), "CO"); }

    /// The coins of the first set's milestones.
    static constexpr std::int64_t FirstSetsCoins = 200 + 650 + 1100 + 2000;
    std::int64_t coinsBefore = 0;
};

TEST_P(MasteryLastMilestoneTest, IsPaidOnceWhenItsAnswerIsLostOrTheGameEnds) {
    const bool endsTheGame = GetParam();
    ClaimTheFirstSet(endsTheGame ? Fault::AnswerHeld : Fault::AnswerLost);
    if (endsTheGame) {
        transport.DropHeld();
        Kill();
        // The claim that the file keeps goes again at the start, and that answer is lost too.
        transport.Break("ClaimMilestoneFunction", Fault::AnswerLost, 1);
        Play();
        Settle();
    }
    // The set shown is still the first, whose last milestone looks unclaimed, and the player
    // claims it again.
    ASSERT_EQ(Saved().masterySet.ActiveMasterySetIndex(), 0);
    Mastery().ClaimMilestone(9);
    TestWorld::Run(10);
    EXPECT_EQ(CoinsOnTheBackend(), coinsBefore + FirstSetsCoins);
    EXPECT_EQ(Saved().masterySet.ActiveMasterySetIndex(), 1);
    EXPECT_THAT(Saved().masterySet.claimedMilestones, testing::IsEmpty());
    EXPECT_EQ(Balance(CurrencyType::Coins), CoinsOnTheBackend());
    EXPECT_EQ(Mastery().ChallengePoints(), 20000 - 400);

    // The next set's own claim is still paid.
    Mastery().ClaimMilestone(9);
    Settle();
    EXPECT_EQ(CoinsOnTheBackend(), coinsBefore + FirstSetsCoins + 4000);
}

INSTANTIATE_TEST_SUITE_P(, MasteryLastMilestoneTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "GameEnds" : "AnswerLost";
                         });

TEST_F(MasteryControllerTest, SetsFollowEachOtherIntoTheEndlessOne) {
    BeginWithUnit();
    Grant(CurrencyType::CP, 20000);
    for (const int set : {0, 1, 2, 3, 4, -1, -1}) {
        ASSERT_EQ(Saved().masterySet.ActiveMasterySetIndex(), set);
        for (int index = Mastery().MilestonesCount() - 1; index >= 0; --index)
            Mastery().ClaimMilestone(index);
        Settle();
    }
    // The claims overlapped, so the device reads the balances they paid once nothing overlaps.
    TestWorld::Run(10);
    EXPECT_EQ(Mastery().MasteryLevel(), 12);
    EXPECT_EQ(Mastery().ChallengePoints(), 11000);
    EXPECT_EQ(Mastery().ChallengePointsForDisplay(), 20000);
    EXPECT_TRUE(Saved().inventory.HasDurableItem("Avatar.Outfit.Challenge.002"));
}

TEST_F(MasteryControllerTest, AFinishedSetIsReplacedAtTheNextStartUnlessTheStoredOneIsBroken) {
    BeginWithUnit();
    Saved().masterySet.claimedMilestones = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    server->Admin().SetReadOnlyData(PlayerId(), MasterySetDTO::DataKey, "{broken");
    Restart();
    Settle();
    EXPECT_TRUE(LogCapture::Contains("Error parsing json. error: "));
    EXPECT_EQ(Saved().masterySet.claimedMilestones.size(), 10U);

    server->Admin().SetReadOnlyData(PlayerId(), MasterySetDTO::DataKey,
                                    R"({"regularMasterySetIndex":1})");
    Restart();
    Settle();
    EXPECT_EQ(Saved().masterySet.ActiveMasterySetIndex(), 1);
}

TEST_F(MasteryControllerTest, TheExpiryCheatNeedsADevelopmentServer) {
    BeginWithUnit();
    const DateTime expiry = Mastery().GetResetTimeUtc(Daily);
    Get<IMasteryService>().MasteryResetTimeIn1Minute(Daily, {});
    Settle();
    EXPECT_EQ(Mastery().GetResetTimeUtc(Daily), expiry);
    EXPECT_FALSE(Mastery().IsRerollLocked(Slot(0)));

    server->options.isDev = true;
    server->Restart();
    Get<IMasteryService>().MasteryResetTimeIn1Minute(Daily, {});
    Settle();
    EXPECT_NEAR((Mastery().GetResetTimeUtc(Daily) - VuskDateTime::UtcNow()).TotalSeconds(), 60, 3);
    EXPECT_TRUE(Mastery().IsRerollLocked(Slot(0)));
}

TEST_F(MasteryControllerTest, TheReminderFiresThreeHoursAfterTheDailyReset) {
    struct Reminders : INotificationService {
        bool HasUserPermission() const override { return true; }
        void CreateLocalReminder(const LocalNotificationSettings& settings) override {
            hours[settings.identifier] = settings.intervalHours;
        }
        void RemoveLocalReminder(const std::string& /*identifier*/) override {}
        std::map<std::string, double> hours;
    };
    rebind = [](ServiceContainer& services) { services.Bind<Reminders, INotificationService>(); };
    BeginWithUnit();
    auto& reminders = static_cast<Reminders&>(Get<INotificationService>());
    for (const auto& [resetInHours, expected] : {std::pair{0.5, 3.5}, {-2.5, 24.0}}) {
        Saved().dailyChallengeResetTimeUtc = VuskDateTime::UtcNow().AddHours(resetInHours);
        reminders.OnScheduleLocalNotifications();
        EXPECT_NEAR(reminders.hours["NewMasteries"], expected, 0.01);
    }
}

TEST(MasteryFunctionsTest, RefusesWhatItCannotAccept) {
    TestServer server;
    TestCaller caller(server);
    const auto succeeds = [&](const char* function, Json parameters) {
        return caller.Execute(function, std::move(parameters)).at("success") == true;
    };
    const auto swap = [&](const char* from, const char* to) {
        return succeeds("ChangeChallengeFunction",
                        {{"oldChallengeId", from}, {"newChallengeId", to}});
    };
    EXPECT_FALSE(succeeds("CreateChallengeRotationFunction",
                          {{"challengeIds", "EarnXCoins0;Nonsense;ResolveXOps0"}}));
    EXPECT_TRUE(succeeds("CreateChallengeRotationFunction",
                         {{"challengeIds", "EarnXCoins0;RenameAnyUnit0;ResolveXOps0"}}));
    EXPECT_FALSE(succeeds("ClaimChallengeFunction", {{"challengeId", "EarnXCoins3"}}));
    EXPECT_FALSE(succeeds("ClaimMilestoneFunction", {{"milestoneIndex", 0}}));
    EXPECT_FALSE(swap("EarnXCoins0", "Nonsense"));
    EXPECT_TRUE(swap("EarnXCoins0", "EarnXCoins1"));
    EXPECT_FALSE(swap("EarnXCoins1", "EarnXCoins0")) << "The second reroll costs emeralds";
    EXPECT_TRUE(succeeds("ClaimChallengeFunction", {{"challengeId", "ResolveXOps0"}}));
    EXPECT_FALSE(swap("ResolveXOps0", "ResolveXOps1"));
}

}  // namespace
}  // namespace vusk::test
