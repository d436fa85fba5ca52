/*
 * Walks through whole stories with taps: a station is renamed, taken up and placed elsewhere, and
 * an engine is renamed, moved to another station and sold. The tests read prices and revenue from
 * the tools beforehand and compare the saved game afterwards, so the taps alone have to bring
 * about the change. Each story depends on its order, since a step starts from the panel or mode
 * that the one before it left open.
 */
#include "map/geo/MapMath.h"
#include "platform/toolkit/Items.h"
#include "platform/toolkit/Localization.h"
#include "tests/screens/main/MainViewFixture.h"
#include "ui/labels/AbstractVuskLabel.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"
#include "world/units/UnitTools.h"

namespace vusk::test {
namespace {

/// A player names, moves and sells a station and an engine with nothing but taps.
class GearByHandTest : public MainViewFixture {
protected:
    /// So that neither is the last building of the area.
    void AddSecond(BuildingType type) {
        second = &AddBuilding(type, At(-250, 0));
        Wait(1);
    }

    // Finds the button by its localization term, so the test does not depend on the wording.
    void Press(std::string_view term) {
        TapTerm(term);
        Wait();
    }

    /// Taps a building where it stands on the map.
    void TapOnMap(const SceneObject& object) {
        const Vector2d point = object.Label()->AnchoredPosition();
        // Aims 40 above the anchor of the label, as y grows downwards on the canvas.
        Tap(QPointF(point.x, point.y - 40));
        Wait(1);
    }

    void Rename(const std::string& name) {
        Tap(FindItem("rename"));
        Wait();
        Type(name);
        Press("Naming/Save");
    }

    std::int64_t Coins() { return Saved().inventory.GetCurrencyAmount(CurrencyType::Coins); }

    // Null until AddSecond has run, so a test calls that first.
    SceneBuilding* second = nullptr;
};

TEST_F(GearByHandTest, AStationIsNamedMovedAndPlacedAgain) {
    AddSecond(BuildingType::Hospital);
    // Copied now, because the building leaves the saved list during the move and is recognised by
    // this guid when it returns.
    const std::string guid = second->playerBuilding->guid;
    SetBalance(CurrencyType::Coins, 1'000'000);
    TapOnMap(*second);
    ASSERT_EQ(CurrentMode(), Mode::BuildingCommands);
    Rename("Riverside");
    EXPECT_EQ(second->playerBuilding->callName, "Riverside");
    EXPECT_TRUE(Sees("Riverside"));

    const std::int64_t price =
        Get<BuildingTools>().GetRelocationCost(second->playerBuilding.get()).Coins();
    const std::int64_t before = Coins();
    Press("Panels/Relocate");
    DoubleTap("Gear/Relocate");
    EXPECT_EQ(Coins(), before - price);
    // The building now waits among the unplaced purchases and is missing from the buildings, which
    // leaves the first one.
    ASSERT_EQ(Saved().unplacedPurchases.size(), 1);
    EXPECT_EQ(Saved().buildings.size(), 1);

    Tap(FindItem("inventory"));
    Wait();
    ASSERT_EQ(CurrentMode(), Mode::SpawnBuilding);
    TapMap(At(-150, -250));
    // The test's geocoder replies when told to, so the answer is given here before the place is
    // confirmed.
    geocoder.Answer();
    Wait();
    TapTerm("Common/Confirm");
    Wait();
    ASSERT_EQ(Saved().buildings.size(), 2);
    const PlayerBuilding& moved = *Saved().buildings.back();
    EXPECT_EQ(moved.guid, guid);
    // The place went through a tap on the screen, so a small distance is allowed instead of equal
    // coordinates.
    EXPECT_LT(MapMath::Distance(moved.coords, At(-150, -250)), 3);
    EXPECT_TRUE(Saved().unplacedPurchases.empty());
    // Placing it again costs nothing more: the price was taken once, when it was picked up.
    EXPECT_EQ(Coins(), before - price);
}

TEST_F(GearByHandTest, AnEngineIsNamedMovesHouseAndIsSoldOnce) {
    AddSecond(BuildingType::Firestation);
    TapOnMap(Building());
    Tap(FindItem("lot0"));
    Wait();
    ASSERT_EQ(CurrentMode(), Mode::UnitCommands);
    Rename("Blue 7");
    EXPECT_EQ(Unit().playerUnit->callName, "Blue 7");

    // While the engine is selected, a tap on another station moves it there. The next tap on that
    // station opens its panel.
    TapOnMap(*second);
    EXPECT_EQ(Unit().playerUnit->playerBuildingGuid, second->playerBuilding->guid);

    TapOnMap(*second);
    Tap(FindItem("lot0"));
    Wait();
    ASSERT_EQ(CurrentMode(), Mode::UnitCommands);
    // Read while the unit still exists, as it is gone after the sale.
    const std::int64_t revenue = Get<UnitTools>().GetSellRevenue(&Unit()).Coins();
    const std::int64_t before = Coins();
    Press("Panels/Sell");
    DoubleTap("Gear/Sell");
    EXPECT_TRUE(Saved().units.empty());
    EXPECT_EQ(Coins(), before + revenue);
    EXPECT_FALSE(Get<PopupHelper>().IsAnyPopupVisible());
    // The second tap must not reach the sale at all, not even to be refused with a message in the
    // log.
    EXPECT_FALSE(LogCapture::Contains("Cannot sell"));
}

}  // namespace
}  // namespace vusk::test
