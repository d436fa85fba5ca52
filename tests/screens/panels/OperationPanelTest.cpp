/*
 * Plays through the operation panel from the map: opening it, filling a slot, collecting the
 * reward, swapping, closing and changing language while it is open. A test places an operation,
 * often adjusting its record in a callback, opens the panel with a tap or Inspect, and lets game
 * time pass before it looks. The checks compare what is on the screen with the modes, balances and
 * records behind it. The scene object is looked up from the record when it is needed, because it
 * disappears once the operation is collected, missed, swapped or destroyed, while the record stays
 * in the test's hands.
 */
#include "foundation/config/GameConfig.h"
#include "foundation/util/VuskExtensions.h"
#include "map/view/IVuskMap.h"
#include "platform/slippy_map/MapCamera.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "platform/toolkit/NavigationGraph.h"
#include "platform/toolkit/Stage.h"
#include "screens/panels/operation/OperationBriefingUnit.h"
#include "screens/panels/operation/OperationCommands.h"
#include "screens/widgets/EmergencyBonusDisplay.h"
#include "tests/screens/MapScreenFixture.h"
#include "ui/popups/PopupHelper.h"
#include "world/bonuses/EmergencyBonusController.h"
#include "world/operations/ProgressionOpsController.h"

namespace vusk {

namespace {

class OperationPanelTest : public MapScreenFixture {
protected:
    // Judged by the items on the screen and not by the view mode, so a test can check the two
    // separately.
    bool IsOpen() { return !Shown<OperationCommands>().empty(); }
    std::vector<OperationBriefingUnit*> Slots() { return Shown<OperationBriefingUnit>(); }
};

TEST_F(OperationPanelTest, LeadsFromDispatchToTheRewardWhichIsPaidOnce) {
    const Operation op = Place(OneEngineOp, [](auto& placed) { placed.hasEmergencyBonus = true; });
    TapOnMap(*game.Hub().FindSceneOperation(op.get()));
    EXPECT_EQ(Mode(), MainViewMode::OperationCommands);
    EXPECT_FALSE(game.Get<IVuskMap>().AllowUserControl());
    for (const char* text : {"Parked vehicle on fire", "Mill Lane", "13-May-2026", "10s", "+50%"})
        EXPECT_TRUE(game.Sees(text)) << text;
    // The pin is compared directly with the anchor of the operation's map label, so both have to
    // use the same coordinates.
    const Vector2d place = game.Hub().FindSceneOperation(op.get())->Label()->AnchoredPosition();
    EXPECT_EQ(Shown<CommandsPin>().at(0)->position(), QPointF(place.x, place.y));
    Photograph("operation-idle");

    // A tap on an empty slot closes the panel and starts the choice of a unit. The run lets that
    // change finish, since the next tap on the map is meant for the new mode.
    game.Tap(Slots().at(0));
    game.Run(1.5);
    ASSERT_EQ(Mode(), MainViewMode::SelectUnitForOperation);
    EXPECT_FALSE(IsOpen());
    TapOnMap(*station);
    ASSERT_EQ(engine->playerUnit->assignedOperationGuid, op->guid);

    ASSERT_TRUE(game.RunUntil([&] { return op->state == PlayerOperationState::Working; }, 120));
    Inspect(op);
    EXPECT_TRUE(Slots().empty());
    EXPECT_FALSE(game.Sees("Swap"));
    game.Screenshot("operation-working");

    ASSERT_TRUE(game.RunUntil([&] { return game.Sees("Operation complete!"); }));
    game.Run(1);
    EXPECT_FALSE(IsOpen());
    // Added up before the tap on Collect, because the scene operation that knows the rewards is
    // gone afterwards.
    const std::int64_t expected =
        Balance(CurrencyType::Coins) +
        game.Hub().FindSceneOperation(op.get())->GetTotalRewards().ValueOr(CurrencyType::Coins);
    // The second tap must not pay again, so the balance has to match the single reward exactly.
    DoubleTap("Collect");
    EXPECT_EQ(Balance(CurrencyType::Coins), expected);
    EXPECT_FALSE(game.Hub().FindSceneOperation(op.get()));
    EXPECT_EQ(game.Saved().guidAutoCollectOp, "");
}

TEST_F(OperationPanelTest, AnOpenPanelFollowsAChangeOfLanguage) {
    const Operation op = Place(OneEngineOp);
    TapOnMap(*game.Hub().FindSceneOperation(op.get()));
    ASSERT_TRUE(game.Sees("Parked vehicle on fire"));
    game.Hub().SetLanguage("German");
    game.Run(0.5);
    const std::string german = Localization::Translate("Operations/" + op->GetTitleLocaKey());
    // If the translation were missing or equal to the English title, the two checks below could
    // not tell the languages apart.
    ASSERT_NE(german, "Parked vehicle on fire");
    EXPECT_TRUE(game.Sees(german)) << german;
    EXPECT_FALSE(game.Sees("Parked vehicle on fire"));
    game.Screenshot("operation-language-de");
}

TEST_F(OperationPanelTest, ThePlaceKeepsToTheScreenBesideItsEdges) {
    // Finds the map coordinates that lie under a point of the canvas, so that an operation can be
    // placed at a chosen spot on the screen.
    const auto under = [&](double x, double y) {
        return game.Get<IVuskMap>().WorldToGeoPosition(
            game.Get<MapCamera>().CanvasToGround({x, y}).value());
    };
    // Both spots are 70 from an edge. A text centred there and wider than 140 would stick out, so
    // the panel has to push it inwards.
    for (const double x : {70.0, Stage::CanvasWidth - 70}) {
        SCOPED_TRACE(x);
        const Operation op = Place(OneEngineOp, [&](PlayerOperation& placed) {
            placed.coords = under(x, 1100);
            placed.streetName = "Enoch Pratt Free Library";
            placed.isAnalyzed = true;  // So the map does not move to it.
        });
        Inspect(op);
        const QQuickItem* street = game.FindText("Enoch Pratt Free Library");
        ASSERT_TRUE(street);
        // Mapped to the canvas, so that the offsets and scales of the parent items are included
        // before the comparison with its edges.
        const QRectF place =
            street->mapRectToItem(&game.GetStage().Canvas(), street->boundingRect());
        EXPECT_GE(place.left(), 0);
        EXPECT_LE(place.right(), Stage::CanvasWidth);
        if (x < Stage::CanvasWidth / 2) Photograph("operation-place-at-edge");
        game.PressBack();
        game.Run(1);
        // Removed before the next pass, which places an operation with the same street name and
        // searches for that text again.
        game.Get<OperationsController>().DestroyOperation(game.Hub().FindSceneOperation(op.get()));
    }
}

TEST_F(OperationPanelTest, APriorityOperationTellsItsTimeAndThatItWasMissed) {
    // With 50 left, the time is certain to run out within the wait of 60 at the end of the test.
    const Operation op = Place(OneEngineOp, [](PlayerOperation& placed) {
        placed.isPrio = true;
        placed.despawnTimeLeft = 50;
    });
    Inspect(op);
    EXPECT_TRUE(game.Sees("Time on site"));
    // The clock runs on and the text may be a moment behind, so two values pass: with 47.3 left,
    // the panel may show the time for 48 or for 49.
    const double left = std::ceil(op->despawnTimeLeft);
    EXPECT_TRUE(game.Sees(VuskExtensions::ToTimeString(left)) ||
                game.Sees(VuskExtensions::ToTimeString(left + 1)))
        << "The time left to get there.";
    Photograph("operation-priority");
    game.PressBack();
    game.Run(1);

    // The word comes in the language of the moment, so this part is seen in German.
    Localization::SetCurrentLanguage("German");
    const std::string missed = Localization::Translate("Messages/PrioOpMissed");
    // Checked before the wait, which would otherwise end at once on a message that was already
    // there.
    EXPECT_FALSE(game.Sees(missed));
    ASSERT_TRUE(game.RunUntil([&] { return game.Sees(missed); }, 60));
    EXPECT_FALSE(game.Hub().FindSceneOperation(op.get()));
    game.Screenshot("operation-missed-de");
    // The language was set through a static function and not through this game, so it is put back
    // for whatever runs next.
    Localization::SetCurrentLanguage("English");
}

TEST_F(OperationPanelTest, ClosesByTapBackKeyOrRemovalAndZoomsOnlyTheFirstTime) {
    IVuskMap& map = game.Get<IVuskMap>();
    const float zoom = map.Zoom();
    const Operation op = Place(OneEngineOp);
    Inspect(op);
    // The first opening zooms in to 17.4. Closing brings the old zoom back, and the second opening
    // below has to leave it alone.
    EXPECT_NEAR(map.Zoom(), 17.4, 0.01);
    // The drag starts where the tap below lands, which shows that it is the movement that keeps
    // the panel open and not the place.
    game.Drag({200, 900}, {200, 1100});
    EXPECT_EQ(Mode(), MainViewMode::OperationCommands);
    game.Tap({200, 900});
    game.Run(1.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_NEAR(map.Zoom(), zoom, 0.01);
    EXPECT_TRUE(map.AllowUserControl());

    Inspect(op);
    EXPECT_NEAR(map.Zoom(), zoom, 0.01);
    game.PressBack();
    game.Step(3);
    Inspect(op);  // While it is still closing.
    EXPECT_TRUE(IsOpen());

    // The operation is taken away under the open panel, which has to close by itself and give the
    // view back its normal mode.
    game.Get<OperationsController>().DestroyOperation(game.Hub().FindSceneOperation(op.get()));
    game.Run(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Mode(), MainViewMode::Normal);
}

TEST_F(OperationPanelTest, ShowsAsManyRowsOfSlotsAsAreNeeded) {
    // Rows with the same number of units overwrite one another, so one operation remains for each
    // number, sorted from the smallest to the largest.
    std::map<std::size_t, std::string> idByUnitCount;
    for (const OperationsData& row : game.Get<GameConfig>().operations.dataArray)
        idByUnitCount[row.unitsnames.size()] = row.id;

    for (const auto& [count, id] : idByUnitCount) {
        const Operation op = Place(id, [](auto& placed) {
            placed.isPrio = true;
            placed.despawnTimeLeft = 80;
            placed.bonusTicketsReward[CurrencyType::T1] = 1;
        });
        Inspect(op);
        // Slots come in full rows of three. Four units give (4 + 2) / 3 * 3 = 6 slots, of which
        // four hold a unit and two stay empty; three units give exactly 3.
        EXPECT_EQ(Slots().size(), (count + 2) / 3 * 3);
        EXPECT_EQ(std::ranges::count_if(Slots(), &OperationBriefingUnit::HasUnit), count);
        EXPECT_FALSE(game.Sees("Swap")) << "A priority operation cannot be swapped.";
        if (count == idByUnitCount.rbegin()->first) Photograph("operation-largest");
        game.Get<OperationsController>().DestroyOperation(game.Hub().FindSceneOperation(op.get()));
    }
}

TEST_F(OperationPanelTest, TheSlotOfASentUnitSelectsThatUnit) {
    const Operation op =
        Place(TwoEnginesOp, [](auto& placed) { placed.coords = test::TestWorld::At(400, 400); });
    // Assigned directly instead of by taps, as this test is about the panel afterwards. The
    // operation asks for two engines, so the second slot stays unassigned.
    OperationsController::Assign(*game.Hub().FindSceneOperation(op.get()), *engine);
    Inspect(op);
    EXPECT_TRUE(Slots().at(0)->IsOnTheWay());
    EXPECT_FALSE(Slots().at(1)->IsAssigned());
    game.Screenshot("operation-on-the-way");

    game.Tap(Slots().at(0));
    game.Run(1);
    EXPECT_TRUE(engine->IsSelected());
}

TEST_F(OperationPanelTest, AUnitThatThePlayerLacksLeadsToTheShop) {
    Inspect(Place(AmbulanceOp));
    game.Tap(Slots().at(0));
    game.Run(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game.Get<NavigationGraph>().ActiveNode(), "Shop");
}

TEST_F(OperationPanelTest, ALockedSlotSaysWhatIsMissing) {
    auto& progression = game.Get<ProgressionOpsController>();
    // The game brings the progression operation by itself, so the test waits for it instead of
    // placing one.
    ASSERT_TRUE(game.RunUntil([&] { return progression.HasProgressionOp(); }));
    game.Run(1);
    Inspect(progression.CurrentProgressionOp()->playerOperation);
    // The list is kept in a variable because the iterator found in it is used until the end of the
    // test.
    const auto shown = Slots();
    const auto locked = std::ranges::find_if(shown, &OperationBriefingUnit::IsLocked);
    ASSERT_NE(locked, shown.end());

    game.Tap(*locked);
    game.Run(0.5);
    EXPECT_TRUE(game.Sees("You need"));
    Photograph("operation-requirement");
    // A tap elsewhere on the panel has to put the hint away without closing the panel, as the
    // following taps still need it.
    game.TapText("Reward");
    EXPECT_FALSE(game.Sees("You need"));

    game.TapText("Swap");
    game.Step(2);
    EXPECT_TRUE(game.Sees("Free"));

    game.Tap(*locked);
    game.Run(0.5);
    game.TapText("To the shop");
    game.Run(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game.Get<NavigationGraph>().ActiveNode(), "Shop");
}

TEST_F(OperationPanelTest, SwappingAsksFirstAndChargesOnce) {
    // Read before the swap, since the price of the next one may differ afterwards.
    const std::int64_t cost = game.Get<OperationsController>().GetNextRerollEMCost();
    const std::int64_t emeralds = 20;
    game.SetBalance(CurrencyType::EMeralds, emeralds);
    const Operation op = Place(OneEngineOp);
    Inspect(op);
    game.TapText("Swap");
    game.Step(2);
    Photograph("operation-swap");
    game.TapText("Reward");
    EXPECT_FALSE(game.Sees("Swap this operation"));

    // Two quick taps on Swap may do no more than ask for confirmation, so the balance is still the
    // full 20.
    DoubleTap("Swap");
    EXPECT_EQ(Balance(CurrencyType::EMeralds), emeralds);
    // The confirming button is found by the price written on it. Tapped twice, it has to charge
    // once.
    DoubleTap(std::to_string(cost));
    ASSERT_TRUE(game.RunUntil([&] { return !game.Hub().FindSceneOperation(op.get()); }));
    EXPECT_EQ(Balance(CurrencyType::EMeralds), emeralds - cost);
}

TEST_F(OperationPanelTest, TheEmergencyBonusFallsAndGoes) {
    const Operation op = Place(OneEngineOp, [](auto& placed) { placed.hasEmergencyBonus = true; });
    Inspect(op);
    // Longer frames keep the long run short: 100 at 0.25 a frame takes 400 frames.
    game.frameSeconds = 0.25;
    game.Run(100);
    EXPECT_TRUE(game.Sees("+25%"));

    // The bar is built on its own here, outside the panel, and gets its operation after its place
    // and width.
    Stage& stage = game.GetStage();
    auto* bar = stage.Create<EmergencyBonusDisplay>(stage.GetLayer(Layer::Popups));
    bar->setPosition({140, 1100});
    bar->setWidth(800);
    bar->SetPlayerOperation(op);
    game.Step(3);
    const auto segments = Shown<EmergencyBonusSegment>();
    EXPECT_TRUE(segments.at(0)->HasPercentageDisplay());
    EXPECT_FALSE(segments.at(1)->HasPercentageDisplay());
    game.Screenshot("operation-bonus");

    // The first 100 have already passed, so the remainder reaches the end of the last segment.
    // With 240 in total, for example, 140 more would be run.
    game.Run(game.Get<EmergencyBonusController>().TimeAllSegments() - 100);
    EXPECT_FALSE(game.Sees("Bonus for a quick response"));
}

}  // namespace

}  // namespace vusk
