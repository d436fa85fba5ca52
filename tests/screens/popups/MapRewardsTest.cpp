/*
 * Covers what the map pays out and what appears on it: finished operations, gifts, hotspots, the
 * ice cream truck, priority calls and combo levels. The fixture's helpers put a record straight
 * into the state a test needs, and the tests then collect with taps and compare balances. Many of
 * them turn on guidAutoCollectOp in the saved game, which marks an operation whose collection has
 * begun and is emptied when that is settled, so an interruption neither loses the reward nor pays
 * it twice. Two derived fixtures change the configuration before the game starts.
 */
#include <gmock/gmock.h>

#include "foundation/config/GameConfig.h"
#include "progression/seasons/PopupIceCreamTruck.h"
#include "screens/panels/hotspot/HotspotCommands.h"
#include "screens/panels/operation/OperationBriefingUnit.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "screens/popups/PopupGift.h"
#include "screens/widgets/ButtonPrioCall.h"
#include "services/ads/InterstitialsController2.h"
#include "state/records/PlayerGift.h"
#include "state/records/PlayerHotspot.h"
#include "state/records/PlayerRoamer.h"
#include "tests/screens/MapScreenFixture.h"
#include "ui/currency/CostDisplay.h"
#include "ui/currency/MoneyRewardDisplay.h"
#include "ui/popups/PopupConfirmOrCancel.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/ComboController.h"
#include "world/bonuses/PrioCallController.h"
#include "world/gifts/GiftController.h"
#include "world/gifts/SceneGift.h"
#include "world/hotspots/HotspotsController.h"
#include "world/hotspots/SceneHotspot.h"
#include "world/roamers/IceCreamTruckController.h"
#include "world/roamers/SceneRoamer.h"

namespace vusk {

namespace {

using enum CurrencyType;

class MapRewardsTest : public MapScreenFixture {
protected:
    PopupHelper& Popups() { return game.Get<PopupHelper>(); }

    // Puts a new operation straight into the finished state, without any unit working on it.
    // Without a priority bonus it pays 120 in these tests, and the given bonus comes on top. The
    // returned reference holds until the operation is collected or destroyed.
    SceneOperation& Finished(std::optional<CurrencyWithAmount> prioBonus) {
        const Operation op = Place(OneEngineOp);
        op->state = PlayerOperationState::Finished;
        op->emergencyBonusCoins = 20;
        op->prioBonus = prioBonus;
        return *game.Hub().FindSceneOperation(op.get());
    }

    /// A finished operation, collected once its ad has loaded and the next one is due.
    Operation CollectWhenAnAdIsDue() {
        const Operation op = Finished({}).playerOperation;
        game.Run(5);  // The ad loads.
        // Brings the ad counters to their limits, so the collection that follows shows an ad. The
        // function returns while that ad is still running.
        game.Get<InterstitialsController2>().SetCountersToLimits();
        Inspect(op);
        game.TapText("Collect");
        game.Run(2);
        return op;
    }

    // Creates a gift and opens it with a tap on the map. Without a name, the popup falls back on a
    // general one, which the gift test checks as "Castle".
    PopupGift& OpenGift(std::optional<std::string> name) {
        const auto gift = std::make_shared<PlayerGift>();
        gift->id = 1;
        gift->name = std::move(name);
        gift->coords = test::TestWorld::At(-150, 100);
        gift->spawnTimeUtc = VuskDateTime::UtcNow();
        game.Get<GiftController>().CreateGift(gift);
        game.Run(0.5);
        TapOnMap(*game.Hub().FindSceneGift(gift.get()));
        return *Shown<PopupGift>().at(0);
    }

    SceneHotspot& AddHotspot(int finishedOps) {
        const auto hotspot = std::make_shared<PlayerHotspot>();
        // The hotspot gets its own copy of the first configured row, not a pointer into the
        // configuration.
        hotspot->data =
            std::make_shared<HotspotsData>(game.Get<GameConfig>().hotspots.dataArray.at(0));
        hotspot->coords = test::TestWorld::At(-150, -100);
        hotspot->finishedOpsCount = finishedOps;
        game.Get<SpawnController>().Create(hotspot);
        game.Run(0.5);
        return *game.Hub().FindSceneHotspot(hotspot.get());
    }
};

TEST_F(MapRewardsTest, TheReusedRewardPopupSplitsEachOperationsPay) {
    const std::int64_t coins = Balance(Coins);
    Inspect(Finished(CurrencyWithAmount{Coins, 50}).playerOperation);
    // The total and its two parts are shown: 120 for the operation and 50 as the bonus make 170.
    for (const char* amount : {"170", "120", "50"}) EXPECT_TRUE(game.FindText(amount)) << amount;
    Photograph("reward-operation");
    DoubleTap("Collect");
    EXPECT_EQ(Balance(Coins), coins + 170);

    // The second operation has no bonus, so nothing of the first one's split may remain in the
    // popup. Its 120 on top of 170 gives the 290 expected below.
    Inspect(Finished({}).playerOperation);
    EXPECT_TRUE(game.FindText("120"));
    EXPECT_FALSE(game.FindText("Bonus"));
    DoubleTap("Collect");
    EXPECT_EQ(Balance(Coins), coins + 290);
}

TEST_F(MapRewardsTest, TheOperationStaysMarkedAndUnpaidWhileAnAdRuns) {
    const std::int64_t coins = Balance(Coins);
    const Operation op = CollectWhenAnAdIsDue();
    // The mark is set before the reward is paid, so a game that ends during the ad can still find
    // the operation later.
    EXPECT_EQ(game.Saved().guidAutoCollectOp, op->guid);
    EXPECT_EQ(Balance(Coins), coins);
    const QImage screen = game.Grab();
    EXPECT_EQ(screen.pixelColor(screen.width() / 2, screen.height() / 3), QColor(Qt::black))
        << "As on a phone, the ad hides the popup that is still open behind it.";

    // Leaving the ad resumes the collection, which pays and removes the mark.
    game.TapText("Skip");
    game.Run(2);
    EXPECT_EQ(game.Saved().guidAutoCollectOp, "");
    EXPECT_EQ(Balance(Coins), coins + 120);
}

TEST_F(MapRewardsTest, AnInterruptedCollectionWaitsForItsTurn) {
    const std::int64_t coins = Balance(Coins);
    SceneOperation& operation = Finished({});
    // Sets by hand what an interrupted collection leaves behind.
    game.Saved().guidAutoCollectOp = operation.playerOperation->guid;
    VuskPopup* other = Popups().ShowConfirmChallengeReroll();
    // Another popup is already open, so this one has to wait behind it. Nothing may be paid until
    // the other is hidden.
    Popups().ShowCollectOpReward(operation)->AutoCollectWithoutInterstitial();
    game.Run(3);
    EXPECT_EQ(Balance(Coins), coins);

    other->Hide();
    game.Run(2);
    EXPECT_EQ(Balance(Coins), coins + 120);
    EXPECT_EQ(game.Saved().guidAutoCollectOp, "");
}

TEST_F(MapRewardsTest, ACollectionCutShortByQuittingIsFinishedAtTheNextStart) {
    const std::int64_t coins = Balance(Coins);
    // Keeps nothing but the guid, because the scene operation belongs to the game that is about to
    // be restarted.
    game.Saved().guidAutoCollectOp = Finished({}).playerOperation->guid;
    game.Restart();
    ASSERT_TRUE(game.RunUntil([&] { return game.Saved().guidAutoCollectOp == ""; }));
    // The mark is already empty here, and the run gives the payment time to reach the balance.
    game.Run(2);
    EXPECT_EQ(Balance(Coins), coins + 120);
}

TEST_F(MapRewardsTest, ARewardWhoseAdWasQuitIsCollectedAtTheNextStart) {
    const std::int64_t coins = Balance(Coins);
    const Operation op = CollectWhenAnAdIsDue();
    ASSERT_TRUE(game.Sees("Advertisement"));
    game.Screenshot("interstitial-sheet");

    // The player leaves during the ad and swipes the game away.
    game.GetEngine().SetInBackground(true);
    // Gives the game time to react to the background before it is killed.
    game.Run(1);
    game.Kill();
    game.Play();
    EXPECT_FALSE(game.Saved().isInterstitialActive);
    ASSERT_TRUE(game.RunUntil([&] { return game.Saved().guidAutoCollectOp == ""; }, 20));
    game.Run(2);
    EXPECT_EQ(Balance(Coins), coins + 120);
    EXPECT_FALSE(game.Sees("Advertisement")) << "The collection at the start shows no ad.";
    // Compared by guid, since the new game has loaded its own records and the pointer held here
    // comes from the earlier one.
    EXPECT_EQ(std::ranges::count(game.Saved().operations, op->guid, &PlayerOperation::guid), 0);
}

TEST_F(MapRewardsTest, AnOperationThatIsGoneMeanwhileClearsTheMarkAndPaysNothing) {
    const std::int64_t coins = Balance(Coins);
    SceneOperation& operation = Finished({});
    game.Saved().guidAutoCollectOp = operation.playerOperation->guid;
    Popups().ShowCollectOpReward(operation)->AutoCollectWithoutInterstitial();
    // The operation disappears before the collection has run. The reference is not used after this
    // line.
    game.Get<OperationsController>().DestroyOperation(&operation);
    game.Run(2);
    EXPECT_FALSE(Popups().IsAnyPopupVisible());
    // The mark has to go even without a payment, or the next start would look for an operation
    // that no longer exists.
    EXPECT_EQ(game.Saved().guidAutoCollectOp, "");
    EXPECT_EQ(Balance(Coins), coins);
}

TEST_F(MapRewardsTest, AGiftPaysOnceAndIsGoneEitherWay) {
    // The reward is copied before collecting, together with its currency, as the test does not
    // assume which one the gift pays. The name contains a tag that has to appear as plain
    // characters.
    const CurrencyWithAmount reward = *OpenGift("<b>Old Keep").Reward();
    const std::int64_t before = Balance(reward.currency);
    EXPECT_TRUE(game.FindText("<b>Old Keep"));
    DoubleTap("Collect");
    EXPECT_EQ(Balance(reward.currency), before + reward.amount);

    // Both balances are kept, since this gift is closed unseen as to its currency and neither may
    // change.
    const std::pair balances{Balance(Coins), Balance(EMeralds)};
    OpenGift({});
    EXPECT_TRUE(game.FindText("Castle"));
    Photograph("reward-gift");
    game.PressBack();
    game.Run(1);
    EXPECT_EQ(std::pair(Balance(Coins), Balance(EMeralds)), balances);
    // Going back gives up the reward, but the gift is used up just as if it had been collected.
    EXPECT_TRUE(game.Saved().gifts.empty());
}

TEST_F(MapRewardsTest, AHotspotShowsItsProgressAndPaysWhenComplete) {
    SceneHotspot& hotspot = AddHotspot(17);
    // The shared record outlives the scene hotspot, which is gone once the reward has been
    // collected.
    const auto record = hotspot.playerHotspot;
    TapOnMap(hotspot);
    EXPECT_EQ(Mode(), MainViewMode::HotspotCommands);
    EXPECT_TRUE(game.FindText("17/50"));
    EXPECT_EQ(Shown<HotspotBuildingDisplay>().size(), record->data->buildingtype.size());
    Photograph("hotspot-panel");

    const std::int64_t emeralds = Balance(EMeralds);
    // Completes the hotspot directly instead of playing the 33 operations that are missing from
    // 17/50.
    game.Get<HotspotsController>().FinishHotspot(record);
    game.Run(1);
    Photograph("hotspot-completed");
    DoubleTap("Collect");
    EXPECT_EQ(Balance(EMeralds), emeralds + 10);
    EXPECT_FALSE(game.Hub().FindSceneHotspot(record.get()));
    EXPECT_TRUE(Shown<HotspotCommands>().empty());
}

/// A hotspot reward other than the shipped one.
class HotspotRewardTest : public MapRewardsTest {
protected:
    void SetUp() override {
        // Set before the base SetUp, which starts the game, so that the changed value is in place
        // when the hotspot code reads it.
        game.rebind = [](ServiceContainer& services) {
            for (auto& row : services.Get<GameConfig>().gameSettingsDatabase.dataArray)
                if (row.keyname == "emeraldsBonusForHotspot") row.keyvalue = "15";
        };
        MapRewardsTest::SetUp();
    }
};

TEST_F(HotspotRewardTest, ThePanelPromisesWhatTheHotspotPays) {
    SceneHotspot& hotspot = AddHotspot(17);
    const auto record = hotspot.playerHotspot;
    TapOnMap(hotspot);
    std::vector<std::pair<CurrencyType, std::int64_t>> promised;
    // Takes the visible displays alone, as the panel may hold others that are hidden. What remains
    // has to be a single amount, the configured 15 emeralds.
    for (const CostDisplay* display : FindAllBelow<CostDisplay>(*Shown<HotspotCommands>().at(0)))
        if (display->isVisible()) promised.emplace_back(display->Currency(), display->Amount());
    EXPECT_THAT(promised, testing::ElementsAre(std::pair(EMeralds, 15)));
    EXPECT_TRUE(game.FindText("15"));

    const std::int64_t emeralds = Balance(EMeralds);
    game.Get<HotspotsController>().FinishHotspot(record);
    game.Run(1);
    DoubleTap("Collect");
    game.Run(2);
    EXPECT_EQ(Balance(EMeralds), emeralds + 15);
    EXPECT_FALSE(game.Hub().FindSceneHotspot(record.get()));
}

TEST_F(MapRewardsTest, TheLastOperationOfAHotspotLeadsToItsReward) {
    // One operation short of the limit, so the next one completes the hotspot. With the 50 that
    // the panel shows, that is 49.
    const auto hotspot =
        AddHotspot(game.Get<OperationsController>().MaxOpsPerHotspot() - 1).playerHotspot;
    // The operation below names the same guid, which is how its completion is credited to this
    // hotspot.
    hotspot->guid = "hotspot-1";
    const Operation op = Place(OneEngineOp, [](PlayerOperation& placed) {
        placed.hotspotGuid = "hotspot-1";
        placed.coords = test::TestWorld::At(-150, -100);
    });
    TapOnMap(*game.Hub().FindSceneOperation(op.get()));
    game.Tap(Shown<OperationBriefingUnit>().at(0));
    game.Run(1.5);
    TapOnMap(*station);
    ASSERT_EQ(engine->playerUnit->assignedOperationGuid, op->guid);

    ASSERT_TRUE(game.RunUntil([&] { return game.Sees("Hotspot cleared!"); }, 300));
    // Read when the popup appears but before the tap on Collect, so the difference is the
    // hotspot's reward alone.
    const std::int64_t emeralds = Balance(EMeralds);
    game.Run(1);
    DoubleTap("Collect");
    EXPECT_EQ(Balance(EMeralds), emeralds + 10);
    EXPECT_TRUE(game.Saved().hotspots.empty());
}

/// With the station the only building of its area, the truck waits at the station until it leaves.
TEST_F(MapRewardsTest, TheIceCreamTruckAtTheStationCanBeTappedAndLetsTheStationBeTappedToo) {
    // Sends the engine to a new operation by way of a tap on the station. That tap also proves
    // that the station can be reached at that moment.
    const auto send = [&] {
        const Operation op = Place(OneEngineOp);
        TapOnMap(*game.Hub().FindSceneOperation(op.get()));
        game.Tap(Shown<OperationBriefingUnit>().at(0));
        game.Run(1.5);
        TapOnMap(*station);
        EXPECT_EQ(engine->playerUnit->assignedOperationGuid, op->guid);
    };
    send();
    game.Get<IceCreamTruckController>().Spawn();
    const auto truck = game.Saved().roamers.at(0);
    // Waits until the truck has reached its first stop, and then until the engine is home and can
    // be sent again.
    ASSERT_TRUE(game.RunUntil([&] { return truck->targetsReached > 0; }, 60));
    ASSERT_TRUE(game.RunUntil(
        [&] { return engine->playerUnit->state == PlayerUnitState::IdleAtBuilding; }, 60));
    // This time the truck stands at the station, so the assignment fails if it catches the tap
    // meant for the station.
    send();
    game.Run(1);

    QQuickItem* face = game.FindLabel(*game.Hub().FindSceneRoamer(truck.get()));
    ASSERT_TRUE(face);
    Photograph("icecream-truck-at-station");
    EXPECT_TRUE(game.CanTap(*face));
    game.Tap(face);
    game.Run(1);
    EXPECT_FALSE(Shown<PopupIceCreamTruck>().empty());
    // The visit uses up the truck, which can then no longer be tapped. The next test starts from
    // this state.
    EXPECT_FALSE(truck->interactable);
}

TEST_F(MapRewardsTest, AVisitedIceCreamTruckAtTheStationLetsTheStationBeTapped) {
    // Builds a truck that has already been visited: it has reached a stop, stays there for a
    // countdown of 100 and no longer reacts to taps.
    const auto truck = std::make_shared<PlayerRoamer>();
    truck->coords = station->playerBuilding->coords;
    truck->targetsReached = 1;
    truck->idleCountdown = 100;
    truck->interactable = false;
    game.Get<SpawnController>().Create(truck);
    game.Run(1);
    ASSERT_TRUE(game.FindLabel(*game.Hub().FindSceneRoamer(truck.get())));
    // Left of the middle, clear of the call beside the station.
    game.Tap(CanvasCentreOf(*game.FindLabel(*station)) - QPointF(45, 0));
    game.Run(1.5);
    EXPECT_EQ(Mode(), MainViewMode::BuildingCommands);
}

TEST_F(MapRewardsTest, APriorityCallRingsOnUntilItIsAnswered) {
    auto& calls = game.Get<PrioCallController>();
    // Long frames shorten the wait for a call: 3600 at 0.3 a frame is at most 12000 frames. The
    // short frames return before the taps.
    game.frameSeconds = 0.3;
    ASSERT_TRUE(game.RunUntil([&] { return calls.HasActivePrioCall(); }, 3600));
    // Left unanswered for a while, the call has to keep ringing.
    game.Run(10);
    game.frameSeconds = 0.02;
    game.Screenshot("call-ringing");
    game.Tap(Shown<ButtonPrioCall>().at(0));
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("13-May-2026"));
    Photograph("call-popup");
    game.PressBack();
    game.Run(0.5);
    // Going back closes the popup without answering, so the call is still active and its button
    // can be tapped again.
    ASSERT_TRUE(calls.HasActivePrioCall());

    game.Tap(Shown<ButtonPrioCall>().at(0));
    game.Run(0.5);
    // Two taps must not start two operations, which the count of exactly one priority operation
    // checks below.
    DoubleTap("Priority operation");
    game.TapText("Watch to the end");
    game.Run(10);
    EXPECT_EQ(std::ranges::count(game.Get<OperationsController>().FindAllOperations(false), true,
                                 &PlayerOperation::isPrio),
              1);
    EXPECT_FALSE(calls.HasActivePrioCall());
    EXPECT_TRUE(Shown<ButtonPrioCall>().empty());
}

/// A priority operation that lives for another time than the shipped one.
struct TimeLimitCase {
    // Kept as text, because that is how the settings table stores its values.
    const char* minutes;
    // A part of the sentence to look for, not the whole of it.
    const char* english;
    const char* german;
};

class PrioCallTimeLimitTest : public MapRewardsTest,
                              public testing::WithParamInterface<TimeLimitCase> {
protected:
    void SetUp() override {
        // GetParam is static, so the lambda can read the current case without capturing anything.
        game.rebind = [](ServiceContainer& services) {
            for (auto& row : services.Get<GameConfig>().gameSettingsDatabase.dataArray)
                if (row.keyname == "prioOpDespawnTime") row.keyvalue = GetParam().minutes;
        };
        MapRewardsTest::SetUp();
    }
};

TEST_P(PrioCallTimeLimitTest, TheCallSaysHowSoonItsOperationIsGoneUnlessWorkHasBegun) {
    Popups().ShowPopupPrioCall();
    game.Run(0.5);
    EXPECT_TRUE(game.Sees(GetParam().english));
    Localization::SetCurrentLanguage("German");
    // Gives the open popup time to take on the new language.
    game.Step(2);
    EXPECT_TRUE(game.Sees(GetParam().german));
    EXPECT_THAT(game.CutTexts(), testing::IsEmpty());
    Localization::SetCurrentLanguage("English");
}

// The cases cover a plural, a singular in words and a fraction. The no-break space keeps the
// number and its unit on one line, so the expected texts have to contain it too.
INSTANTIATE_TEST_SUITE_P(
    Minutes, PrioCallTimeLimitTest,
    testing::Values(TimeLimitCase{"2", "at work on it within 2\u00a0minutes, or it is gone",
                                  "innerhalb von 2\u00a0Minuten mit der Arbeit beginnen"},
                    TimeLimitCase{"1", "at work on it within a minute, or it is gone",
                                  "innerhalb einer Minute mit der Arbeit beginnen"},
                    TimeLimitCase{"1.5", "within 1.5\u00a0minutes",
                                  "innerhalb von 1.5\u00a0Minuten"}));

TEST_F(MapRewardsTest, ComboLevelsAreAnnouncedOneByOneAfterOtherPopups) {
    auto& combo = game.Get<ComboController>();
    game.Get<OperationsController>().OnPrioOpSpawned(Place(OneEngineOp));
    VuskPopup* other = Popups().ShowConfirmChallengeReroll();
    // Enough points for two levels with 4 to spare: if a level took 10, this would add 24.
    for (int point = 0; point < 2 * combo.MaxComboXP() + 4; ++point) combo.DebugIncrementXP();
    game.Run(1);
    // Both levels are reached, yet the popup opened earlier is still the only one shown.
    EXPECT_EQ(Popups().AllShownPopups().size(), 1);

    // Once it is hidden, the announcements follow in order, and each Continue makes way for the
    // next.
    other->Hide();
    for (const char* title : {"Combo level 1!", "Combo level 2!"}) {
        game.Run(1);
        EXPECT_TRUE(game.Sees(title));
        game.Screenshot("combo-level-up");
        game.TapText("Continue");
    }
    game.Run(1);
    Photograph("combo-meter");
    // The text on the meter confirms the two levels gained, and a tap on it opens the help.
    game.TapText("Level 2 of 7");
    game.Run(1);
    EXPECT_TRUE(game.Sees("Combo meter"));
    Photograph("combo-help");
}

}  // namespace

}  // namespace vusk
