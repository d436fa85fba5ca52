/*
 * Walks through the manager's fleet tab, from the grid of unit types to the tiles of one type and
 * on to a single unit's panel, and checks where each tap leads. Locked types lead to buying or
 * upgrading a building, and tiles lead to units, free lots or a running upgrade. The tests prepare
 * the station through the game's services, open the tab by tapping and then compare balance, view
 * and mode. Lists of shown items are fetched anew after each step, because the screen may have
 * rebuilt them.
 */
#include "backend/shop/ShopController.h"
#include "foundation/config/GameConfig.h"
#include "screens/managers/fleet/FleetManagerUnitDetail.h"
#include "screens/managers/fleet/ManagerContentUnitType.h"
#include "screens/panels/building/BuildingUpgradeCommands.h"
#include "screens/panels/operation/OverlayProgressionUnitRequirement.h"
#include "screens/popups/PopupInspectUnit.h"
#include "tests/screens/managers/ManagerFixture.h"
#include "ui/kit/VuskButton.h"
#include "world/buildings/BuildingUpgradeTools.h"
#include "world/units/UnitTools.h"

namespace vusk {
namespace {

class FleetManagerTest : public ManagerFixture {
protected:
    // Places in the grid.
    static constexpr int Engine = 0;
    // At the fixture's starting level this type is locked, while the one at place 0 is open.
    static constexpr int SecondTierEngine = 1;
    static constexpr int Ambulance = 4;

    // The base class has to set up the game first, as the currencies go into its save data. Each
    // starts at 500'000, the figure that the tests compare with to see whether anything was paid.
    void SetUp() override {
        ManagerFixture::SetUp();
        for (const auto currency : {CurrencyType::Coins, CurrencyType::EMeralds, CurrencyType::T1,
                                    CurrencyType::T2, CurrencyType::T3, CurrencyType::T4})
            game.Saved().inventory.SetVirtualCurrency(currency, 500'000);
    }
    // Uses at(), so a grid with too few entries throws instead of reading past the end.
    FleetManagerUnit* Type(int index) { return Shown<FleetManagerUnit>().at(index); }
    std::vector<FleetManagerUnitDetail*> Tiles() { return Shown<FleetManagerUnitDetail>(); }
    void OpenEngines() {
        OpenTab("Manager/Fleet");
        Tap(Type(Engine));
    }
    // Asks the game's own tools and not the screen, so a panel with old content cannot hide a
    // wrong state.
    bool IsUpgrading() {
        return game.Get<BuildingUpgradeTools>().IsUpgradeInProgress(station->playerBuilding.get());
    }
};

TEST_F(FleetManagerTest, ALockedTypeBuysItsBuilding) {
    OpenTab("Manager/Fleet");
    EXPECT_FALSE(Type(Engine)->IsLocked());
    Photograph("manager-fleet");
    Tap(Type(SecondTierEngine));
    Photograph("manager-fleet-upgrade");
    Tap(Type(Ambulance + 4));
    Back();
    OpenTab("Manager/Fleet");
    Tap(Type(Ambulance));
    TapTerm("Manager/BuyBuilding");
    game.Screenshot("manager-fleet-confirm");
    // The second tap must not buy again: exactly one unplaced purchase is expected below.
    DoubleTap(Localization::Translate("Common/Confirm"));

    // The purchase waits in area 0 without a place, which is why the map opens in the mode for
    // placing a building.
    ASSERT_EQ(game.Get<ShopController>().FindUnplacedPurchases(0).size(), 1);
    EXPECT_LT(Balance(CurrencyType::Coins), 500'000);
    EXPECT_EQ(View(), ViewNodes::Map);
    EXPECT_EQ(Mode(), MainViewMode::SpawnBuilding);
}

TEST_F(FleetManagerTest, AFullAreaSellsNoBuilding) {
    // Counting starts at 1 because the fixture's station already takes one place. With a limit of
    // 5, four workshops would fill the area.
    for (int i = 1; i < game.Get<GameConfig>().MaxBuildingsPerArea(); ++i)
        game.AddBuilding(BuildingType::Workshop, test::TestWorld::At(30 * i, 0));
    OpenTab("Manager/Fleet");
    Tap(Type(Ambulance));
    TapTerm("Manager/BuyBuilding");

    EXPECT_TRUE(game.Sees(Localization::Translate("Messages/MaxBuildingsPerArea")));
    EXPECT_FALSE(game.FindText(Localization::Translate("Common/Confirm")));
    EXPECT_EQ(Balance(CurrencyType::Coins), 500'000);
}

TEST_F(FleetManagerTest, BuildingsWaitingToBePlacedCountTowardsTheLimitOfTheirKind) {
    // Starts at 0, since the station is of another kind and does not count towards the hospitals.
    // None of these is placed on the map, so the refusal can come only from the purchases in the
    // inventory.
    for (int i = 0; i < game.Get<GameConfig>().MaxBuildingsPerTypePerArea(); ++i)
        game.Get<ShopController>().AddToInventory(BuildingType::Hospital,
                                                  InventoryAddReason::Purchase, 0);
    OpenTab("Manager/Fleet");
    Tap(Type(Ambulance));
    TapTerm("Manager/BuyBuilding");

    EXPECT_TRUE(game.Sees(Localization::Translate("Messages/MaxBuildingsPerTypePerArea")));
    EXPECT_FALSE(game.FindText(Localization::Translate("Common/Confirm")));
    EXPECT_EQ(Balance(CurrencyType::Coins), 500'000);
    // The refused purchase has added nothing to those that were waiting before.
    EXPECT_EQ(game.Get<ShopController>().FindUnplacedPurchases(0).size(),
              game.Get<GameConfig>().MaxBuildingsPerTypePerArea());
}

TEST_F(FleetManagerTest, ALockedTypeStartsAnUpgradeAndThenOffersToFinishIt) {
    game.SetLevel(*station, 1);
    OpenTab("Manager/Fleet");
    Tap(Type(SecondTierEngine));
    TapTerm("Manager/UpgradeBuilding");
    TapTerm("Common/Confirm");
    ASSERT_TRUE(IsUpgrading());
    EXPECT_EQ(Mode(), MainViewMode::BuildingUpgradeCommands);

    // The confirmed upgrade has left the map in its own mode. The normal mode is restored before
    // the manager is opened from the main view again.
    game.Hub().GetMainView()->ChangeToNormal();
    game.Run(1);
    OpenTab("Manager/Fleet");
    Tap(Type(SecondTierEngine));
    TapTerm("Manager/SpeedUp");
    Photograph("manager-fleet-speed-up");
    // The first button with a price finishes the upgrade. The manager stays open, so the type's
    // lock can be read straight afterwards.
    Tap(Shown<VuskButtonWithCost>().at(0));

    EXPECT_FALSE(IsUpgrading());
    EXPECT_TRUE(Shown<BuildingUpgradeCommands>().empty());
    EXPECT_FALSE(Type(SecondTierEngine)->IsLocked());
}

TEST_F(FleetManagerTest, ATypeListsUnitsThenLotsThenFillers) {
    game.SetLevel(*station, 3);
    game.AddUnit(*station);
    const auto building = game.AddUnit(*station).playerUnit;
    // The last unit is still being delivered for 600 seconds. Start, finish and duration are set
    // together so that they agree.
    building->purchaseDuration = 600;
    building->purchaseTimeStartUtc = VuskDateTime::UtcNow();
    building->purchaseTimeFinishUtc = VuskDateTime::UtcNow().AddSeconds(600);
    game.Get<BuildingUpgradeTools>().UpgradeBuilding(*station->playerBuilding);
    OpenEngines();
    Photograph("manager-type");

    std::string kinds;
    // One letter for each tile: U holds a unit, - is locked and P is open without a unit.
    for (const auto* tile : Tiles())
        kinds += tile->GetPlayerUnit() ? 'U' : tile->IsLocked() ? '-' : 'P';
    // Level 3 gives four lots. The fixture's engine and the two added units fill three, so one P
    // is the free lot and the next is the lot that the running upgrade will open. Three locked
    // fillers complete the eight tiles.
    ASSERT_EQ(kinds, "UUUPP---");

    // Tile 2 is the unit under delivery, which opens a popup, and tile 4 is the lot of the running
    // upgrade, which leads to the map.
    Tap(Tiles()[2]);
    EXPECT_EQ(Shown<PopupInspectUnit>().size(), 1);
    Back();
    Tap(Tiles()[4]);
    EXPECT_EQ(View(), ViewNodes::Map);
    EXPECT_EQ(Mode(), MainViewMode::BuildingUpgradeCommands);
}

TEST_F(FleetManagerTest, BackLeavesTheUnitThenTheTypeThenTheManager) {
    game.SetLevel(*station, 1);
    game.AddUnit(*station);
    OpenEngines();
    Tap(Tiles()[0]);
    Photograph("manager-unit");
    EXPECT_TRUE(game.Sees("Ready at the station"));
    // Choosing a unit dims the other tiles to half. Going back one step must restore them while
    // the list stays open.
    EXPECT_EQ(Tiles()[1]->opacity(), 0.5);
    game.Run(2);
    EXPECT_FALSE(game.Sees("Ready at the station"));

    Back();
    EXPECT_EQ(Tiles().at(1)->opacity(), 1);
    Back();
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(View(), ViewNodes::Manager);
    Back();
    EXPECT_EQ(View(), ViewNodes::Map);
}

TEST_F(FleetManagerTest, AUnitsPanelLeadsToTheMapAndLetsGoOfASoldUnit) {
    // Level 1 gives two lots, so the fixture's engine and the spare one fill the station.
    game.SetLevel(*station, 1);
    SceneUnit& spare = game.AddUnit(*station);
    OpenEngines();
    Tap(Tiles()[1]);
    // The unit is sold while its panel is open. The panel has to drop it during the next second,
    // and its tile remains without a unit. The reference is not used again after the sale.
    game.Get<UnitTools>().Sell(&spare);
    game.Run(1);
    EXPECT_FALSE(Tiles()[1]->GetPlayerUnit());

    Tap(Tiles()[0]);
    Tap("jumpToUnit");
    EXPECT_EQ(View(), ViewNodes::Map);

    // Jumping to the unit has left the manager, so the way in is taken again from the main view.
    OpenEngines();
    Tap(Tiles()[0]);
    TapTerm("Panels/Patrol");
    EXPECT_EQ(View(), ViewNodes::Map);
    EXPECT_EQ(Mode(), MainViewMode::SetPatrolRoute);
}

TEST_F(FleetManagerTest, AnOpenTypeFollowsTheArea) {
    AddSecondArea();
    OpenEngines();
    Tap("nextArea");
    Photograph("manager-type-elsewhere");
    EXPECT_TRUE(Tiles().empty());
    EXPECT_TRUE(game.Sees("not available in this area"));
    // With two areas, the second step forward wraps round to the first, where the engine is listed
    // again.
    Tap("nextArea");
    EXPECT_EQ(Tiles().at(0)->GetPlayerUnit(), engine->playerUnit);
}

}  // namespace
}  // namespace vusk
