/*
 * Covers the manager's operations and areas tabs and the way from there to the shop. Operations
 * are placed in chosen states and areas are added through the fixture, then the tabs are read by
 * their texts and shown entries. The last test builds its own world without the fixture, to open
 * the tabs with nothing in them.
 */
#include "backend/shop/ShopView.h"
#include "backend/shop/tabs/ShopContentBuildings.h"
#include "map/view/IVuskMap.h"
#include "screens/managers/operations/OperationsManagerOp.h"
#include "screens/panels/operation/OperationCommands.h"
#include "screens/popups/PopupCollectOpReward.h"
#include "tests/screens/managers/ManagerFixture.h"
#include "ui/kit/InputField.h"
#include "ui/kit/VuskButton.h"

namespace vusk {
namespace {

using ManagerTabsTest = ManagerFixture;

TEST_F(ManagerTabsTest, TheListShowsTheAreasOperationsAndReusesItsEntries) {
    AddSecondArea();
    // Five operations, each in another state, make the entries show their different forms.
    Place(OneEngineOp);
    Place(TwoEnginesOp, [](PlayerOperation& op) {
        op.streetName = "Harbour Road";
        op.isAnalyzed = op.isPrio = true;
        op.despawnTimeLeft = 90;
    });
    Place(OneEngineOp, [](PlayerOperation& op) {
        // Without a street name the entry falls back to a text that begins with \"Near\".
        op.streetName.reset();
        op.isAnalyzed = op.hasEmergencyBonus = true;
        op.emergencyBonusCoins = 20;
    });
    Place(OneEngineOp, [](PlayerOperation& op) { op.state = PlayerOperationState::Finished; });
    Place(OneEngineOp, [](PlayerOperation& op) { op.isAnalyzed = true; });
    OpenTab("Manager/Operations");
    Photograph("manager-operations");
    const auto entries = Shown<OperationsManagerOp>();
    // A lower bound, as further operations may have appeared beside the five placed here.
    EXPECT_GE(entries.size(), 5);
    EXPECT_TRUE(game.Sees("Harbour Road"));
    EXPECT_TRUE(game.Sees("Near "));

    Tap("nextArea");
    EXPECT_FALSE(game.Sees("Harbour Road"));
    EXPECT_LT(Shown<OperationsManagerOp>().size(), 5);
    Tap("previousArea");
    // Compares pointers, so the same entry objects must come back in the same order after the
    // visit to the other area.
    EXPECT_EQ(Shown<OperationsManagerOp>(), entries);
}

TEST_F(ManagerTabsTest, AnEntryOpensItsOperationAndLaterCollectsIt) {
    const Operation op = Place(OneEngineOp);
    OpenTab("Manager/Operations");
    Tap("jumpToOperation");
    game.Run(1);
    EXPECT_EQ(Shown<OperationCommands>().size(), 1);
    Back();
    game.Run(1);

    OpenTab("Manager/Operations");
    // The state changes while the list is open, and 0.15 seconds must be enough for the entry to
    // offer the reward.
    op->state = PlayerOperationState::Finished;
    game.Run(0.15);
    TapTerm("Common/Collect");
    EXPECT_EQ(View(), ViewNodes::Map);
    EXPECT_EQ(Shown<PopupCollectOpReward>().size(), 1);
}

TEST_F(ManagerTabsTest, AnAreaIsCountedRenamedAndVisited) {
    const int second = AddSecondArea();
    game.SetLevel(*station, 2);
    OpenTab("Manager/Areas");
    // At level 2 the station has three lots and the engine fills one of them, hence 1/3.
    EXPECT_TRUE(game.FindText("1/3"));
    Photograph("manager-areas");
    Tap("areaInfo");
    game.Screenshot("manager-areas-info");
    // The explanation has to close by itself within these three seconds.
    game.Run(3);
    EXPECT_FALSE(game.Sees("The more cells"));

    // Going back from the first of two areas wraps round to the second.
    Tap("previousArea");
    Tap("renameArea");
    game.Tap(Shown<InputField>().at(0));
    // The cursor goes to the end, so the typed letters are added to the present name. That is why
    // only the ending is compared below.
    game.PressKey(Qt::Key_End);
    game.Type("port");
    game.PressKey(Qt::Key_Return);
    game.Screenshot("manager-rename");
    game.Run(1);
    const std::string name = game.Get<PlayAreasController>().GetAreaDisplayName(second);
    EXPECT_TRUE(name.ends_with("port")) << name;
    EXPECT_TRUE(game.FindText(name));

    Tap("jumpToArea");
    game.Run(2);
    EXPECT_EQ(View(), ViewNodes::Map);
    const auto& map = game.Get<IVuskMap>();
    // The first area lies 4000 away, so a distance under 1000 shows that the map has moved.
    EXPECT_LT(map.GetDistanceInMeters(map.Coords(), test::TestWorld::At(4000, 0)), 1000);
}

TEST_F(ManagerTabsTest, TheAreasTabLeadsToTheShopsPageForANewArea) {
    OpenTab("Manager/Areas");
    TapTerm("Shop/Buy a new area");
    EXPECT_EQ(View(), ViewNodes::Shop);
    EXPECT_TRUE(game.Hub().GetMainView()->GetShopView()->ContentBuildings().IsBuildNewArea());
}

// Uses a plain world, since the fixture would bring a station and an engine. Nothing owned gives
// 0/0 and leaves no area to rename.
TEST(ManagerEmptyProfileTest, EveryTabOpens) {
    test::TestWorld game;
    game.Begin();
    game.WaitForMap();
    game.Run(2);
    game.TapTerm("MainView/Manager");
    for (const std::string tab : {"Fleet", "Operations", "Areas"}) {
        game.Run(0.6);
        game.TapTerm("Manager/" + tab);
        game.Run(0.6);
        game.Screenshot("manager-empty-" + tab);
    }
    EXPECT_TRUE(game.FindText("0/0"));
    EXPECT_FALSE(static_cast<VuskButton*>(game.FindItem("renameArea"))->IsInteractable());
}

}  // namespace
}  // namespace vusk
