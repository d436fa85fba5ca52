/*
 * Takes purchases from the inventory to the map and checks what the save holds afterwards. For a
 * building, a tap starts the search for a road, the answer either opens a preview or refuses the
 * site, and confirming the preview writes the building. The held geocoder lets the tests act
 * between these steps. A vehicle needs no search and goes straight into the tapped building. A
 * purchase that could not be placed stays among the unplaced ones.
 */
#include "core/audio/Clips.h"
#include "foundation/config/GameConfig.h"
#include "map/geo/MapMath.h"
#include "screens/main/MainViewCommands.h"
#include "screens/panels/VerifyPlacementCommands.h"
#include "state/records/PlayerOperation.h"
#include "tests/screens/main/MainViewFixture.h"
#include "ui/kit/VuskButton.h"
#include "ui/popups/PopupHelper.h"
#include "world/buildings/BuildingTools.h"

namespace vusk::test {
namespace {

using MainViewPlacementTest = MainViewFixture;

TEST_F(MainViewPlacementTest, ABuildingIsPreviewedAndPlacedOnce) {
    BuyBuilding(BuildingType::Hospital);
    Wait();
    Screenshot("main-place-building");
    TapMap(At(-150, 100));
    EXPECT_EQ(CurrentMode(), Mode::VerifySpawnBuildingPosition);
    Screenshot("main-searching");
    TapTerm("Common/Confirm");
    EXPECT_EQ(Saved().buildings.size(), 1) << "There is nothing to accept yet.";

    geocoder.Answer();
    Wait(1.5);
    Screenshot("main-confirm-building");
    TapTerm("Common/Confirm");
    // The second half of a double tap finds the panel still there.
    for (auto* button : FindAllBelow<VuskButton>(View().Commands().VerifyPlacement()))
        button->InvokeClick();

    ASSERT_EQ(Saved().buildings.size(), 2);
    const PlayerBuilding& hospital = *Saved().buildings.back();
    EXPECT_EQ(hospital.buildingType, BuildingType::Hospital);
    // Allows a small distance, because the place has gone through a tap on the screen and back to
    // map coordinates.
    EXPECT_LT(MapMath::Distance(hospital.coords, At(-150, 100)), 3);
    EXPECT_EQ(hospital.streetName, "Mill Lane");
    EXPECT_EQ(hospital.cityName, "Old Town");
    EXPECT_EQ(hospital.fullCityName, "Alderbridge");
    EXPECT_EQ((hospital.purchaseTimeFinishUtc - hospital.purchaseTimeStartUtc).TotalSeconds(),
              hospital.purchaseDuration);
    EXPECT_TRUE(Saved().unplacedPurchases.empty());
    EXPECT_EQ(CurrentMode(), Mode::Normal);
    // The repeated clicks above accept a second time, yet only one placement may be reported.
    EXPECT_EQ(LogCapture::Count("success: "), 1);
}

TEST_F(MainViewPlacementTest, ARefusedSiteKeepsThePurchase) {
    // Some rows break more than one rule and so fix the order of the checks. The first road is in
    // DE but is refused for its neighbour, and the second is 300 from the tap but is refused for
    // its country. In the third, the lower-case code passes as the right country, which leaves the
    // distance of 230 as the fault; the fourth, at 105 from its tap, gets past that check.
    const struct {
        BuildingType type;
        Vector2d tapped;
        Vector2d road;
        const char* country;
        const char* error;
    } cases[] = {
        {BuildingType::Firestation, At(150, 0), At(150, 0), "DE",
         "too close to building of same type"},
        {BuildingType::Hospital, At(150, 0), At(150, 300), "DE", "invalid territory"},
        {BuildingType::Hospital, At(150, 0), At(150, 230), "gb", "too far away from requested"},
        {BuildingType::Hospital, At(0, 150), At(0, 45), "GB", "already exists at close position"},
        {BuildingType::Hospital, At(4000, 0), At(4000, 0), "", "on undiscovered cell"},
    };
    for (const auto& [type, tapped, road, country, error] : cases) {
        SCOPED_TRACE(error);
        // A refusal keeps the purchase, so the one from the previous case would otherwise spoil
        // the count of one below.
        Saved().unplacedPurchases.clear();
        BuyBuilding(type);
        TapMap(tapped);
        // The sounds add up over the cases, so the number is taken just before the answer. The log
        // can be counted outright, as each case has a message of its own.
        const auto errorSounds = sound.Count(Clips::DefaultError);
        geocoder.Answer(HeldGeocoder::Town(country), road - tapped);
        EXPECT_EQ(LogCapture::Count(error), 1);
        EXPECT_EQ(sound.Count(Clips::DefaultError), errorSounds + 1);
        EXPECT_EQ(CurrentMode(), Mode::Normal);
        EXPECT_EQ(Saved().unplacedPurchases.size(), 1);
    }
    EXPECT_EQ(Saved().buildings.size(), 1);
}

TEST_F(MainViewPlacementTest, AFullAreaTakesNoMoreBuildings) {
    // The fixture's station is the first building, so counting from one fills the area exactly: a
    // limit of 5 adds four more. AddBuilding sets them down 1 apart, closer than the placing rules
    // would let a player put them.
    for (int count = 1; count < Get<GameConfig>().MaxBuildingsPerArea(); ++count)
        AddBuilding(BuildingType::Firestation, At(count, 0));
    BuyBuilding(BuildingType::Hospital);
    TapMap(At(-150, 100));
    geocoder.Answer();
    EXPECT_TRUE(LogCapture::Contains("Max buildings per area"));
    EXPECT_EQ(CurrentMode(), Mode::Normal);
}

TEST_F(MainViewPlacementTest, TheAnswerToACancelledSearchChangesNothing) {
    int previews = 0;
    Owner listener;
    View().OnSpawnBuildingPreview.Subscribe(&listener, [&] { ++previews; });
    BuyBuilding(BuildingType::Hospital);
    TapMap(At(-150, 100));
    TapTerm("Common/Cancel");
    EXPECT_EQ(CurrentMode(), Mode::Normal);

    BuyBuilding(BuildingType::Workshop);
    // This answers the search for the hospital while the workshop is waiting for its place. Taken
    // for the workshop's, it would open a preview where nobody has tapped.
    geocoder.Answer();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(CurrentMode(), Mode::SpawnBuilding);

    // The workshop's own search still leads to a preview, so the stale answer has not disturbed
    // its placing.
    TapMap(At(-150, 100));
    geocoder.Answer();
    EXPECT_EQ(previews, 1);
}

TEST_F(MainViewPlacementTest, ATapOnALockedAreaStartsNoSearch) {
    BuyBuilding(BuildingType::Hospital);
    TapMap(At(0, -70));
    // A site refused after its search sends the view back to Normal, but here the tap itself is
    // turned away and the player can go on to choose another place.
    EXPECT_EQ(CurrentMode(), Mode::SpawnBuilding);
    EXPECT_TRUE(geocoder.waiting.empty());
}

TEST_F(MainViewPlacementTest, ARelocatedStationBringsItsEngineAlong) {
    AddBuilding(BuildingType::Hospital, At(0, 150));
    // A copy, so that the values from before the move are still there to compare once the station
    // has gone through the inventory.
    const PlayerUnit engine = *Unit().playerUnit;
    const std::string stationGuid = Building().playerBuilding->guid;
    Step(2);
    Get<BuildingTools>().MoveToInventory(Building());
    Get<ShopController>().RequestPlacePurchase(0);
    TapMap(At(-150, 150));
    geocoder.Answer();
    TapTerm("Common/Confirm");

    ASSERT_EQ(Saved().units.size(), 1);
    const PlayerUnit& moved = *Saved().units.front();
    EXPECT_EQ(moved.guid, engine.guid);
    EXPECT_EQ(moved.playerBuildingGuid, stationGuid);
    // A move is not a new purchase: the engine keeps its finishing time, and the station stands
    // built at once without a second wait.
    EXPECT_EQ(moved.purchaseTimeFinishUtc, engine.purchaseTimeFinishUtc);
    EXPECT_TRUE(Saved().buildings.back()->IsBuilt());
    EXPECT_TRUE(Saved().unplacedPurchases.empty());
}

TEST_F(MainViewPlacementTest, AUnitMovesOnlyIntoABuildingWithRoom) {
    // One purchase serves all three attempts below, which works only because a failed attempt
    // leaves it unplaced.
    const auto purchase = Get<ShopController>().AddToInventory(*Unit().playerUnit->Data2(),
                                                               InventoryAddReason::Purchase, 0);
    // At its present level the station has no room beside its engine, so the tap on it adds
    // nothing and ends the choice. Raising the level below makes the room.
    View().RequestSpawnUnit(purchase);
    View().OnClickSceneObject(&Building());
    EXPECT_EQ(Saved().units.size(), 1);
    EXPECT_EQ(CurrentMode(), Mode::Normal);

    SetLevel(Building(), 1);
    View().RequestSpawnUnit(purchase);
    // A tap on the bare map gives up the choice without using the purchase.
    TapMap(At(200, 0));
    EXPECT_EQ(CurrentMode(), Mode::Normal);

    View().RequestSpawnUnit(purchase);
    EXPECT_TRUE(Building().IsHighlighted());
    View().OnClickSceneObject(&Building());
    ASSERT_EQ(Saved().units.size(), 2);
    EXPECT_EQ(Saved().units.back()->playerBuildingGuid, Building().playerBuilding->guid);
    EXPECT_TRUE(Saved().unplacedPurchases.empty());
}

TEST_F(MainViewPlacementTest, TheSpecialOfferWaitsUntilTheVehicleIsParked) {
    SetLevel(Building(), 1);
    View().RequestSpawnUnit(Get<ShopController>().AddToInventory(*Unit().playerUnit->Data2(),
                                                                 InventoryAddReason::Purchase, 0));
    Saved().finishedOpsCount = 5;
    // The finished operation calls for the offer while the vehicle still waits for a building. The
    // popup is held back and not dropped, since it appears after the tap below without another
    // operation.
    Get<OperationsController>().OnOperationFinished(std::make_shared<PlayerOperation>());
    Wait(1);
    EXPECT_FALSE(Get<PopupHelper>().IsAnyPopupVisible());

    TapMap(Building().Coords());
    ASSERT_EQ(Saved().units.size(), 2) << "The tap on the station parks the vehicle there.";
    Wait(1);
    EXPECT_TRUE(Sees(Localization::Translate("Shop/SpecialOfferTitle")));
}

}  // namespace
}  // namespace vusk::test
